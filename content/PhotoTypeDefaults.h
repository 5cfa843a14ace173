#pragma once

#include "content/AppLanguage.h"
#include "content/TagRule.h"

#include <QString>
#include <QStringList>

// The photo document type of every content language (data: content/data/doctypes/photo.json).
// The pipeline and field extraction recognise it by its id. Its prompt asks for a structured
// description of the picture and, unlike the other extraction prompts, holds no document text.
namespace PhotoTypeDefaults {

inline constexpr QLatin1String id { "photo" };

QString displayName(AppLanguage language);
QStringList keywords(AppLanguage language);
// The language's request sentence, a blank line, the JSON skeleton (the same in every language),
// a blank line and the language's explanation of the keys. A language whose sentences are not
// part of the content yet uses the English ones.
QString prompt(AppLanguage language);
// The type with that id, name, keywords and prompt, no tags, not the fallback.
TagRule rule(AppLanguage language);

// Whether the language has its own request and explanation.
bool hasOwnPrompt(AppLanguage language);

} // namespace PhotoTypeDefaults
