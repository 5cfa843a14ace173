#include "runtime/TransformerBlocks.h"

#include "runtime/RuntimeError.h"
#include "runtime/ThreadPool.h"
#include "runtime/WeightStore.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qrt {

// Rows of n elements per task of elementwise work (norms, activations, residual sums): about
// 16,384 elements, so the hand-over costs little beside the work.
int64_t elementwiseRows(int64_t n)
{
    return std::max<int64_t>(1, (int64_t(1) << 14) / std::max<int64_t>(1, n));
}

void addRows(float* y, const float* x, int64_t rows, int64_t n, ThreadPool& pool)
{
    pool.parallelRanges(rows, elementwiseRows(n), [&](int64_t r0, int64_t r1) { Kernels::add(y + r0 * n, x + r0 * n, (r1 - r0) * n); });
}

std::atomic<int64_t>* BlockScratch::counters(size_t n)
{
    if (n > m_counterCount) {
        m_counters = std::make_unique<std::atomic<int64_t>[]>(n);
        m_counterCount = n;
    }
    for (size_t i = 0; i < n; ++i)
        m_counters[i].store(0, std::memory_order_relaxed);
    return m_counters.get();
}

RmsNorm RmsNorm::load(const WeightStore& store, const QString& name, int64_t size, float eps, bool plusOne)
{
    RmsNorm n;
    n.weight = store.vector(name, size);
    n.eps = eps;
    if (plusOne)
        for (float& w : n.weight)
            w += 1.0f;
    return n;
}

void RmsNorm::apply(const float* in, float* out, int64_t rows, ThreadPool* pool) const
{
    const int64_t n = int64_t(weight.size());
    const auto run = [&](int64_t r0, int64_t r1) {
        for (int64_t r = r0; r < r1; ++r)
            Kernels::rmsNorm(in + r * n, weight.data(), out + r * n, n, eps);
    };
    if (pool && rows > 1)
        pool->parallelRanges(rows, elementwiseRows(n), run);
    else
        run(0, rows);
}

Rope::Rope(int dims, double base, const RopeScaling& scaling, bool traditional) : m_dims(dims), m_traditional(traditional)
{
    const int half = dims / 2;
    m_invFreq.resize(size_t(half));
    for (int i = 0; i < half; ++i) {
        double f = 1.0 / std::pow(base, double(2 * i) / double(dims));
        switch (scaling.kind) {
        case RopeKind::Default: break;
        case RopeKind::Linear: f /= scaling.factor; break;
        case RopeKind::Llama3: {
            const double lowWavelen = scaling.originalMaxPositions / scaling.lowFreqFactor;
            const double highWavelen = scaling.originalMaxPositions / scaling.highFreqFactor;
            const double wavelen = 2 * M_PI / f;
            if (wavelen > lowWavelen) {
                f /= scaling.factor;
            } else if (wavelen >= highWavelen) {
                const double smooth = (scaling.originalMaxPositions / wavelen - scaling.lowFreqFactor)
                    / (scaling.highFreqFactor - scaling.lowFreqFactor);
                f = (1 - smooth) * f / scaling.factor + smooth * f;
            }
            break;
        }
        }
        m_invFreq[size_t(i)] = f;
    }
}

void Rope::angles(int64_t position, float* out) const
{
    const int half = m_dims / 2;
    for (int i = 0; i < half; ++i) {
        const double a = double(position) * m_invFreq[size_t(i)];
        out[i] = float(std::cos(a));
        out[half + i] = float(std::sin(a));
    }
}

void Rope::apply(float* x, int heads, int headDim, const float* cs) const
{
    const int half = m_dims / 2;
    for (int h = 0; h < heads; ++h) {
        float* v = x + int64_t(h) * headDim;
        for (int i = 0; i < half; ++i) {
            const float c = cs[i], s = cs[half + i];
            float& a = m_traditional ? v[2 * i] : v[i];
            float& b = m_traditional ? v[2 * i + 1] : v[i + half];
            const float x1 = a, x2 = b;
            a = x1 * c - x2 * s;
            b = x2 * c + x1 * s;
        }
    }
}

