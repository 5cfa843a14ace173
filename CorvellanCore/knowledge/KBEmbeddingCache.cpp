#include "knowledge/KBEmbeddingCache.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

void KBEmbeddingCache::append(qint64 chunkId, const QString& projectId, const QString& docId, qint64 seq,
                              KBSearchPriority priority, std::span<const float> vector)
{
    const std::size_t offset = m_values.size();
    m_values.insert(m_values.end(), vector.begin(), vector.end());
    m_entries.push_back(CachedEmbedding { chunkId, projectId, docId, seq, priority, offset, vector.size() });
}

void KBEmbeddingCache::appendBlob(qint64 chunkId, const QString& projectId, const QString& docId, qint64 seq,
                                  KBSearchPriority priority, const char* bytes, std::size_t byteCount)
{
    const std::size_t count = byteCount / 4;
    const std::size_t offset = m_values.size();
    m_values.resize(offset + count);
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        std::memcpy(m_values.data() + offset, bytes, count * 4);
    } else {
        for (std::size_t i = 0; i < count; ++i)
            m_values[offset + i] = qFromLittleEndian<float>(bytes + 4 * i);
    }
    m_entries.push_back(CachedEmbedding { chunkId, projectId, docId, seq, priority, offset, count });
}

void KBEmbeddingCache::removeChunk(qint64 chunkId)
{
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [chunkId](const CachedEmbedding& e) { return e.chunkId == chunkId; }),
                    m_entries.end());
}
