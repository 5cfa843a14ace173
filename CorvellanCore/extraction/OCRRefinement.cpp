#include "extraction/OCRRefinement.h"

#include "foundation/IcuRegex.h"
#include "foundation/Text.h"

#include <QHash>

#include <unicode/uchar.h>

namespace OCRRefinement {

QString rawValue(Outcome outcome)
{
    switch (outcome) {
    case Outcome::accepted: return QStringLiteral("accepted");
    case Outcome::rejectedTooDifferent: return QStringLiteral("rejectedTooDifferent");
    case Outcome::empty: return QStringLiteral("empty");
    }
    return QString();
}

std::optional<Outcome> outcomeFromRawValue(QStringView raw)
{
    for (Outcome o : { Outcome::accepted, Outcome::rejectedTooDifferent, Outcome::empty })
        if (raw == rawValue(o))
            return o;
    return std::nullopt;
}

QString normalisiert(const QString& text)
{
    QString lower = Unicode::lowercased(text);
    lower.replace(QStringLiteral("-\n"), QString());
    lower.replace(QStringLiteral("-\r\n"), QString());
    lower.replace(QStringLiteral("- \n"), QString());
    QString kept;
    kept.reserve(lower.size());
    for (char32_t c : Unicode::codePoints(lower)) {
        if (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK))
            kept += Unicode::fromCodePoint(c);
    }
    return kept;
}

QStringList dreiergruppen(const QString& text)
{
    const QString normalized = normalisiert(text);
    const QStringList clusters = Unicode::graphemes(normalized);
    if (clusters.isEmpty())
        return {};
    if (clusters.size() < 3)
        return { normalized };
    QStringList trigrams;
    trigrams.reserve(clusters.size() - 2);
    for (qsizetype i = 0; i + 2 < clusters.size(); ++i)
        trigrams.append(clusters[i] + clusters[i + 1] + clusters[i + 2]);
    return trigrams;
}

double retention(const QString& original, const QString& refined)
{
    const QStringList wanted = dreiergruppen(original);
    if (wanted.isEmpty())
        return refined.isEmpty() ? 1.0 : 0.0;
    QHash<QString, int> available;
    for (const QString& t : dreiergruppen(refined))
        ++available[t];
    qsizetype matches = 0;
    for (const QString& t : wanted) {
        auto it = available.find(t);
        if (it != available.end() && it.value() > 0) {
            --it.value();
            ++matches;
        }
    }
    return double(matches) / double(wanted.size());
}

QString nurZiffern(const QString& text)
{
    QString digits;
    for (char32_t c : Unicode::codePoints(text))
        if (u_charType(UChar32(c)) == U_DECIMAL_DIGIT_NUMBER)
            digits += Unicode::fromCodePoint(c);
    return digits;
}

QStringList zahlen(const QString& text)
{
    static const IcuRegex pattern(u"[0-9]+(?:[.,:/\\-][0-9]+)*");
    QStringList numbers;
    if (!pattern.isValid())
        return numbers;
    for (const IcuRegex::Match& m : pattern.allMatches(text))
        numbers.append(m.captured(text));
    return numbers;
}

QStringList inventedNumbers(const QString& original, const QString& refined)
{
    const QString known = nurZiffern(original);
    QStringList invented;
    for (const QString& number : zahlen(refined)) {
        const QString digits = nurZiffern(number);
        if (digits.size() < 2 || known.contains(digits) || invented.contains(number))
            continue;
        invented.append(number);
    }
    return invented;
}

Result judge(const QString& original, const QString& refined, double threshold)
{
    const QString trimmed = Unicode::trimmed(refined);
    if (trimmed.isEmpty())
        return Result { Outcome::empty, original, 0.0, {} };
    const double kept = retention(original, trimmed);
    QStringList numbers = inventedNumbers(original, trimmed);
    if (threshold <= kept)
        return Result { Outcome::accepted, trimmed, kept, std::move(numbers) };
    return Result { Outcome::rejectedTooDifferent, original, kept, std::move(numbers) };
}

} // namespace OCRRefinement