namespace {

void addBias(float* y, const std::vector<float>& bias, int64_t T)
{
    if (bias.empty())
        return;
    const int64_t n = int64_t(bias.size());
    for (int64_t t = 0; t < T; ++t)
        Kernels::add(y + t * n, bias.data(), n);
}

void attendOne(const float* qs, int64_t t, int h, int heads, int kvHeads, int headDim, float scale, std::optional<float> logitSoftcap,
               int layer, int64_t p0, const KVCache& cache, float* context, const int64_t* lastKey);

// Self-attention of one token in two parallel jobs, with no work between them on the calling
// thread: the first computes the keys, values and queries, and whatever waits on their rows runs
// on the thread that finishes the last of them: the keys' bias, norm and rotation and their store
// into the cache once the keys and values are complete, and a query head's bias, norm, rotation
// and attention once its rows and the keys are. Keys and values come first in the job, so the
// heads rarely wait for them. The second job is the output projection. Each step is the one of
// the general path on the same elements, so the results have the same bits.
void attendOneToken(const AttentionWeights& w, const AttentionSettings& s, const Rope& rope, int layer, const float* x, KVCache& cache,
                    float* out, BlockScratch& scratch, ThreadPool& pool, const float* cosSin)
{
    const int64_t hd = s.headDim;
    const int64_t kvDim = int64_t(s.kvHeads) * hd;
    const int64_t p0 = cache.length();
    if (!cosSin) {
        scratch.angles.resize(size_t(rope.dims()));
        rope.angles(p0, scratch.angles.data());
        cosSin = scratch.angles.data();
    }
    cache.reserve(layer, p0);
    float* q = scratch.q.data();
    float* k = scratch.k.data();
    float* v = scratch.v.data();
    // left[0]: rows of keys and values still to come; left[1 + h]: rows of query head h still to
    // come, plus one for the keys and values.
    std::atomic<int64_t>* left = scratch.counters(size_t(s.heads) + 1);
    left[0].store(2 * kvDim, std::memory_order_relaxed);
    for (int h = 0; h < s.heads; ++h)
        left[1 + h].store(hd + 1, std::memory_order_relaxed);
    const auto attendHead = [&](int h) {
        float* qh = q + int64_t(h) * hd;
        if (!w.qBias.empty())
            Kernels::add(qh, w.qBias.data() + int64_t(h) * hd, hd);
        if (w.qNorm)
            w.qNorm->apply(qh, qh, 1);
        rope.apply(qh, 1, s.headDim, cosSin);
        attendOne(q, 0, h, s.heads, s.kvHeads, s.headDim, s.scale, s.logitSoftcap, layer, p0, cache, scratch.context.data(), nullptr);
    };
    const auto release = [&](int h, int64_t rows) {
        if (left[1 + h].fetch_sub(rows, std::memory_order_acq_rel) == rows)
            attendHead(h);
    };
    const Product products[3] = { { &w.k, k }, { &w.v, v }, { &w.q, q } };
    Kernels::multiplyRow(products, 3, x, pool, [&](int product, int64_t r0, int64_t r1) {
        if (product < 2) {
            if (left[0].fetch_sub(r1 - r0, std::memory_order_acq_rel) != r1 - r0)
                return;
            addBias(k, w.kBias, 1);
            addBias(v, w.vBias, 1);
            if (w.kNorm)
                w.kNorm->apply(k, k, s.kvHeads);
            rope.apply(k, s.kvHeads, s.headDim, cosSin);
            cache.store(layer, p0, k, v);
            for (int h = 0; h < s.heads; ++h)
                release(h, 1);
            return;
        }
        for (int64_t h = r0 / hd; h < s.heads && h * hd < r1; ++h)
            release(int(h), std::min(r1, (h + 1) * hd) - std::max(r0, h * hd));
    });
    Kernels::multiply(w.o, scratch.context.data(), 1, out, pool);
}

} // namespace

