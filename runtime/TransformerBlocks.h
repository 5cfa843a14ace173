#pragma once

// The building blocks of decoder-only transformers, shared by every architecture of the runtime
// (and by the text stacks of the vision-language models): RMS normalization with plain or
// (1 + w) weights, rotary position embeddings with their frequency scalings, grouped-query
// attention with optional query/key norms, biases, sliding windows and logit soft-capping, and
// gated MLPs.

#include "runtime/Kernels.h"
#include "runtime/KVCache.h"
#include "runtime/ModelConfig.h"

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace qrt {

class ThreadPool;
class WeightStore;

// Rows of n elements per task when elementwise work over the rows of a prompt step is split
// among the pool's threads.
int64_t elementwiseRows(int64_t n);
// y[rows][n] += x[rows][n], the rows split among the pool's threads.
void addRows(float* y, const float* x, int64_t rows, int64_t n, ThreadPool& pool);

// RMSNorm weights, stored ready to multiply (the Gemma form's 1 + w already added).
struct RmsNorm {
    std::vector<float> weight;
    float eps = 1e-6f;

    static RmsNorm load(const WeightStore& store, const QString& name, int64_t size, float eps, bool plusOne);
    // Normalizes `rows` vectors of weight.size() elements; in and out may be the same. With a
    // pool, the rows of a prompt step are split among its threads.
    void apply(const float* in, float* out, int64_t rows, ThreadPool* pool = nullptr) const;
};

// Rotary position embedding over the first `dims` elements of each head. The default form
// rotates element i with element i + dims/2; the traditional form rotates adjacent pairs.
class Rope {
public:
    Rope() = default;
    Rope(int dims, double base, const RopeScaling& scaling, bool traditional = false);

    int dims() const { return m_dims; }
    // The cosines and sines of one position: out[0..dims/2) cos, out[dims/2..dims) sin.
    void angles(int64_t position, float* out) const;
    // Rotates `heads` consecutive vectors of headDim elements with the angles of one position.
    void apply(float* x, int heads, int headDim, const float* cosSin) const;

private:
    int m_dims = 0;
    bool m_traditional = false;
    std::vector<double> m_invFreq;
};

struct AttentionSettings {
    int heads = 0;
    int kvHeads = 0;
    int headDim = 0;
    float scale = 1.0f;
    std::optional<float> logitSoftcap;
};

struct AttentionWeights {
    MatrixRef q, k, v, o;
    std::vector<float> qBias, kBias, vBias;
    std::optional<RmsNorm> qNorm, kNorm; // per head, over headDim
};

// Scratch memory of the blocks, reused between calls.
struct BlockScratch {
    std::vector<float> q, k, v, context, gate, up, angles;

    // n counters, all zero, for the parts of a decoding step's jobs that wait on rows of
    // products computed on other threads.
    std::atomic<int64_t>* counters(size_t n);

private:
    std::unique_ptr<std::atomic<int64_t>[]> m_counters;
    size_t m_counterCount = 0;
};

// Self-attention of `T` tokens at the cache's next positions (cache.length() ...): projects the
// normalized input x[T][hidden], stores keys and values of layer `layer`, attends causally (within
// the layer's window) and writes the output projection to out[T][hidden]. The rotary angles come
// from the tokens' positions in the cache, or, for models with several position axes, from
// cosSinRows ([T][rope.dims()] in the layout of Rope::angles).
void selfAttention(const AttentionWeights& w, const AttentionSettings& s, const Rope& rope, int layer, const float* x, int64_t T,
                   KVCache& cache, float* out, BlockScratch& scratch, ThreadPool& pool, const float* cosSinRows = nullptr);

// Attention of T queries q[T][heads][headDim] at positions p0... over the keys and values that
// layer `layer` of the cache holds up to each query's position (within the layer's window);
// context[T][heads * headDim]. Heads share key-value heads in groups. lastKey, when given, holds
// per query the last key position it sees instead of its own (a query inside a block that sees
// the whole block); those keys must be in the cache already.
void attendCached(const float* q, int64_t T, int heads, int kvHeads, int headDim, float scale, std::optional<float> logitSoftcap,
                  int layer, int64_t p0, const KVCache& cache, float* context, ThreadPool& pool, const int64_t* lastKey = nullptr);

// A matrix of floats in memory ([rows][cols], row-major) for the dense products.
MatrixRef denseF32(const float* data, int64_t rows, int64_t cols);

// Attention of each of L queries over all L keys of one head (vision towers: every patch sees
// every patch), through the dense matrix products: q[L][hd], k[L][hd], vt[hd][L] (the values
// transposed); the context of query t goes to ctx + t * ctxStride.
void denseAttention(const float* q, const float* k, const float* vt, int64_t L, int64_t hd, float scale, float* ctx, int64_t ctxStride,
                    ThreadPool& pool);

struct GatedMlpWeights {
    MatrixRef gate, up, down;
    Activation activation = Activation::Silu;
};

// down(act(gate(x)) * up(x)) for x[T][hidden].
void gatedMlp(const GatedMlpWeights& w, const float* x, int64_t T, float* out, BlockScratch& scratch, ThreadPool& pool);

} // namespace qrt
