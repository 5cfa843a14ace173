#pragma once

#include "fields/KBTemplateField.h"
#include "knowledge/KBDraft.h"

#include <QList>
#include <QString>
#include <QStringList>

// The facts of a draft and the {{name}} placeholders of its text: finding the placeholder names,
// making draft fields for names or from a template's fields (with a type guessed from the name),
// and the facts block handed to the language model with its size in estimated tokens. Pure
// functions apart from the new identifiers they make and the localized keywords of the type
// guess; safe on any thread.
namespace DraftFacts {

// The budget of the facts block, in estimated tokens.
inline constexpr int tokenLimit = 800;

// The distinct placeholder names of a text (a name of 1 to 60 characters, none a brace, between
// double braces), trimmed of white space (line breaks at the ends stay), in order of first
// appearance as first written; a name equal to an earlier one ignoring case is left out.
QStringList placeholders(const QString& text);

// One new empty field per name, ordered from startingAt, typed by guessedType.
QList<KBDraftField> fields(const QStringList& names, const QString& draftId, qint64 startingAt);
// One new field per template field: a default answer becomes a suggested value unless the field
// asks a question; a string type is replaced by the guess from the name.
QList<KBDraftField> fields(const QList<KBTemplateField>& templateFields, const QString& draftId, qint64 startingAt);

// The kind of value a fact's name suggests (date, currency, email, phone, url, number, string),
// by German and English keywords and the localized words for dates and amounts.
KBFieldType guessedType(const QString& name);

// One line "name: value" per fact that counts for the model, sorted by order (stable), joined
// with "\n"; the empty text when none counts.
QString promptBlock(const QList<KBDraftField>& fields);
// The characters of the facts block plus 3, divided by 4.
int estimatedTokens(const QList<KBDraftField>& fields);

} // namespace DraftFacts