void selfAttention(const AttentionWeights& w, const AttentionSettings& s, const Rope& rope, int layer, const float* x, int64_t T,
                   KVCache& cache, float* out, BlockScratch& scratch, ThreadPool& pool, const float* cosSinRows)
{
    const int64_t hd = s.headDim;
    const int64_t qDim = int64_t(s.heads) * hd, kvDim = int64_t(s.kvHeads) * hd;
    scratch.q.resize(size_t(T * qDim));
    scratch.k.resize(size_t(T * kvDim));
    scratch.v.resize(size_t(T * kvDim));
    scratch.context.resize(size_t(T * qDim));
    if (T == 1)
        return attendOneToken(w, s, rope, layer, x, cache, out, scratch, pool, cosSinRows);
    const Product qkv[3] = { { &w.q, scratch.q.data() }, { &w.k, scratch.k.data() }, { &w.v, scratch.v.data() } };
    Kernels::multiply(qkv, 3, x, T, pool);
    addBias(scratch.q.data(), w.qBias, T);
    addBias(scratch.k.data(), w.kBias, T);
    addBias(scratch.v.data(), w.vBias, T);
    if (w.qNorm)
        w.qNorm->apply(scratch.q.data(), scratch.q.data(), T * s.heads, &pool);
    if (w.kNorm)
        w.kNorm->apply(scratch.k.data(), scratch.k.data(), T * s.kvHeads, &pool);
    const int64_t p0 = cache.length();
    pool.parallelRanges(T, elementwiseRows(qDim + kvDim), [&](int64_t t0, int64_t t1) {
        thread_local std::vector<float> angles;
        angles.resize(size_t(rope.dims()));
        for (int64_t t = t0; t < t1; ++t) {
            const float* cs = cosSinRows ? cosSinRows + t * rope.dims() : angles.data();
            if (!cosSinRows)
                rope.angles(p0 + t, angles.data());
            rope.apply(scratch.q.data() + t * qDim, s.heads, s.headDim, cs);
            rope.apply(scratch.k.data() + t * kvDim, s.kvHeads, s.headDim, cs);
        }
    });
    for (int64_t t = 0; t < T; ++t)
        cache.store(layer, p0 + t, scratch.k.data() + t * kvDim, scratch.v.data() + t * kvDim);
    attendCached(scratch.q.data(), T, s.heads, s.kvHeads, s.headDim, s.scale, s.logitSoftcap, layer, p0, cache, scratch.context.data(), pool);
    Kernels::multiply(w.o, scratch.context.data(), T, out, pool);
}

