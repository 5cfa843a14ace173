#include "platform/LanguageDetector.h"

// CLD2's public header uses these without including them.
#include <cstdio>
#include <vector>

#include <cld2/public/compact_lang_det.h>
#include <cld2/public/encodings.h>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <limits>

namespace LanguageDetector {
namespace {

bool isAsciiLetters(const QString& code)
{
    if (code.isEmpty())
        return false;
    for (QChar c : code) {
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    }
    return true;
}

// CLD2 wants interchange-valid UTF-8: control characters, noncharacters and lone surrogates
// become spaces, which separate words as well as the original did.
QByteArray interchangeUtf8(QStringView text)
{
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            const char32_t scalar = QChar::surrogateToUcs4(c, text[i + 1].unicode());
            ++i;
            if ((scalar & 0xFFFE) == 0xFFFE)
                clean.append(u' ');
            else
                clean.append(QChar(c)).append(text[i]);
            continue;
        }
        const bool control = (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || (c >= 0x7F && c <= 0x9F);
        const bool nonCharacter = (c >= 0xFDD0 && c <= 0xFDEF) || c == 0xFFFE || c == 0xFFFF;
        clean.append(control || nonCharacter || QChar::isSurrogate(c) ? QChar(u' ') : QChar(c));
    }
    return clean.toUtf8();
}

} // namespace

std::optional<QString> dominantLanguage(QStringView text)
{
    QByteArray utf8 = interchangeUtf8(text);
    if (utf8.size() > std::numeric_limits<int>::max())
        utf8.truncate(std::numeric_limits<int>::max());
    bool reliable = false;
    int validPrefix = 0;
    const CLD2::Language language = CLD2::DetectLanguageCheckUTF8(utf8.constData(), int(utf8.size()), true, &reliable, &validPrefix);
    // An empty or undecidable text comes back as English, marked unreliable.
    if (!reliable || language == CLD2::UNKNOWN_LANGUAGE || language == CLD2::TG_UNKNOWN_LANGUAGE)
        return std::nullopt;
    QString code = QString::fromLatin1(CLD2::LanguageCode(language)).toLower();
    if (code == u"no")
        return QStringLiteral("nb");
    if (code == u"iw")
        return QStringLiteral("he");
    return code;
}

std::optional<QString> displayName(const QString& languageCode, const QString& localeName)
{
    if (!isAsciiLetters(languageCode))
        return std::nullopt;
    const icu::Locale language(languageCode.toLatin1().constData());
    const icu::Locale in(localeName.toLatin1().constData());
    icu::UnicodeString name;
    language.getDisplayLanguage(in, name);
    const QString result = QString(reinterpret_cast<const QChar*>(name.getBuffer()), name.length());
    // ICU answers a code it has no name for with the code itself.
    if (result.isEmpty() || result.compare(languageCode, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return result;
}

} // namespace LanguageDetector
