// Fact suggestions from the knowledge store and where a fact's value stands in a text.
#include "drafting/DraftEngine.h"

#include "drafting/DraftText.h"
#include "foundation/JsonWriter.h"
#include "foundation/Text.h"

#include <unicode/uchar.h>

namespace DraftEngine {

namespace {

bool isSentenceEnd(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?') || c == QLatin1Char('\n');
}

// Letters, marks and numbers (general categories L, M and N) make a match part of a longer word.
bool isWordCharacter(char32_t c)
{
    return (U_GET_GC_MASK(UChar32(c)) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0;
}

std::optional<char32_t> codePointBefore(QStringView text, qsizetype at)
{
    if (at <= 0)
        return std::nullopt;
    if (text[at - 1].isLowSurrogate() && at >= 2 && text[at - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[at - 2], text[at - 1]);
    return text[at - 1].unicode();
}

std::optional<char32_t> codePointAt(QStringView text, qsizetype at)
{
    if (at >= text.size())
        return std::nullopt;
    if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[at], text[at + 1]);
    return text[at].unicode();
}

} // namespace

int excerptBudget(int contextWindow) { return qMax(0, contextWindow - 3124); }

QList<FactOccurrence> occurrences(const QString& value, const QString& text)
{
    const QString trimmed = Unicode::trimmed(value);
    if (text.isEmpty() || Unicode::graphemeCount(trimmed) < 2)
        return {};
    const QString folded = Unicode::caseFolded(trimmed);
    QList<FactOccurrence> found;
    qsizetype from = 0;
    while (const auto match = DraftText::findIgnoringCase(text, folded, from)) {
        const auto [start, end] = *match;
        from = end;
        const auto before = codePointBefore(text, start);
        const auto after = codePointAt(text, end);
        if ((before && isWordCharacter(*before)) || (after && isWordCharacter(*after)))
            continue;
        const TextRange range { start, end - start };
        const TextRange sentence = sentenceRange(range, text);
        found.append(FactOccurrence { range, text.mid(sentence.location, sentence.length), sentence });
    }
    return found;
}

TextRange sentenceRange(TextRange around, QStringView text)
{
    const qsizetype location = qBound<qsizetype>(0, around.location, text.size());
    const qsizetype rangeEnd = qBound<qsizetype>(location, around.location + around.length, text.size());
    qsizetype start = location;
    while (start > 0 && !isSentenceEnd(text[start - 1]))
        --start;
    qsizetype end = rangeEnd;
    while (end < text.size() && !isSentenceEnd(text[end]))
        ++end;
    if (end < text.size())
        ++end;   // the sentence end belongs to the sentence
    while (start < end && text[start] == QLatin1Char(' '))
        ++start;
    return TextRange { start, end - start };
}

std::optional<QString> stringValue(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble() || value.isBool())
        return JsonWriter::numberText(value);
    return std::nullopt;
}

} // namespace DraftEngine
