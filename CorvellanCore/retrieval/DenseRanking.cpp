#include "retrieval/DenseRanking.h"

#include "knowledge/KBVectorMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The first places, chosen in one pass over the scores of each run after the row kernel has
// written them. Entries that may belong there are collected; whenever twice as many as needed
// are held, the better half is kept and the worst of it becomes the mark an entry must pass.
// Entries come in entry order, so an entry passes exactly when its key is above the mark's
// (equal keys keep the earlier entry; NaN ranks last). Most entries are rejected by one
// comparison of their score with a bound of their priority: a score below it gives no key above
// the mark, whatever the rounding of the product with the factor. Keys are computed only for
// the entries that get past it. (Taking each block of scores while the kernel still streams the
// rest measured slower: the kernel's reads stall while the block is looked at.)
struct DenseRanking::FirstPlaces {
    DenseRanking& ranking;
    std::size_t places;
    std::vector<std::uint32_t> kept {};
    bool marked = false;
    std::uint32_t mark = 0;
    // A score below bounds[p] cannot pass for priority p; -inf where no bound holds (no mark yet,
    // a NaN mark, or a factor that is not a positive number).
    std::array<float, 4> bounds {};

    // At most `entries` can be held, so more places than that never halve.
    FirstPlaces(DenseRanking& r, std::size_t count, std::size_t entries) : ranking(r), places(std::min(count, entries + 1))
    {
        kept.reserve(std::min(2 * places, entries));
        bounds.fill(-std::numeric_limits<float>::infinity());
    }

    bool before(std::uint32_t a, std::uint32_t b) const { return ranking.before(a, b); }

    // Keeps the best `places` of those held (unordered) and marks the worst of them.
    void halve()
    {
        auto less = [this](std::uint32_t a, std::uint32_t b) { return before(a, b); };
        const auto cut = kept.begin() + std::ptrdiff_t(places) - 1;
        std::nth_element(kept.begin(), cut, kept.end(), less);
        kept.resize(places);
        mark = *std::max_element(kept.begin(), kept.end(), less);
        marked = true;
        updateBounds(ranking.m_keys[mark]);
    }

    // score × factor > mark needs score > mark / factor for a positive factor; the bound lies
    // two float steps below that quotient, far more than the product's rounding.
    void updateBounds(double markKey)
    {
        constexpr float none = -std::numeric_limits<float>::infinity();
        for (std::size_t p = 0; p < bounds.size(); ++p) {
            const double factor = ranking.m_factors[p];
            if (std::isnan(markKey) || !std::isfinite(factor) || !(factor > 0)) {
                bounds[p] = none;
                continue;
            }
            const double quotient = markKey / factor;
            float bound = float(quotient);
            if (std::isnan(bound) || double(bound) > quotient)
                bound = std::nextafter(bound, none);
            bounds[p] = std::nextafter(std::nextafter(bound, none), none);
        }
    }

    void pass(std::uint32_t begin, std::uint32_t end)
    {
        DenseRanking& r = ranking;
        const float* dense = r.m_dense.get();
        const std::uint8_t* priorities = r.m_priorities.data();
        for (std::uint32_t e = begin; (e = std::uint32_t(KBVectorMath::firstNotBelow(dense, priorities, bounds.data(), e, end))) < end; ++e) {
            const std::uint8_t priority = priorities[e];
            const double key = double(dense[e]) * r.m_factors[priority];
            r.m_keys[e] = key;
            if (marked && !ranksBefore(key, e, r.m_keys[mark], mark))
                continue;
            kept.push_back(e);
            if (kept.size() == 2 * places)
                halve();
        }
    }

    // The first places in order.
    std::vector<std::uint32_t> ordered()
    {
        auto less = [this](std::uint32_t a, std::uint32_t b) { return before(a, b); };
        std::sort(kept.begin(), kept.end(), less);
        if (kept.size() > places)
            kept.resize(places);
        return std::move(kept);
    }
};

DenseRanking DenseRanking::score(const KBEmbeddingCache& cache, std::span<const float> query, const std::vector<char>& allowedSlots,
                                 const std::array<double, 4>& factors, std::size_t firstPlaces)
{
    DenseRanking ranking;
    const KBEmbeddingCache::Lookup& lookup = cache.lookup();
    const std::size_t entries = cache.size();
    const std::size_t dimension = query.size();
    ranking.m_entryCount = entries;
    ranking.m_dense.reset(new float[entries]);
    ranking.m_keys.reset(new double[entries]);
    ranking.m_hasDense.assign(entries, 0);
    ranking.m_priorities = lookup.priorities;
    ranking.m_factors = factors;
    ranking.m_block = std::max<std::size_t>(firstPlaces, 1);
    FirstPlaces first(ranking, ranking.m_block, entries);
    // One pass of the row kernel per run of entries that lie one after another in the value array.
    for (const KBEmbeddingCache::Run& run : lookup.runs) {
        if (run.dimension != dimension || (!allowedSlots.empty() && !allowedSlots[run.projectSlot]))
            continue;
        std::fill_n(ranking.m_hasDense.begin() + run.first, run.count, char(1));
        KBVectorMath::dotRows(query.data(), cache.values().data() + run.offset, dimension, run.count, ranking.m_dense.get() + run.first);
        first.pass(run.first, run.first + run.count);
        ranking.m_scoredRuns.push_back({ run.first, run.first + run.count });
        ranking.m_scoredCount += run.count;
    }
    ranking.m_ordered = first.ordered();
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

void DenseRanking::orderNextBlock()
{
    if (!m_restReady) {
        std::vector<char> taken(m_entryCount, 0);
        for (const std::uint32_t i : m_ordered)
            taken[i] = 1;
        for (const auto& [first, end] : m_scoredRuns)
            for (std::uint32_t i = first; i < end; ++i)
                if (!taken[i]) {
                    m_keys[i] = double(m_dense[i]) * m_factors[m_priorities[i]];
                    m_rest.push_back(i);
                }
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
