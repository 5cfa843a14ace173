#pragma once

#include <QJsonObject>

#include <optional>

// How one retrieval hit was ranked: its chunk's seq, its rank in the embedding and keyword lists,
// the fused score, its priority, the factor applied and whether it was added as a companion.
struct KBRankingInfo {
    qint64 seq = 0;
    std::optional<qint64> denseRank;
    std::optional<qint64> keywordRank;
    std::optional<double> fusedScore;
    qint64 priority = 0;
    double factor = 1.0;
    bool companion = false;

    bool operator==(const KBRankingInfo&) const = default;

    // JSON with the field names as keys; absent values are left out.
    QJsonObject toJson() const;
    // Nothing when a required key (seq, priority, factor, companion) is missing or mistyped.
    static std::optional<KBRankingInfo> fromJson(const QJsonObject& object);
};
