#pragma once

#include "knowledge/KBEmbeddingCache.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// The dense ranking of one retrieval: the cached vectors of the searched projects that have the
// query's dimension, scored by their dot product with the query and ordered by score × the
// factor of their priority, best first. Only the first places are ordered at once (chosen in one
// pass over all scores, most of them rejected by one comparison); a walk beyond them orders the
// next block when it gets there. Candidates are entry indices of the cache.
class DenseRanking {
public:
    DenseRanking() = default;
    // allowedSlots marks the cache's project slots that are searched; empty searches every one.
    // factors are the effective factors by priority raw value.
    static DenseRanking score(const KBEmbeddingCache& cache, std::span<const float> query, const std::vector<char>& allowedSlots,
                              const std::array<double, 4>& factors, std::size_t firstPlaces);

    // Number of scored entries.
    std::size_t size() const { return m_scoredCount; }
    // The entry at a 0-based place; nothing past the end.
    std::optional<std::uint32_t> at(std::size_t place);
    // The entry's dot product with the query; nothing for an entry that was not scored.
    std::optional<float> denseScore(std::uint32_t entry) const;

    // Whether ranking value a (of entry ia) goes before b: the higher first, NaN after every
    // number, equal values in entry order, so that no ordering is undefined and ties stay stable.
    static bool ranksBefore(double a, std::uint32_t ia, double b, std::uint32_t ib)
    {
        const bool aNan = std::isnan(a);
        const bool bNan = std::isnan(b);
        if (aNan != bNan)
            return bNan;
        if (!aNan && a != b)
            return a > b;
        return ia < ib;
    }

private:
    struct FirstPlaces;
    bool before(std::uint32_t a, std::uint32_t b) const { return ranksBefore(m_keys[a], a, m_keys[b], b); }
    void orderNextBlock();

    // m_dense holds the scored entries' products (m_hasDense), m_keys their score × factor once
    // they are compared; both are left uninitialised elsewhere.
    std::unique_ptr<float[]> m_dense;      // by entry
    std::unique_ptr<double[]> m_keys;      // by entry
    std::vector<char> m_hasDense;          // by entry
    std::vector<std::uint8_t> m_priorities;   // raw priority, by entry
    std::array<double, 4> m_factors {};
    std::size_t m_entryCount = 0;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_scoredRuns;   // [first, end) of the entries scored
    std::size_t m_scoredCount = 0;
    std::size_t m_block = 1;
    std::vector<std::uint32_t> m_ordered;
    std::vector<std::uint32_t> m_rest;
    std::size_t m_restPosition = 0;
    bool m_restReady = false;
};
