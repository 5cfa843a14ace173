/*
 * Stores vectors back to back in one float array and records for each entry where its vector
 * starts and how long it is. Both append paths check the floats and then register the entry
 * through addEntry(), which also assigns the project slot. Each change to the entries drops the
 * derived lookup, and lookup() rebuilds it under the mutex when next asked. The mutex guards the
 * lookup alone, so entries and values must not change while another thread reads them.
 */
#include "knowledge/KBEmbeddingCache.h"

#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include <sys/mman.h>

namespace {

constexpr std::size_t hugePage = std::size_t(2) << 20;
// From two huge pages on: below that the rounding to whole pages would waste too much.
constexpr std::size_t hugeFrom = 2 * hugePage;

} // namespace

void* KBEmbeddingCache::allocateValues(std::size_t bytes)
{
    if (bytes < hugeFrom)
        return ::operator new(bytes);
    // Rounds up to whole huge pages, as aligned_alloc wants a size that is a multiple of the
    // alignment: 5 MiB becomes 6 MiB.
    const std::size_t rounded = (bytes + hugePage - 1) / hugePage * hugePage;
    void* p = std::aligned_alloc(hugePage, rounded);
    if (!p)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    // Only advice: where huge pages are off or none are free the array keeps ordinary pages.
    ::madvise(p, rounded, MADV_HUGEPAGE);
#endif
    return p;
}

void KBEmbeddingCache::freeValues(void* p, std::size_t bytes) noexcept
{
    // Must test the same unrounded size against the same limit as allocateValues(), or memory
    // would go back to the wrong heap function.
    if (bytes < hugeFrom)
        ::operator delete(p);
    else
        std::free(p);
}

// A mutex cannot be copied, so the copy gets its own, and it starts without a lookup and builds
// one on first use.
KBEmbeddingCache::KBEmbeddingCache(const KBEmbeddingCache& other)
    : m_entries(other.m_entries), m_values(other.m_values), m_projectIds(other.m_projectIds), m_projectSlots(other.m_projectSlots)
{
}

KBEmbeddingCache& KBEmbeddingCache::operator=(const KBEmbeddingCache& other)
{
    if (this != &other) {
        m_entries = other.m_entries;
        m_values = other.m_values;
        m_projectIds = other.m_projectIds;
        m_projectSlots = other.m_projectSlots;
        resetLookup();
    }
    return *this;
}

bool KBEmbeddingCache::isUsable(std::span<const float> vector)
{
    if (vector.empty())
        return false;
    // A NaN or an infinity has every exponent bit set; one pass of integer tests that the
    // compiler vectorises, without a branch per value.
    std::uint32_t nonFinite = 0;
    for (const float v : vector) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        // Gathers the result with OR instead of returning early, which keeps the loop free of
        // branches.
        nonFinite |= std::uint32_t((bits & 0x7f800000u) == 0x7f800000u);
    }
    return nonFinite == 0;
}

std::optional<std::uint32_t> KBEmbeddingCache::projectSlot(const QString& projectId) const
{
    const auto it = m_projectSlots.constFind(projectId);
    if (it == m_projectSlots.constEnd())
        return std::nullopt;
    return it.value();
}

void KBEmbeddingCache::addEntry(qint64 chunkId, const QString& projectId, const QString& docId, qint64 seq,
                                KBSearchPriority priority, std::size_t offset, std::size_t dimension)
{
    auto slot = m_projectSlots.constFind(projectId);
    if (slot == m_projectSlots.constEnd()) {
        // The size is read before the id is appended, so the slot equals the index the id gets in
        // m_projectIds.
        slot = m_projectSlots.insert(projectId, std::uint32_t(m_projectIds.size()));
        m_projectIds.append(projectId);
    }
    m_entries.push_back(CachedEmbedding { chunkId, projectId, docId, seq, priority, offset, dimension, slot.value() });
    resetLookup();
}

bool KBEmbeddingCache::append(qint64 chunkId, const QString& projectId, const QString& docId, qint64 seq,
                              KBSearchPriority priority, std::span<const float> vector)
{
    if (!isUsable(vector))
        return false;
    const std::size_t offset = m_values.size();
    m_values.insert(m_values.end(), vector.begin(), vector.end());
    addEntry(chunkId, projectId, docId, seq, priority, offset, vector.size());
    return true;
}

bool KBEmbeddingCache::appendBlob(qint64 chunkId, const QString& projectId, const QString& docId, qint64 seq,
                                  KBSearchPriority priority, const char* bytes, std::size_t byteCount)
{
    // Integer division drops an incomplete last float: 10 bytes give 2 floats.
    const std::size_t count = byteCount / 4;
    const std::size_t offset = m_values.size();
    // The floats are decoded straight into the array and checked there, which saves a temporary
    // buffer.
    m_values.resize(offset + count);
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        // With no floats the source pointer may be null, which memcpy does not allow even for zero
        // bytes.
        if (count > 0)
            std::memcpy(m_values.data() + offset, bytes, count * 4);
    } else {
        for (std::size_t i = 0; i < count; ++i)
            m_values[offset + i] = qFromLittleEndian<float>(bytes + 4 * i);
    }
    if (!isUsable(std::span<const float>(m_values.data() + offset, count))) {
        // Takes the rejected floats off again, so the next vector follows directly on the last
        // accepted one.
        m_values.resize(offset);
        return false;
    }
    addEntry(chunkId, projectId, docId, seq, priority, offset, count);
    return true;
}

void KBEmbeddingCache::removeChunk(qint64 chunkId)
{
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [chunkId](const CachedEmbedding& e) { return e.chunkId == chunkId; }),
                    m_entries.end());
    resetLookup();
}

void KBEmbeddingCache::resetLookup()
{
    std::lock_guard<std::mutex> guard(m_lookupMutex);
    m_lookup.reset();
}

const KBEmbeddingCache::Lookup& KBEmbeddingCache::lookup() const
{
    std::lock_guard<std::mutex> guard(m_lookupMutex);
    if (!m_lookup) {
        auto built = std::make_unique<Lookup>();
        built->byChunk.reserve(qsizetype(m_entries.size()));
        built->priorities.resize(m_entries.size());
        for (std::uint32_t i = 0; i < m_entries.size(); ++i) {
            const CachedEmbedding& e = m_entries[i];
            // Where a chunk id occurs more than once, the first entry is kept, since a plain
            // insert would replace it.
            if (!built->byChunk.contains(e.chunkId))
                built->byChunk.insert(e.chunkId, i);
            built->byDocument[e.docId].push_back(i);
            built->priorities[i] = std::uint8_t(e.priority);
            Run* last = built->runs.empty() ? nullptr : &built->runs.back();
            // An entry joins the last run only if its vector starts exactly where the run ends. A
            // run at offset 0 with 2 rows of dimension 3 takes an entry at offset 6; one at offset
            // 9 starts a new run, as happens after a removed chunk.
            if (last && last->projectSlot == e.projectSlot && last->dimension == e.dimension
                && last->offset + std::size_t(last->count) * last->dimension == e.offset)
                ++last->count;
            else
                built->runs.push_back(Run { i, 1, e.projectSlot, e.dimension, e.offset });
        }
        m_lookup = std::move(built);
    }
    return *m_lookup;
}
