// The embedding cache and document similarity.
#include "knowledge/KnowledgeBaseStore.h"

#include "foundation/UserDefaults.h"
#include "knowledge/KBVectorMath.h"

#include <QtEndian>

#include <sqlite3.h>

#include <cmath>
#include <cstring>

namespace {

const char* const cacheRows =
    "SELECT c.id, d.project_id, c.embedding, c.seq, c.doc_id, d.filename, "
    "CASE WHEN instr(c.text, '[Image: ') > 0 THEN c.text END "
    "FROM kb_chunks c JOIN kb_documents d ON d.id = c.doc_id WHERE d.missing_since IS NULL";

// Floats of a little-endian blob; a trailing partial float is ignored.
std::vector<float> decodeVector(const char* bytes, qint64 byteCount)
{
    std::vector<float> v(std::size_t(byteCount / 4));
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        if (!v.empty())
            std::memcpy(v.data(), bytes, v.size() * 4);
    } else {
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = qFromLittleEndian<float>(bytes + 4 * i);
    }
    return v;
}

// The vector divided by its length; nothing for an empty vector or one of length 0.
std::optional<std::vector<float>> normalized(const std::vector<float>& v)
{
    if (v.empty())
        return std::nullopt;
    const float squares = KBVectorMath::sumOfSquares(v.data(), v.size());
    if (!(squares > 0.0f))
        return std::nullopt;
    const float length = std::sqrt(squares);
    std::vector<float> out(v.size());
    for (std::size_t i = 0; i < v.size(); ++i)
        out[i] = v[i] / length;
    return out;
}

} // namespace

void KnowledgeBaseStore::loadCacheEntriesHere(KBEmbeddingCache& cache)
{
    {
        KBStatement size = prepare("SELECT COUNT(*), COALESCE(SUM(length(c.embedding)), 0) FROM kb_chunks c "
                                   "JOIN kb_documents d ON d.id = c.doc_id WHERE d.missing_since IS NULL");
        if (size.nextRow())
            cache.reserve(cache.size() + std::size_t(size.int64(0)), cache.values().size() + std::size_t(size.int64(1) / 4));
    }
    KBStatement st = prepare(cacheRows);
    while (st.nextRow()) {
        const char* bytes = st.blobData(2);
        const qint64 byteCount = st.blobSize(2);
        if (!bytes || byteCount <= 0)
            continue;
        const qint64 seq = st.int64(3);
        const KBSearchPriority priority = KBSearchPriorities::priority(seq, st.text(5), st.optionalText(6));
        cache.appendBlob(st.int64(0), st.text(1), st.text(4), seq, priority, bytes, std::size_t(byteCount));
    }
}

std::shared_ptr<const KBEmbeddingCache> KnowledgeBaseStore::loadedCache()
{
    auto guard = lock();
    openIfNeeded();
    if (!m_embeddingCache) {
        auto cache = std::make_shared<KBEmbeddingCache>();
        for (const Connection& connection : openConnections())
            on(connection, [&] { loadCacheEntriesHere(*cache); });
        m_embeddingCache = std::move(cache);
    }
    return m_embeddingCache;
}

bool KnowledgeBaseStore::isEmbeddingCacheLoaded()
{
    auto guard = lock();
    return m_embeddingCache != nullptr;
}

std::shared_ptr<KBEmbeddingCache> KnowledgeBaseStore::mutableCache()
{
    // A snapshot that a reader still holds is never changed under it: the store continues on a copy.
    if (m_embeddingCache && m_embeddingCache.use_count() > 1)
        m_embeddingCache = std::make_shared<KBEmbeddingCache>(*m_embeddingCache);
    return m_embeddingCache;
}

QList<KnowledgeBaseStore::SimilarDocument> KnowledgeBaseStore::similarDocuments(const QString& docId,
                                                                                const std::optional<QString>& projectId, int limit)
{
    auto guard = lock();
    openIfNeeded();
    using Sums = QHash<QString, std::vector<float>>;
    Sums sums = scoped(projectId, [&] {
        Sums here;
        QString sql = QStringLiteral("SELECT c.doc_id, c.embedding FROM kb_chunks c JOIN kb_documents d ON d.id = c.doc_id "
                                     "WHERE d.source_type = 'document'");
        if (projectId)
            sql += QStringLiteral(" AND d.project_id = ?");
        KBStatement st = prepare(sql);
        if (projectId)
            st.bindText(1, *projectId);
        while (st.nextRow()) {
            const char* bytes = st.blobData(1);
            const qint64 byteCount = st.blobSize(1);
            if (!bytes || byteCount <= 0)
                continue;
            std::vector<float> vector = decodeVector(bytes, byteCount);
            auto it = here.find(st.text(0));
            if (it == here.end()) {
                here.insert(st.text(0), std::move(vector));
                continue;
            }
            std::vector<float>& sum = it.value();
            const std::size_t n = std::min(sum.size(), vector.size());
            for (std::size_t i = 0; i < n; ++i)
                sum[i] += vector[i];
        }
        return here;
    });
    if (limit <= 0)
        return {};
    const auto targetSum = sums.find(docId);
    if (targetSum == sums.end())
        return {};
    const auto target = normalized(targetSum.value());
    sums.erase(targetSum);
    if (!target)
        return {};
    QList<SimilarDocument> scored;
    for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
        const auto other = normalized(it.value());
        if (!other || other->size() != target->size())
            continue;
        scored.append(SimilarDocument { it.key(), double(KBVectorMath::dot(target->data(), other->data(), target->size())) });
    }
    std::stable_sort(scored.begin(), scored.end(), [](const SimilarDocument& a, const SimilarDocument& b) { return a.score > b.score; });
    if (scored.size() > limit)
        scored.resize(limit);
    return scored;
}

bool KnowledgeBaseStore::companionsDefault()
{
    const QVariant value = UserDefaults::standard().object(companionChunksKey);
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toLongLong() != 0;
    case QMetaType::Double:
        return value.toDouble() != 0.0;
    default:
        return true;
    }
}
