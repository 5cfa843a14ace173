#include "retrieval/DenseRanking.h"

#include "knowledge/KBVectorMath.h"

#include <algorithm>
#include <cmath>

bool DenseRanking::ranksBefore(double a, std::uint32_t ia, double b, std::uint32_t ib)
{
    const bool aNan = std::isnan(a);
    const bool bNan = std::isnan(b);
    if (aNan != bNan)
        return bNan;
    if (!aNan && a != b)
        return a > b;
    return ia < ib;
}

DenseRanking DenseRanking::score(const KBEmbeddingCache& cache, std::span<const float> query, const std::vector<char>& allowedSlots,
                                 const std::array<double, 4>& factors, std::size_t firstPlaces)
{
    DenseRanking ranking;
    const KBEmbeddingCache::Lookup& lookup = cache.lookup();
    const std::size_t entries = cache.size();
    const std::size_t dimension = query.size();
    ranking.m_dense.assign(entries, 0.0f);
    ranking.m_hasDense.assign(entries, 0);
    ranking.m_keys.assign(entries, 0.0);
    // One pass of the row kernel per run of entries that lie one after another in the value array.
    for (const KBEmbeddingCache::Run& run : lookup.runs) {
        if (run.dimension != dimension || (!allowedSlots.empty() && !allowedSlots[run.projectSlot]))
            continue;
        KBVectorMath::dotRows(query.data(), cache.values().data() + run.offset, dimension, run.count, ranking.m_dense.data() + run.first);
        const std::uint32_t end = run.first + run.count;
        for (std::uint32_t j = run.first; j < end; ++j) {
            ranking.m_hasDense[j] = 1;
            ranking.m_keys[j] = double(ranking.m_dense[j]) * factors[lookup.priorities[j]];
        }
        ranking.m_scoredRuns.push_back({ run.first, end });
        ranking.m_scoredCount += run.count;
    }
    ranking.m_block = std::max<std::size_t>(firstPlaces, 1);
    ranking.orderFirst(std::min(ranking.m_block, ranking.m_scoredCount));
    return ranking;
}

std::optional<std::uint32_t> DenseRanking::at(std::size_t place)
{
    if (place >= m_scoredCount)
        return std::nullopt;
    while (place >= m_ordered.size())
        orderNextBlock();
    return m_ordered[place];
}

std::optional<float> DenseRanking::denseScore(std::uint32_t entry) const
{
    if (entry >= m_hasDense.size() || !m_hasDense[entry])
        return std::nullopt;
    return m_dense[entry];
}

// A bounded heap keeps the best `count` entries in one pass. Entries come in index order, so an
// entry enters only with a key strictly above the worst one kept (equal keys keep the earlier
// entry): most entries are rejected by one comparison of two numbers.
void DenseRanking::orderFirst(std::size_t count)
{
    if (count == 0)
        return;
    auto worseLast = [this](std::uint32_t a, std::uint32_t b) { return before(a, b); };
    std::vector<std::uint32_t> heap;
    heap.reserve(count);
    double worst = 0;
    for (const auto& [first, end] : m_scoredRuns) {
        for (std::uint32_t i = first; i < end; ++i) {
            const double key = m_keys[i];
            if (heap.size() < count) {
                heap.push_back(i);
                std::push_heap(heap.begin(), heap.end(), worseLast);
                worst = m_keys[heap.front()];
            } else if (!std::isnan(key) && (key > worst || std::isnan(worst))) {
                std::pop_heap(heap.begin(), heap.end(), worseLast);
                heap.back() = i;
                std::push_heap(heap.begin(), heap.end(), worseLast);
                worst = m_keys[heap.front()];
            }
        }
    }
    std::sort(heap.begin(), heap.end(), worseLast);
    m_ordered = std::move(heap);
}

void DenseRanking::orderNextBlock()
{
    if (!m_restReady) {
        std::vector<char> taken(m_keys.size(), 0);
        for (const std::uint32_t i : m_ordered)
            taken[i] = 1;
        for (const auto& [first, end] : m_scoredRuns)
            for (std::uint32_t i = first; i < end; ++i)
                if (!taken[i])
                    m_rest.push_back(i);
        m_restReady = true;
    }
    auto less = [this](std::uint32_t a, std::uint32_t b) { return before(a, b); };
    const auto begin = m_rest.begin() + std::ptrdiff_t(m_restPosition);
    const std::size_t count = std::min(m_block, m_rest.size() - m_restPosition);
    const auto end = begin + std::ptrdiff_t(count);
    std::nth_element(begin, end == m_rest.end() ? end - 1 : end, m_rest.end(), less);
    std::sort(begin, end, less);
    m_ordered.insert(m_ordered.end(), begin, end);
    m_restPosition += count;
}
