/*
 * Converts ranking details to a JSON object and back. Reading is all or nothing: one mistyped
 * value rejects the whole object, while an absent or null optional value simply stays empty.
 */
#include "knowledge/KBRankingInfo.h"

#include <cmath>

namespace {
std::optional<qint64> wholeNumber(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    // Beyond 2^53 a double can no longer hold every whole number, so larger magnitudes are refused
    // rather than read inexactly. 3.0 passes as 3, while 3.5 is refused.
    if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 9007199254740992.0)
        return std::nullopt;
    return qint64(d);
}
} // namespace

QJsonObject KBRankingInfo::toJson() const
{
    QJsonObject o;
    // JSON numbers are doubles here, so whole numbers are converted on writing and checked by
    // wholeNumber() on reading.
    o.insert(QStringLiteral("seq"), double(seq));
    if (denseRank) o.insert(QStringLiteral("denseRank"), double(*denseRank));
    if (keywordRank) o.insert(QStringLiteral("keywordRank"), double(*keywordRank));
    if (fusedScore) o.insert(QStringLiteral("fusedScore"), *fusedScore);
    o.insert(QStringLiteral("priority"), double(priority));
    o.insert(QStringLiteral("factor"), factor);
    o.insert(QStringLiteral("companion"), companion);
    return o;
}

std::optional<KBRankingInfo> KBRankingInfo::fromJson(const QJsonObject& o)
{
    KBRankingInfo info;
    const auto seq = wholeNumber(o.value(QStringLiteral("seq")));
    const auto priority = wholeNumber(o.value(QStringLiteral("priority")));
    const QJsonValue factor = o.value(QStringLiteral("factor"));
    const QJsonValue companion = o.value(QStringLiteral("companion"));
    if (!seq || !priority || !factor.isDouble() || !companion.isBool())
        return std::nullopt;
    info.seq = *seq;
    info.priority = *priority;
    info.factor = factor.toDouble();
    info.companion = companion.toBool();
    // Returns false only for a value that is present but not a whole number; a missing or null key
    // leaves the target empty and counts as success.
    auto optionalWhole = [&](const char* key, std::optional<qint64>& into) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull())
            return true;
        into = wholeNumber(v);
        return into.has_value();
    };
    if (!optionalWhole("denseRank", info.denseRank) || !optionalWhole("keywordRank", info.keywordRank))
        return std::nullopt;
    const QJsonValue fused = o.value(QStringLiteral("fusedScore"));
    if (!fused.isUndefined() && !fused.isNull()) {
        if (!fused.isDouble())
            return std::nullopt;
        info.fusedScore = fused.toDouble();
    }
    return info;
}
