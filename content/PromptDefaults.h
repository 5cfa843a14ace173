#pragma once

#include <QString>

// The default naming prompt and the marker of the document text in prompt templates.
namespace PromptDefaults {

// The naming prompt of the current content language, looked up anew on every call so that it
// follows a change of the language.
QString defaultPDFPromptTemplate();
// "{{DOKUMENTTEXT}}".
const QString& documentTextPlaceholder();

} // namespace PromptDefaults
