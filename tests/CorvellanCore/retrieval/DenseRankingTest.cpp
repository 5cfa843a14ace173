#include "knowledge/KBEmbeddingCache.h"
#include "knowledge/KBVectorMath.h"
#include "retrieval/DenseRanking.h"

#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr float nanScore = std::numeric_limits<float>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// 3,000 vectors of small whole numbers, so that many dot products are equal, in three projects
// that alternate every 250 entries (several runs of the row kernel), with every priority; a few
// vectors of another dimension lie between them.
struct Fixture {
    KBEmbeddingCache cache;
    std::vector<float> query;
    static constexpr std::size_t dimension = 24;

    Fixture()
    {
        std::mt19937 rng(41);
        std::uniform_int_distribution<int> small(-1, 1);
        auto vector = [&](std::size_t n) {
            std::vector<float> v(n);
            for (float& x : v)
                x = float(small(rng));
            return v;
        };
        for (int i = 0; i < 3000; ++i) {
            const QString project = QStringLiteral("P%1").arg(i / 250 % 3);
            cache.append(i + 1, project, QStringLiteral("D%1").arg(i / 10), i % 10, KBSearchPriorities::allCases[rng() % 4], vector(dimension));
            if (i % 700 == 0)
                cache.append(100000 + i, project, QStringLiteral("D%1").arg(i / 10), 99, KBSearchPriority::normal, vector(dimension + 1));
        }
        query = vector(dimension);
    }
};

// Every scored entry in the order the ranking asks for: score × factor descending, NaN last,
// equal keys in entry order.
std::vector<std::uint32_t> referenceOrder(const KBEmbeddingCache& cache, const std::vector<float>& query, const std::vector<char>& allowed,
                                          const std::array<double, 4>& factors)
{
    std::vector<std::uint32_t> entries;
    std::vector<double> keys(cache.size());
    for (std::uint32_t i = 0; i < cache.size(); ++i) {
        const auto& e = cache.entries()[i];
        if (e.dimension != query.size() || (!allowed.empty() && !allowed[e.projectSlot]))
            continue;
        keys[i] = double(KBVectorMath::dot(query.data(), cache.vector(i).data(), query.size())) * factors[std::size_t(e.priority)];
        entries.push_back(i);
    }
    std::stable_sort(entries.begin(), entries.end(), [&](std::uint32_t a, std::uint32_t b) {
        const bool aNan = std::isnan(keys[a]), bNan = std::isnan(keys[b]);
        return aNan != bNan ? bNan : !aNan && keys[a] > keys[b];
    });
    return entries;
}

} // namespace

// The first places and every place beyond them equal a stable sort of all weighted scores, for
// factors that are ordinary, equal, zero, negative, NaN, tiny, huge or infinite, for a query
// whose products are all NaN, with and without a project filter, on every instruction set this
// machine runs.
TEST(DenseRanking, EveryPlaceEqualsAStableSortOfTheWeightedScores)
{
    const Fixture f;
    const std::vector<float> nanQuery(Fixture::dimension, nanScore);
    const std::array<double, 4> factorSets[] = {
        { 0.8, 1.0, 1.5, 2.0 }, { 1.0, 1.0, 1.0, 1.0 }, { 0.0, -1.0, 2.0, std::nan("") }, { 1e-300, 1e300, 3.0, inf }, { -0.5, -2.0, -1.0, -inf },
    };
    const std::vector<char> everyProject, secondOnly { 0, 1, 0 };
    for (const int64_t target : hwy::SupportedAndGeneratedTargets()) {
        hwy::SetSupportedTargetsForTest(target);
        for (const auto& factors : factorSets)
            for (const std::vector<float>* query : { &f.query, &nanQuery })
                for (const std::vector<char>* allowed : { &everyProject, &secondOnly })
                    for (const std::size_t places : { 1u, 7u, 200u, 5000u }) {
                        const std::vector<std::uint32_t> expected = referenceOrder(f.cache, *query, *allowed, factors);
                        DenseRanking ranking = DenseRanking::score(f.cache, *query, *allowed, factors, places);
                        SCOPED_TRACE(testing::Message() << KBVectorMath::targetName() << ", factors " << factors[0] << " " << factors[1] << " "
                                                        << factors[2] << " " << factors[3] << ", NaN query " << (query == &nanQuery)
                                                        << ", filtered " << !allowed->empty() << ", places " << places);
                        ASSERT_EQ(ranking.size(), expected.size());
                        std::vector<std::uint32_t> ours;
                        for (std::size_t p = 0; p < expected.size(); ++p)
                            ours.push_back(*ranking.at(p));
                        EXPECT_EQ(ours, expected);
                        EXPECT_EQ(ranking.at(expected.size()), std::nullopt);
                    }
    }
    hwy::SetSupportedTargetsForTest(0);
}

