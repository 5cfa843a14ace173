/*
 * Answers each prompt request from the localized table of the given language, so a language
 * without its own table yields the English text; the photo prompt comes from PhotoTypeDefaults
 * instead.
 */
#include "content/ExtractionPromptDefaults.h"

#include "content/LocalizedContent.h"
#include "content/PhotoTypeDefaults.h"

namespace ExtractionPromptDefaults {

QString invoice(AppLanguage language) { return LocalizedContent::table(language).extractionInvoice; }
QString bankStatement(AppLanguage language) { return LocalizedContent::table(language).extractionBankStatement; }
QString enrollment(AppLanguage language) { return LocalizedContent::table(language).extractionEnrollment; }
QString genericTemplate(AppLanguage language) { return LocalizedContent::table(language).extractionGeneric; }
QString photo(AppLanguage language) { return PhotoTypeDefaults::prompt(language); }

} // namespace ExtractionPromptDefaults
