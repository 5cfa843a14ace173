#pragma once

#include "knowledge/KBSearchPriority.h"

#include <QString>

#include <cstddef>
#include <span>
#include <vector>

// The in-memory embedding cache of the knowledge base: every chunk vector of every open
// connection in one contiguous float array, with one entry per chunk that says where its vector
// lies. Readers receive it as an immutable snapshot (a shared pointer to const); the store copies
// it before it changes a snapshot someone still holds.
class KBEmbeddingCache {
public:
    // One chunk of the cache; its vector is floats [offset, offset + dimension) of values().
    struct CachedEmbedding {
        qint64 chunkId = 0;
        QString projectId;
        QString docId;
        qint64 seq = 0;
        KBSearchPriority priority = KBSearchPriority::normal;
        std::size_t offset = 0;
        std::size_t dimension = 0;
    };

    const std::vector<CachedEmbedding>& entries() const { return m_entries; }
    std::size_t size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.empty(); }
    const std::vector<float>& values() const { return m_values; }
    std::span<const float> vector(const CachedEmbedding& entry) const
    {
        return std::span<const float>(m_values.data() + entry.offset, entry.dimension);
    }
    std::span<const float> vector(std::size_t index) const { return vector(m_entries[index]); }

    void reserve(std::size_t entries, std::size_t floats)
    {
        m_entries.reserve(entries);
        m_values.reserve(floats);
    }
    void append(qint64 chunkId, const QString& projectId, const QString& docId, qint64 seq,
                KBSearchPriority priority, std::span<const float> vector);
    // Appends a vector stored as little-endian floats; a trailing partial float is ignored.
    void appendBlob(qint64 chunkId, const QString& projectId, const QString& docId, qint64 seq,
                    KBSearchPriority priority, const char* bytes, std::size_t byteCount);
    // Removes every entry of that chunk id (its floats stay in the array until the next load).
    void removeChunk(qint64 chunkId);

private:
    std::vector<CachedEmbedding> m_entries;
    std::vector<float> m_values;
};