namespace {

// The attention of query head h of token t (at position p0 + t) over the keys and values it
// sees: the scores are dot products with each visible key, the context the sum of the values
// they weigh.
void attendOne(const float* qs, int64_t t, int h, int heads, int kvHeads, int headDim, float scale, std::optional<float> logitSoftcap,
               int layer, int64_t p0, const KVCache& cache, float* context, const int64_t* lastKey)
{
    const int64_t hd = headDim, qDim = int64_t(heads) * hd;
    const int kvh = h / (heads / kvHeads);
    const bool half = cache.type() == KVCacheType::F16;
    const int64_t pos = p0 + t;
    const int64_t lo = cache.firstVisible(layer, pos);
    const int64_t hi = lastKey ? std::max(pos, lastKey[t]) : pos;
    const int64_t n = hi - lo + 1;
    thread_local std::vector<float> scores;
    scores.resize(size_t(n));
    const float* q = qs + t * qDim + h * hd;
    for (int64_t j = 0; j < n; ++j) {
        const void* k = cache.key(layer, kvh, lo + j);
        scores[size_t(j)] = (half ? Kernels::dotF16(q, static_cast<const uint16_t*>(k), hd) : Kernels::dot(q, static_cast<const float*>(k), hd)) * scale;
    }
    if (logitSoftcap)
        Kernels::softcap(scores.data(), *logitSoftcap, n);
    Kernels::softmax(scores.data(), n);
    float* ctx = context + t * qDim + h * hd;
    std::fill(ctx, ctx + hd, 0.0f);
    for (int64_t j = 0; j < n; ++j) {
        const void* v = cache.value(layer, kvh, lo + j);
        if (half)
            Kernels::axpyF16(ctx, scores[size_t(j)], static_cast<const uint16_t*>(v), hd);
        else
            Kernels::axpy(ctx, scores[size_t(j)], static_cast<const float*>(v), hd);
    }
}

// One query and one head per task. Reads the keys and values once per query head, which is all
// a decoding step has.
void attendEachQuery(const float* qs, int64_t T, int heads, int kvHeads, int headDim, float scale, std::optional<float> logitSoftcap,
                     int layer, int64_t p0, const KVCache& cache, float* context, ThreadPool& pool, const int64_t* lastKey)
{
    pool.parallelFor(T * heads, [&](int64_t task, int) {
        attendOne(qs, task / heads, int(task % heads), heads, kvHeads, headDim, scale, logitSoftcap, layer, p0, cache, context, lastKey);
    });
}

// Rows of one key or value head at positions [from, from + n) of the cache as floats, [n][headDim].
void cachedRows(const KVCache& cache, int layer, int kvh, int64_t from, int64_t n, int headDim, bool values, float* out)
{
    const bool half = cache.type() == KVCacheType::F16;
    for (int64_t j = 0; j < n; ++j) {
        const void* row = values ? cache.value(layer, kvh, from + j) : cache.key(layer, kvh, from + j);
        float* dst = out + j * headDim;
        if (half) {
            Kernels::fromF16(static_cast<const uint16_t*>(row), dst, headDim);
        } else {
            std::memcpy(dst, row, size_t(headDim) * sizeof(float));
        }
    }
}

// The queries of a prompt step in blocks: a task takes one key-value head and a few consecutive
// positions with every query head of its group (about 32 query rows), so each key and value row
// is read once for all of them. Scores and context are small matrix products over chunks of
// keys; a row's keys outside its own range (later positions, outside the window) get no weight.
void attendBlocked(const float* qs, int64_t T, int heads, int kvHeads, int headDim, float scale, std::optional<float> logitSoftcap,
                   int layer, int64_t p0, const KVCache& cache, float* context, ThreadPool& pool, const int64_t* lastKey)
{
    const int64_t hd = headDim, qDim = int64_t(heads) * hd;
    const int group = heads / kvHeads;
    const int64_t perBlock = std::max<int64_t>(1, 32 / group);
    const int64_t blocks = (T + perBlock - 1) / perBlock;
    constexpr int64_t KeyChunk = 128;
    pool.parallelFor(blocks * kvHeads, [&](int64_t task, int) {
        const int kvh = int(task % kvHeads);
        const int64_t t0 = (task / kvHeads) * perBlock, t1 = std::min(T, t0 + perBlock);
        const int64_t rows = (t1 - t0) * group;
        // Keys seen by any row of the block: from the first row's window start to the last key
        // any row sees (its own position, or a later one inside a block of tokens).
        const int64_t kLo = cache.firstVisible(layer, p0 + t0);
        int64_t kHi = p0 + t1 - 1;
        if (lastKey)
            for (int64_t t = t0; t < t1; ++t)
                kHi = std::max(kHi, lastKey[t]);
        const int64_t nk = kHi - kLo + 1;
        thread_local std::vector<float> q, scores, keys, ctx;
        q.resize(size_t(rows * hd));
        scores.resize(size_t(rows * nk));
        keys.resize(size_t(KeyChunk * hd));
        ctx.assign(size_t(rows * hd), 0.0f);
        // Row r = (t - t0) * group + g is query head kvh * group + g at position p0 + t.
        for (int64_t t = t0; t < t1; ++t)
            std::memcpy(q.data() + (t - t0) * group * hd, qs + t * qDim + int64_t(kvh) * group * hd, size_t(group * hd) * sizeof(float));
        // Scores of a chunk come out key by key (keys [n][hd] times the queries turned [hd][rows]),
        // then turn into the rows' scores: the transposed matrices are the small ones.
        thread_local std::vector<float> qt, chunkScores;
        qt.resize(size_t(hd * rows));
        chunkScores.resize(size_t(KeyChunk * rows));
        for (int64_t r = 0; r < rows; ++r)
            for (int64_t d = 0; d < hd; ++d)
                qt[size_t(d * rows + r)] = q[size_t(r * hd + d)];
        for (int64_t c0 = 0; c0 < nk; c0 += KeyChunk) {
            const int64_t n = std::min(KeyChunk, nk - c0);
            cachedRows(cache, layer, kvh, kLo + c0, n, headDim, false, keys.data());
            Kernels::matmul(keys.data(), hd, qt.data(), rows, chunkScores.data(), rows, n, rows, hd, false);
            for (int64_t r = 0; r < rows; ++r)
                for (int64_t j = 0; j < n; ++j)
                    scores[size_t(r * nk + c0 + j)] = chunkScores[size_t(j * rows + r)];
        }
        for (int64_t r = 0; r < rows; ++r) {
            const int64_t t = t0 + r / group, pos = p0 + t;
            const int64_t lo = cache.firstVisible(layer, pos) - kLo, hi = (lastKey ? std::max(pos, lastKey[t]) : pos) - kLo;
            float* row = scores.data() + r * nk;
            Kernels::scale(row + lo, scale, hi - lo + 1);
            if (logitSoftcap)
                Kernels::softcap(row + lo, *logitSoftcap, hi - lo + 1);
            Kernels::softmax(row + lo, hi - lo + 1);
            std::fill(row, row + lo, 0.0f);
            std::fill(row + hi + 1, row + nk, 0.0f);
        }
        for (int64_t c0 = 0; c0 < nk; c0 += KeyChunk) {
            const int64_t n = std::min(KeyChunk, nk - c0);
            cachedRows(cache, layer, kvh, kLo + c0, n, headDim, true, keys.data());
            Kernels::matmul(scores.data() + c0, nk, keys.data(), hd, ctx.data(), hd, rows, hd, n, true);
        }
        for (int64_t t = t0; t < t1; ++t)
            std::memcpy(context + t * qDim + int64_t(kvh) * group * hd, ctx.data() + (t - t0) * group * hd, size_t(group * hd) * sizeof(float));
    });
}

} // namespace