// The screen finds the first score that is not below its class's bound (a NaN is never below)
// wherever it lies in a vector or the rest after the last whole vector, from any start.
TEST(DenseRanking, ScreenFindsTheFirstScoreAtItsBound)
{
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<float> scores(203);
    std::vector<std::uint8_t> classes(scores.size());
    for (std::size_t i = 0; i < scores.size(); ++i) {
        scores[i] = unit(rng);
        classes[i] = std::uint8_t(rng() % 4);
    }
    scores[150] = nanScore;
    scores[202] = 5.0f;   // the last score, after the last whole vector of any width here
    const float boundSets[][4] = { { 0.99f, 0.995f, 0.97f, 0.999f }, { 2.0f, 2.0f, 2.0f, 0.9f }, { 2.0f, 2.0f, 2.0f, 2.0f }, { -INFINITY, 2.0f, 2.0f, 2.0f } };
    for (const int64_t target : hwy::SupportedAndGeneratedTargets()) {
        hwy::SetSupportedTargetsForTest(target);
        for (const auto& bounds : boundSets)
            for (const std::size_t from : { 0u, 1u, 5u, 149u, 151u, 200u, 203u }) {
                std::size_t expected = from;
                while (expected < scores.size() && scores[expected] < bounds[classes[expected]])
                    ++expected;
                EXPECT_EQ(KBVectorMath::firstNotBelow(scores.data(), classes.data(), bounds, from, scores.size()), expected)
                    << KBVectorMath::targetName() << " from " << from << " bound " << bounds[0];
            }
    }
    hwy::SetSupportedTargetsForTest(0);
}

// A value array of several MiB lies in its own huge-page-advised block: the vectors survive the
// array's growth from the ordinary heap into such blocks, a copy and an assignment, and the
// copies rank alike.
TEST(DenseRanking, ALargeCacheKeepsItsVectorsThroughGrowthAndCopies)
{
    constexpr std::size_t dimension = 768;
    constexpr std::size_t count = 2500;   // 7.3 MiB of floats
    auto value = [](std::size_t row, std::size_t i) { return float(int((row * 31 + i * 7) % 101) - 50) / 25.0f; };
    KBEmbeddingCache cache;
    std::vector<float> v(dimension);
    for (std::size_t r = 0; r < count; ++r) {
        for (std::size_t i = 0; i < dimension; ++i)
            v[i] = value(r, i);
        ASSERT_TRUE(cache.append(qint64(r + 1), QStringLiteral("P"), QStringLiteral("D"), qint64(r), KBSearchPriority::normal, v));
    }
    KBEmbeddingCache copy(cache);
    KBEmbeddingCache assigned;
    assigned.append(1, QStringLiteral("P"), QStringLiteral("D"), 0, KBSearchPriority::normal, std::vector<float> { 1.0f });
    assigned = copy;
    for (const KBEmbeddingCache* c : { &cache, &copy, &assigned }) {
        ASSERT_EQ(c->size(), count);
        bool equal = true;
        for (std::size_t r = 0; r < count; ++r)
            for (std::size_t i = 0; i < dimension; ++i)
                equal = equal && c->vector(r)[i] == value(r, i);
        EXPECT_TRUE(equal);
    }
    std::vector<float> query(dimension);
    for (std::size_t i = 0; i < dimension; ++i)
        query[i] = value(7, i);
    const std::array<double, 4> factors { 0.8, 1.0, 1.5, 2.0 };
    DenseRanking a = DenseRanking::score(cache, query, {}, factors, 50);
    DenseRanking b = DenseRanking::score(assigned, query, {}, factors, 50);
    const std::vector<std::uint32_t> expected = referenceOrder(cache, query, {}, factors);
    for (std::size_t p = 0; p < 50; ++p) {
        EXPECT_EQ(a.at(p), expected[p]);
        EXPECT_EQ(b.at(p), expected[p]);
    }
}
