/*
 * Sets characters of unspaced scripts apart by spaces so that they can be indexed one by one.
 * betrifft() scans code points and lets fuerIndex() return early; otherwise fuerIndex() cuts the
 * text into grapheme clusters and pads the matching ones. alsWortfolge() then tidies the spacing.
 */
#include "foundation/Stichwortform.h"

#include "foundation/Text.h"

#include <QStringList>

namespace Stichwortform {

bool isUnspacedScript(char32_t c)
{
    return (c >= 0x0E00 && c <= 0x0E7F)      // Thai
        || (c >= 0x1100 && c <= 0x11FF)      // Hangul Jamo
        || (c >= 0x3040 && c <= 0x30FF)      // Hiragana, Katakana
        || (c >= 0x3400 && c <= 0x4DBF)      // CJK extension A
        || (c >= 0x4E00 && c <= 0x9FFF)      // CJK unified ideographs
        || (c >= 0xAC00 && c <= 0xD7AF)      // Hangul syllables
        || (c >= 0xF900 && c <= 0xFAFF)      // CJK compatibility ideographs
        || (c >= 0xFF66 && c <= 0xFF9F)      // half-width Katakana
        || (c >= 0x20000 && c <= 0x2FA1F);   // CJK extensions B and later, compatibility supplement
}

bool betrifft(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // Joins a surrogate pair, without which the ranges from 0x20000 up could never match. A
        // lone surrogate keeps its own value, which lies in none of the ranges.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (isUnspacedScript(c))
            return true;
    }
    return false;
}

QString fuerIndex(QStringView text)
{
    if (!betrifft(text))
        return text.toString();
    const QList<qsizetype> bounds = Unicode::graphemeBoundaries(text);
    QString out;
    // Upper bound: a cluster of n units grows to at most n + 2, which is 3n for a single unit.
    out.reserve(text.size() * 3);
    for (qsizetype b = 0; b + 1 < bounds.size(); ++b) {
        const QStringView cluster = text.mid(bounds[b], bounds[b + 1] - bounds[b]);
        char32_t first = cluster[0].unicode();
        if (cluster.size() > 1 && cluster[0].isHighSurrogate() && cluster[1].isLowSurrogate())
            first = QChar::surrogateToUcs4(cluster[0], cluster[1]);
        // The first code point decides for the whole cluster, so a combining mark stays with its
        // base character.
        if (isUnspacedScript(first)) {
            out += QLatin1Char(' ');
            out += cluster;
            out += QLatin1Char(' ');
        } else {
            out += cluster;
        }
    }
    return out;
}

QString alsWortfolge(QStringView text)
{
    // Neighbouring clusters each bring their own space: "a中文b" becomes "a 中  文 b" in fuerIndex()
    // and "a 中 文 b" here.
    return fuerIndex(text).split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(' '));
}

} // namespace Stichwortform
