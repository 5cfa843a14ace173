/*
 * Checks cached attention against itself: a step of several queries computed in one call must
 * agree with the same queries computed one call at a time, within a small tolerance. The same step
 * on pools of other sizes must then give identical bits. Each case fills a fresh cache with random
 * keys and values, history first and then the step, before any attention runs. The test at the end
 * repeats all cases for each instruction set Highway reports for this machine.
 */
#include "runtime/KVCache.h"
#include "runtime/ThreadPool.h"
#include "runtime/TransformerBlocks.h"

#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

using namespace qrt;

namespace {

struct AttentionCase {
    const char* name;
    int heads, kvHeads, headDim;
    int window;         // 0: every earlier position
    float softcap;      // 0: none
    KVCacheType type;
    int64_t history;    // positions already in the cache before the step
    int64_t T;          // queries of the step
    int64_t blockFrom = 0, blockTo = 0; // queries [from, to) of the step see the whole block
};

// Group sizes 1 to 7, head sizes that are no multiple of the panel width, windows shorter than
// the step, a ring that has wrapped (more positions than it holds), soft-capped scores, both
// cache types, queries inside a block of tokens that see the block's later keys.
const AttentionCase kCases[] = {
    { "gemma_like_f32", 4, 1, 32, 0, 0.0f, KVCacheType::F32, 0, 13 },
    { "window_softcap_f16", 4, 2, 64, 5, 50.0f, KVCacheType::F16, 3, 9 },
    { "odd_head_size", 7, 1, 72, 0, 0.0f, KVCacheType::F16, 11, 6 },
    { "wrapped_ring", 8, 8, 128, 40, 0.0f, KVCacheType::F16, 300, 37 },
    { "group_of_seven", 28, 4, 128, 0, 0.0f, KVCacheType::F32, 0, 70 },
    { "two_queries", 2, 1, 256, 512, 30.0f, KVCacheType::F16, 600, 2 },
    { "block_of_tokens", 8, 2, 64, 0, 0.0f, KVCacheType::F16, 5, 20, 3, 12 },
    { "block_in_window", 4, 1, 32, 6, 0.0f, KVCacheType::F32, 9, 15, 0, 4 },
};

std::vector<float> randomRows(int64_t n, std::mt19937& rng, float sd)
{
    std::normal_distribution<float> v(0.0f, sd);
    std::vector<float> x(static_cast<size_t>(n));
    for (float& e : x)
        e = v(rng);
    return x;
}

void checkAgainstQueryByQuery()
{
    for (const AttentionCase& c : kCases) {
        // Seeded from the case alone, so each instruction set gets the same data and a failure can
        // be repeated.
        std::mt19937 rng(uint32_t(c.heads * 100 + c.headDim + c.history));
        // Heads share key/value heads in groups: 28 heads over 4 of size 128 give query rows of
        // 3584 floats but key rows of 512.
        const int64_t kvDim = int64_t(c.kvHeads) * c.headDim, qDim = int64_t(c.heads) * c.headDim;
        KVCache cache({ { c.kvHeads, c.headDim, c.window } }, c.type, c.T);
        const int64_t total = c.history + c.T;
        const std::vector<float> keys = randomRows(total * kvDim, rng, 1.0f), values = randomRows(total * kvDim, rng, 1.0f);
        for (int64_t p = 0; p < c.history; ++p)
            cache.store(0, p, keys.data() + p * kvDim, values.data() + p * kvDim);
        cache.advance(c.history);
        // The whole step is stored before attention runs, so a query's later keys are already in
        // the cache and the result depends on them being masked out.
        for (int64_t p = c.history; p < total; ++p)
            cache.store(0, p, keys.data() + p * kvDim, values.data() + p * kvDim);
        const std::vector<float> q = randomRows(c.T * qDim, rng, 0.5f);
        const float scale = 1.0f / std::sqrt(float(c.headDim));
        const std::optional<float> softcap = c.softcap > 0 ? std::optional<float>(c.softcap) : std::nullopt;
        // Absolute position of the last key each query sees. In "block_of_tokens" (history 5,
        // block 3 to 12), query 2 stops at 7, queries 3 to 11 all see up to 16, and query 12 sees
        // up to 17.
        std::vector<int64_t> last(size_t(c.T));
        for (int64_t t = 0; t < c.T; ++t)
            last[size_t(t)] = c.history + (t >= c.blockFrom && t < c.blockTo ? c.blockTo - 1 : t);
        const int64_t* lastKey = c.blockTo > c.blockFrom ? last.data() : nullptr;

        ThreadPool pool(4);
        // NAN marks outputs that are never written.
        std::vector<float> step(size_t(c.T * qDim), NAN), single(size_t(c.T * qDim), NAN);
        attendCached(q.data(), c.T, c.heads, c.kvHeads, c.headDim, scale, softcap, 0, c.history, cache, step.data(), pool, lastKey);
        for (int64_t t = 0; t < c.T; ++t)
            attendCached(q.data() + t * qDim, 1, c.heads, c.kvHeads, c.headDim, scale, softcap, 0, c.history + t, cache,
                         single.data() + t * qDim, pool, lastKey ? lastKey + t : nullptr);
        double worst = 0;
        // std::max would drop a NaN given as its second argument, so a non-finite output counts as
        // an infinite difference.
        for (size_t i = 0; i < step.size(); ++i)
            worst = std::max(worst, std::isfinite(step[i]) ? std::fabs(double(step[i]) - double(single[i])) : INFINITY);
        EXPECT_LT(worst, 2e-5) << c.name;

        // Compared by bytes with the four-thread result, without tolerance: how the work is split
        // must not change the arithmetic.
        for (int threads : { 1, 3 }) {
            ThreadPool other(threads);
            std::vector<float> again(step.size(), NAN);
            attendCached(q.data(), c.T, c.heads, c.kvHeads, c.headDim, scale, softcap, 0, c.history, cache, again.data(), other, lastKey);
            EXPECT_EQ(0, std::memcmp(again.data(), step.data(), step.size() * sizeof(float))) << c.name << " with " << threads << " threads";
        }
    }
}

} // namespace

TEST(AttendCached, PromptStepsMatchQueryByQueryAttentionAndDoNotDependOnTheThreadCount)
{
    for (const int64_t target : hwy::SupportedAndGeneratedTargets()) {
        hwy::SetSupportedTargetsForTest(target);
        SCOPED_TRACE(hwy::TargetName(target));
        checkAgainstQueryByQuery();
    }
    // Zero lifts the override, so later tests in this process choose their target normally again.
    hwy::SetSupportedTargetsForTest(0);
}
