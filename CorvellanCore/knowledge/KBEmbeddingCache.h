#pragma once

#include "knowledge/KBSearchPriority.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

// The in-memory embedding cache of the knowledge base: every chunk vector of every open
// connection in one contiguous float array, with one entry per chunk that says where its vector
// lies. Readers receive it as an immutable snapshot (a shared pointer to const); the store copies
// it before it changes a snapshot someone still holds. Only usable vectors enter: an empty
// vector, or one with a NaN or infinite value, counts as no vector, as it does when the cache is
// loaded from the databases.
class KBEmbeddingCache {
public:
    // The allocator of the value array. Arrays of several MiB lie on 2 MiB boundaries and the
    // kernel is asked to back them with huge pages (where it does that only on request): a scan
    // of every vector then walks a few hundred pages instead of tens of thousands, and reads
    // about a sixth faster. Smaller arrays come from the ordinary heap.
    template <typename T>
    struct ValueAllocator {
        using value_type = T;
        ValueAllocator() = default;
        template <typename U>
        ValueAllocator(const ValueAllocator<U>&) noexcept
        {
        }
        T* allocate(std::size_t n) { return static_cast<T*>(allocateValues(n * sizeof(T))); }
        void deallocate(T* p, std::size_t n) noexcept { freeValues(p, n * sizeof(T)); }
        template <typename U>
        bool operator==(const ValueAllocator<U>&) const noexcept
        {
            return true;
        }
    };
    using Values = std::vector<float, ValueAllocator<float>>;

    // One chunk of the cache; its vector is floats [offset, offset + dimension) of values().
    struct CachedEmbedding {
        qint64 chunkId = 0;
        QString projectId;
        QString docId;
        qint64 seq = 0;
        KBSearchPriority priority = KBSearchPriority::normal;
        std::size_t offset = 0;
        std::size_t dimension = 0;
        // Index of projectId in projectIds(), for quick filters.
        std::uint32_t projectSlot = 0;
    };
    // Consecutive entries of one project and one dimension whose vectors lie one after another:
    // one matrix of `count` rows for the row kernels.
    struct Run {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        std::uint32_t projectSlot = 0;
        std::size_t dimension = 0;
        std::size_t offset = 0;
    };
    // Where chunks and documents lie among the entries, built on first use for a snapshot.
    struct Lookup {
        QHash<qint64, std::uint32_t> byChunk;                      // the first entry of each chunk id
        QHash<QString, std::vector<std::uint32_t>> byDocument;     // entries of a document, in cache order
        std::vector<Run> runs;                                     // every entry in exactly one run, in order
        std::vector<std::uint8_t> priorities;                      // raw priority of each entry
    };

    KBEmbeddingCache() = default;
    KBEmbeddingCache(const KBEmbeddingCache& other);
    KBEmbeddingCache& operator=(const KBEmbeddingCache& other);

    const std::vector<CachedEmbedding>& entries() const { return m_entries; }
    std::size_t size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.empty(); }
    const Values& values() const { return m_values; }
    std::span<const float> vector(const CachedEmbedding& entry) const
    {
        return std::span<const float>(m_values.data() + entry.offset, entry.dimension);
    }
    std::span<const float> vector(std::size_t index) const { return vector(m_entries[index]); }
    // The distinct project ids of the entries, by slot.
    const QStringList& projectIds() const { return m_projectIds; }
    // The slot of a project id; nothing when no entry belongs to it.
    std::optional<std::uint32_t> projectSlot(const QString& projectId) const;
    // Thread-safe; valid until the cache changes.
    const Lookup& lookup() const;

    // Whether a vector may enter: not empty and every value finite.
    static bool isUsable(std::span<const float> vector);

    void reserve(std::size_t entries, std::size_t floats)
    {
        m_entries.reserve(entries);
        m_values.reserve(floats);
    }
    // Both return whether the vector entered (see isUsable()).
    bool append(qint64 chunkId, const QString& projectId, const QString& docId, qint64 seq, KBSearchPriority priority,
                std::span<const float> vector);
    // A vector stored as little-endian floats; a trailing partial float is ignored.
    bool appendBlob(qint64 chunkId, const QString& projectId, const QString& docId, qint64 seq, KBSearchPriority priority,
                    const char* bytes, std::size_t byteCount);
    // Removes every entry of that chunk id (its floats stay in the array until the next load).
    void removeChunk(qint64 chunkId);

private:
    static void* allocateValues(std::size_t bytes);
    static void freeValues(void* p, std::size_t bytes) noexcept;
    void addEntry(qint64 chunkId, const QString& projectId, const QString& docId, qint64 seq, KBSearchPriority priority,
                  std::size_t offset, std::size_t dimension);
    void resetLookup();

    std::vector<CachedEmbedding> m_entries;
    Values m_values;
    QStringList m_projectIds;
    QHash<QString, std::uint32_t> m_projectSlots;
    mutable std::mutex m_lookupMutex;
    mutable std::unique_ptr<Lookup> m_lookup;
};
