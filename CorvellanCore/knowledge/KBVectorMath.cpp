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

inline v16f load16(const float* p)
{
    v16f v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline v8f load8(const float* p)
{
    v8f v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline float horizontal(v8f v)
{
    return ((v[0] + v[4]) + (v[1] + v[5])) + ((v[2] + v[6]) + (v[3] + v[7]));
}

inline float horizontal(v16f v)
{
    const v8f low = { v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7] };
    const v8f high = { v[8], v[9], v[10], v[11], v[12], v[13], v[14], v[15] };
    return horizontal(low + high);
}

// The dot products of one query with four rows in one pass over the query: the query's values
// are loaded once for all four, and eight independent sums keep the multipliers busy.
inline void dotFour(const float* query, const float* rows, std::size_t dimension, float* out)
{
    const float* r0 = rows;
    const float* r1 = rows + dimension;
    const float* r2 = rows + 2 * dimension;
    const float* r3 = rows + 3 * dimension;
    v16f a0 = {}, a1 = {}, a2 = {}, a3 = {}, b0 = {}, b1 = {}, b2 = {}, b3 = {};
    std::size_t i = 0;
    for (; i + 32 <= dimension; i += 32) {
        const v16f q0 = load16(query + i);
        const v16f q1 = load16(query + i + 16);
        a0 += q0 * load16(r0 + i);
        a1 += q0 * load16(r1 + i);
        a2 += q0 * load16(r2 + i);
        a3 += q0 * load16(r3 + i);
        b0 += q1 * load16(r0 + i + 16);
        b1 += q1 * load16(r1 + i + 16);
        b2 += q1 * load16(r2 + i + 16);
        b3 += q1 * load16(r3 + i + 16);
    }
    for (; i + 16 <= dimension; i += 16) {
        const v16f q0 = load16(query + i);
        a0 += q0 * load16(r0 + i);
        a1 += q0 * load16(r1 + i);
        a2 += q0 * load16(r2 + i);
        a3 += q0 * load16(r3 + i);
    }
    float s0 = horizontal(a0 + b0), s1 = horizontal(a1 + b1), s2 = horizontal(a2 + b2), s3 = horizontal(a3 + b3);
    for (; i < dimension; ++i) {
        s0 += query[i] * r0[i];
        s1 += query[i] * r1[i];
        s2 += query[i] * r2[i];
        s3 += query[i] * r3[i];
    }
    out[0] = s0;
    out[1] = s1;
    out[2] = s2;
    out[3] = s3;
}

inline float dotOne(const float* a, const float* b, std::size_t n)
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
    for (; r + 4 <= rowCount; r += 4)
        dotFour(query, rows + r * dimension, dimension, out + r);
    for (; r < rowCount; ++r)
        out[r] = dotOne(query, rows + r * dimension, dimension);
}

} // namespace KBVectorMath
