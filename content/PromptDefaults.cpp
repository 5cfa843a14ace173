/*
 * Looks up the naming prompt through LocalizedContent and keeps the document text marker as one
 * QString for the process.
 */
#include "content/PromptDefaults.h"

#include "content/LocalizedContent.h"

namespace PromptDefaults {

QString defaultPDFPromptTemplate()
{
    return LocalizedContent::table(AppLanguage::current()).mainPrompt;
}

const QString& documentTextPlaceholder()
{
    static const QString placeholder = documentTextPlaceholderToken.toString();
    return placeholder;
}

} // namespace PromptDefaults
