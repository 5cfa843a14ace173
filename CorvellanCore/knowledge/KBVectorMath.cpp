#include "knowledge/KBVectorMath.h"

#include <cstring>

// Products and sums may fuse into one rounding (FMA) where the processor has it; the results
// then differ from a plain loop only in the last bits, as the reordered sums already do.
#pragma GCC optimize("fp-contract=fast")
// The helpers below pass vector values only between inlined internal functions, so the ABI note
// about AVX arguments does not concern any caller.
#pragma GCC diagnostic ignored "-Wpsabi"

// GCC's vector extensions: sixteen floats per value, one register with AVX-512, two with AVX,
// four SSE registers on the baseline. target_clones builds an x86-64-v4 (AVX-512), an x86-64-v3
// (AVX2, FMA) and a baseline copy and picks one when the program loads.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
#define QM_VECTOR_CLONES __attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")))
#else
#define QM_VECTOR_CLONES
#endif

namespace {
typedef float v16f __attribute__((vector_size(64)));
typedef float v8f __attribute__((vector_size(32)));

// Every helper is inlined into each clone: a helper compiled on its own would get the baseline
// instruction set whatever clone calls it.
#define QM_INLINE inline __attribute__((always_inline))

QM_INLINE v16f load16(const float* p)
{
    v16f v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

QM_INLINE v8f load8(const float* p)
{
    v8f v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

QM_INLINE float horizontal(v8f v)
{
    return ((v[0] + v[4]) + (v[1] + v[5])) + ((v[2] + v[6]) + (v[3] + v[7]));
}

QM_INLINE float horizontal(v16f v)
{
    const v8f low = { v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7] };
    const v8f high = { v[8], v[9], v[10], v[11], v[12], v[13], v[14], v[15] };
    return horizontal(low + high);
}

// The dot products of one query with R consecutive rows in one pass over the query: each query
// value is loaded once for all R rows, and 2 R independent sums keep the multipliers busy while
// R streams of rows are read at once. With Prefetch the same places of the next R rows are
// requested ahead, so that the memory keeps delivering while this block is summed.
template <int R, bool Prefetch>
QM_INLINE void dotBlock(const float* query, const float* rows, std::size_t dimension, float* out)
{
    v16f a[R] = {}, b[R] = {};
    std::size_t i = 0;
    for (; i + 32 <= dimension; i += 32) {
        const v16f q0 = load16(query + i);
        const v16f q1 = load16(query + i + 16);
        for (int r = 0; r < R; ++r) {
            const float* row = rows + std::size_t(r) * dimension + i;
            if constexpr (Prefetch) {
                __builtin_prefetch(row + std::size_t(R) * dimension);
                __builtin_prefetch(row + std::size_t(R) * dimension + 16);
            }
            a[r] += q0 * load16(row);
            b[r] += q1 * load16(row + 16);
        }
    }
    for (; i + 16 <= dimension; i += 16) {
        const v16f q0 = load16(query + i);
        for (int r = 0; r < R; ++r)
            a[r] += q0 * load16(rows + std::size_t(r) * dimension + i);
    }
    for (int r = 0; r < R; ++r) {
        float sum = horizontal(a[r] + b[r]);
        for (std::size_t j = i; j < dimension; ++j)
            sum += query[j] * rows[std::size_t(r) * dimension + j];
        out[r] = sum;
    }
}

QM_INLINE float dotOne(const float* a, const float* b, std::size_t n)
{
    v16f s0 = {}, s1 = {};
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        s0 += load16(a + i) * load16(b + i);
        s1 += load16(a + i + 16) * load16(b + i + 16);
    }
    for (; i + 16 <= n; i += 16)
        s0 += load16(a + i) * load16(b + i);
    v8f t = {};
    for (; i + 8 <= n; i += 8)
        t += load8(a + i) * load8(b + i);
    float sum = horizontal(s0 + s1) + horizontal(t);
    for (; i < n; ++i)
        sum += a[i] * b[i];
    return sum;
}
} // namespace

namespace KBVectorMath {

QM_VECTOR_CLONES
float dot(const float* a, const float* b, std::size_t n) { return dotOne(a, b, n); }

float sumOfSquares(const float* a, std::size_t n) { return dot(a, a, n); }

QM_VECTOR_CLONES
void dotRows(const float* query, const float* rows, std::size_t dimension, std::size_t rowCount, float* out)
{
    std::size_t r = 0;
    for (; r + 16 <= rowCount; r += 8)
        dotBlock<8, true>(query, rows + r * dimension, dimension, out + r);
    for (; r + 8 <= rowCount; r += 8)
        dotBlock<8, false>(query, rows + r * dimension, dimension, out + r);
    for (; r + 4 <= rowCount; r += 4)
        dotBlock<4, false>(query, rows + r * dimension, dimension, out + r);
    for (; r < rowCount; ++r)
        out[r] = dotOne(query, rows + r * dimension, dimension);
}

} // namespace KBVectorMath
