#pragma once

#include "content/AppLanguage.h"
#include "content/LocalizedDefaultsTable.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QStringView>

// The structural check of a language's texts against the English ones. A translation may word
// everything its own way, but the machine-read structure must stay: every placeholder in number,
// order and line, the line layout of the prompts (line count, blank lines, bullets, labels
// ending in a colon), the JSON skeletons and answer lines (keys, sample values, indentation),
// and the fixed markers ("RUECKFRAGE:", "[1]", "suggestions"). Each fault is one line of text
// naming the field and what is wrong; a sound table has none. The tests run it over every table
// of the content, so a new language is checked the moment its file is added.
namespace LocalizedTableCheck {

// Faults of a whole table. `data` is the language's data file when the check should also see
// what the file states itself (which fields it gives, "sameAsEnglish").
QStringList faults(const LocalizedDefaultsTable& table, AppLanguage language, const QJsonObject& data = QJsonObject());

// Faults of one text against its English counterpart (the line-by-line rules), each prefixed
// with `name`. Usable for any prompt text of the content, not only table fields.
QStringList textFaults(const QString& name, const QString& english, const QString& text);

// The placeholders of a text in order: "{{NAME}}" and the format specifiers "%@", "%d", "%1$@" …
QStringList placeholders(QStringView text);

} // namespace LocalizedTableCheck