void attendCached(const float* qs, int64_t T, int heads, int kvHeads, int headDim, float scale, std::optional<float> logitSoftcap,
                  int layer, int64_t p0, const KVCache& cache, float* context, ThreadPool& pool, const int64_t* lastKey)
{
    if (T > 1)
        attendBlocked(qs, T, heads, kvHeads, headDim, scale, logitSoftcap, layer, p0, cache, context, pool, lastKey);
    else
        attendEachQuery(qs, T, heads, kvHeads, headDim, scale, logitSoftcap, layer, p0, cache, context, pool, lastKey);
}

MatrixRef denseF32(const float* data, int64_t rows, int64_t cols)
{
    MatrixRef m;
    m.kind = MatrixRef::Kind::Dense;
    m.dataType = DType::F32;
    m.rows = rows;
    m.cols = cols;
    m.data = reinterpret_cast<const uint8_t*>(data);
    return m;
}

void denseAttention(const float* q, const float* k, const float* vt, int64_t L, int64_t hd, float scale, float* ctx, int64_t ctxStride,
                    ThreadPool& pool)
{
    const MatrixRef K = denseF32(k, L, hd), V = denseF32(vt, hd, L);
    constexpr int64_t QueryBlock = 128;
    std::vector<float> scores, part;
    for (int64_t q0 = 0; q0 < L; q0 += QueryBlock) {
        const int64_t B = std::min(QueryBlock, L - q0);
        scores.resize(size_t(B * L));
        part.resize(size_t(B * hd));
        Kernels::multiply(K, q + q0 * hd, B, scores.data(), pool);
        pool.parallelFor(B, [&](int64_t t, int) {
            if (scale != 1.0f)
                Kernels::scale(scores.data() + t * L, scale, L);
            Kernels::softmax(scores.data() + t * L, L);
        });
        Kernels::multiply(V, scores.data(), B, part.data(), pool);
        for (int64_t t = 0; t < B; ++t)
            std::copy(part.data() + t * hd, part.data() + (t + 1) * hd, ctx + (q0 + t) * ctxStride);
    }
}

namespace {

// gate = act(gate) * up over n elements.
void activate(Activation activation, float* gate, const float* up, int64_t n)
{
    switch (activation) {
    case Activation::Silu: Kernels::siluMul(gate, up, n); break;
    case Activation::GeluTanh: Kernels::geluTanhMul(gate, up, n); break;
    case Activation::Gelu:
        for (int64_t i = 0; i < n; ++i)
            gate[i] = 0.5f * gate[i] * (1.0f + std::erf(gate[i] * float(M_SQRT1_2))) * up[i];
        break;
    }
}

} // namespace

void gatedMlp(const GatedMlpWeights& w, const float* x, int64_t T, float* out, BlockScratch& scratch, ThreadPool& pool)
{
    const int64_t inter = w.gate.rows;
    scratch.gate.resize(size_t(T * inter));
    scratch.up.resize(size_t(T * inter));
    float* gate = scratch.gate.data();
    const float* up = scratch.up.data();
    const Product gu[2] = { { &w.gate, gate }, { &w.up, scratch.up.data() } };
    if (T == 1) {
        // One token: the activation runs in the products' job. Rows come in chunks of whole
        // blocks of 64 (a multiple of every vector width, so each element meets the same vector
        // code as in one call over all rows); the second of the two products to finish a block
        // activates it.
        constexpr int64_t Block = 64;
        std::atomic<int64_t>* seen = scratch.counters(size_t((inter + Block - 1) / Block));
        Kernels::multiplyRow(gu, 2, x, pool, [&](int, int64_t r0, int64_t r1) {
            int64_t from = -1;
            for (int64_t b = r0 / Block; b * Block < r1; ++b) {
                const bool both = seen[b].fetch_add(1, std::memory_order_acq_rel) == 1;
                if (both && from < 0)
                    from = b * Block;
                if (!both && from >= 0) {
                    activate(w.activation, gate + from, up + from, b * Block - from);
                    from = -1;
                }
            }
            if (from >= 0)
                activate(w.activation, gate + from, up + from, r1 - from);
        }, Block);
    } else {
        Kernels::multiply(gu, 2, x, T, pool);
        pool.parallelRanges(T, elementwiseRows(inter), [&](int64_t t0, int64_t t1) {
            activate(w.activation, gate + t0 * inter, up + t0 * inter, (t1 - t0) * inter);
        });
    }
    Kernels::multiply(w.down, gate, T, out, pool);
}

} // namespace qrt
