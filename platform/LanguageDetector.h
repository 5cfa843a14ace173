#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Which language a text is written in, and what languages are called: CLD2 for the recognition,
// ICU's locale data for the names. Thread-safe.
namespace LanguageDetector {

// The dominant language of the text as a lower-case language code ("de", "en", "zh", "nb" for
// Norwegian, "he" for Hebrew); nothing when the text gives no reliable answer (blank or too
// short texts among them).
std::optional<QString> dominantLanguage(QStringView text);

// The name of a language code in the language of a locale ("de" in "en" is "German", in "de"
// "Deutsch"); nothing when the locale data has no name for it or the code is not made of ASCII
// letters.
std::optional<QString> displayName(const QString& languageCode, const QString& localeName);

} // namespace LanguageDetector
