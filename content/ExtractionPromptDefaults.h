#pragma once

#include "content/AppLanguage.h"

#include <QString>

// The built-in extraction prompts of a language.
namespace ExtractionPromptDefaults {

QString invoice(AppLanguage language);
QString bankStatement(AppLanguage language);
QString enrollment(AppLanguage language);
QString genericTemplate(AppLanguage language);   // the document-type editor's template
QString photo(AppLanguage language);

} // namespace ExtractionPromptDefaults
