#pragma once

#include "foundation/CoreServices.h"
#include "foundation/Text.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cmath>
#include <vector>

// A deterministic stand-in for an embedding model in tests: the hashed character trigrams of the
// lower-cased text (padded with a space at each end) counted into `dimension` places and
// normalised to length 1, so texts that share many trigrams score close to 1 and unrelated texts
// close to 0. A text without trigrams gives the zero vector.
//
//     model.setEmbedder(TrigramEmbedder::hook(), TrigramEmbedder::modelId);
//     store.insertChunks(doc, project, { { 0, std::nullopt, text, TrigramEmbedder::vector(text) } }, {});
namespace TrigramEmbedder {

inline constexpr int dimension = 64;
inline const QString modelId = QStringLiteral("trigram-64");

inline std::vector<float> vector(const QString& text)
{
    std::vector<float> v(dimension, 0.0f);
    const QList<char32_t> points = Unicode::codePoints(QLatin1Char(' ') + Unicode::lowercased(text) + QLatin1Char(' '));
    for (qsizetype i = 0; i + 2 < points.size(); ++i) {
        quint32 hash = 2166136261u;   // FNV-1a over the three code points
        for (qsizetype j = i; j < i + 3; ++j) {
            hash ^= quint32(points[j]);
            hash *= 16777619u;
        }
        v[hash % dimension] += 1.0f;
    }
    double norm = 0;
    for (const float x : v)
        norm += double(x) * double(x);
    if (norm > 0)
        for (float& x : v)
            x = float(double(x) / std::sqrt(norm));
    return v;
}

inline QList<CoreServices::Embedding> embed(const QStringList& texts)
{
    QList<CoreServices::Embedding> out;
    for (const QString& t : texts) {
        const std::vector<float> v = vector(t);
        out.append(CoreServices::Embedding(v.begin(), v.end()));
    }
    return out;
}

// For ScriptedModel::setEmbedder.
inline auto hook()
{
    return [](const QStringList& texts, KBEmbeddingKind) { return embed(texts); };
}

inline float cosine(const QString& a, const QString& b)
{
    const std::vector<float> x = vector(a), y = vector(b);
    double dot = 0;
    for (int i = 0; i < dimension; ++i)
        dot += double(x[i]) * double(y[i]);
    return float(dot);
}

} // namespace TrigramEmbedder
