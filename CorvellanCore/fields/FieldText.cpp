#include "fields/FieldText.h"

#include "foundation/Text.h"

#include <unicode/uchar.h>

#include <limits>

namespace FieldText {

std::optional<qint64> decimalInteger(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (!text.isEmpty() && (text[0] == QLatin1Char('+') || text[0] == QLatin1Char('-'))) {
        negative = text[0] == QLatin1Char('-');
        i = 1;
    }
    if (i == text.size())
        return std::nullopt;
    // Accumulate negatively so that the most negative value fits too.
    qint64 value = 0;
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c - u'0';
        if (value < (lowest + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == lowest)
            return std::nullopt;
        value = -value;
    }
    return value;
}

bool hasFewerCharacters(QStringView text, qsizetype count)
{
    if (text.size() < count)
        return true;
    return Unicode::graphemeCount(Unicode::graphemePrefix(text, count)) < count;
}

qsizetype letterCount(QStringView text)
{
    qsizetype letters = 0;
    const QList<qsizetype> bounds = Unicode::graphemeBoundaries(text);
    for (qsizetype i = 0; i + 1 < bounds.size(); ++i) {
        const QStringView cluster = text.mid(bounds[i], bounds[i + 1] - bounds[i]);
        const char32_t first = cluster.toUcs4().value(0);
        if (U_GET_GC_MASK(UChar32(first)) & U_GC_L_MASK)
            ++letters;
    }
    return letters;
}

QList<QStringView> words(QStringView text)
{
    QList<QStringView> out;
    qsizetype start = -1;
    qsizetype i = 0;
    while (i < text.size()) {
        char32_t c = text[i].unicode();
        qsizetype length = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            length = 2;
        }
        const bool wordCharacter = (U_GET_GC_MASK(UChar32(c)) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_ND_MASK)) != 0;
        if (wordCharacter && start < 0) {
            start = i;
        } else if (!wordCharacter && start >= 0) {
            out.append(text.mid(start, i - start));
            start = -1;
        }
        i += length;
    }
    if (start >= 0)
        out.append(text.mid(start));
    return out;
}

bool isNumeric(char32_t c)
{
    return u_getNumericValue(UChar32(c)) != U_NO_NUMERIC_VALUE;
}

QString chunked(QStringView text, qsizetype size)
{
    QString out;
    out.reserve(text.size() + text.size() / size);
    for (qsizetype i = 0; i < text.size(); i += size) {
        if (i > 0)
            out += QLatin1Char(' ');
        out += text.mid(i, size);
    }
    return out;
}

} // namespace FieldText
