#pragma once

#include "content/AppLanguage.h"
#include "content/TagRule.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The extraction prompts of six further default types, assembled per language from a JSON
// skeleton shared by all languages and the language's parts: an introductory sentence per type,
// the rule sentence ("regeln") and the label of the document text ("text").
// Data: content/data/doctypes/further-prompts.json.
namespace WeitereAuslesePrompts {

// "deliveryNote", "quote", "reminder", "contract", "insurancePolicy", "termination".
const QStringList& ids();

// The introductory sentence, a blank line, the rule sentence, a blank line, the skeleton, a blank
// line, the label and "{{DOKUMENTTEXT}}" on its own line. Nothing for an id without a skeleton,
// or when the parts (the language's, else the English ones) lack one of the three texts.
std::optional<QString> prompt(const QString& id, AppLanguage language);

// Whether the language has parts of its own.
bool hasOwnParts(AppLanguage language);

struct Ergebnis {
    QList<TagRule> rules;
    bool geaendert = false;
};
// Fills the missing (absent or blank) extraction prompts of types that have a further prompt;
// order and count stay.
Ergebnis ergaenzen(QList<TagRule> rules, AppLanguage language);

} // namespace WeitereAuslesePrompts
