#include "knowledge/KBVectorMath.h"

#include <cstring>

// The helpers below pass vector values only between inlined internal functions, so the ABI note
// about AVX arguments does not concern any caller.
#pragma GCC diagnostic ignored "-Wpsabi"

// GCC's vector extensions: eight floats in one register (AVX), or two SSE registers on the
// baseline. target_clones builds an x86-64-v3 (AVX2, FMA) and a baseline copy and picks one when
// the program loads.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
#define QM_VECTOR_CLONES __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define QM_VECTOR_CLONES
#endif

namespace {
typedef float v8f __attribute__((vector_size(32)));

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
} // namespace

namespace KBVectorMath {

QM_VECTOR_CLONES
float dot(const float* a, const float* b, std::size_t n)
{
    v8f s0 = {}, s1 = {}, s2 = {}, s3 = {};
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        s0 += load8(a + i) * load8(b + i);
        s1 += load8(a + i + 8) * load8(b + i + 8);
        s2 += load8(a + i + 16) * load8(b + i + 16);
        s3 += load8(a + i + 24) * load8(b + i + 24);
    }
    for (; i + 8 <= n; i += 8)
        s0 += load8(a + i) * load8(b + i);
    float sum = horizontal((s0 + s1) + (s2 + s3));
    for (; i < n; ++i)
        sum += a[i] * b[i];
    return sum;
}

float sumOfSquares(const float* a, std::size_t n) { return dot(a, a, n); }

QM_VECTOR_CLONES
void dotRows(const float* query, const float* rows, std::size_t dimension, std::size_t rowCount, float* out)
{
    for (std::size_t r = 0; r < rowCount; ++r) {
        const float* b = rows + r * dimension;
        v8f s0 = {}, s1 = {}, s2 = {}, s3 = {};
        std::size_t i = 0;
        for (; i + 32 <= dimension; i += 32) {
            s0 += load8(query + i) * load8(b + i);
            s1 += load8(query + i + 8) * load8(b + i + 8);
            s2 += load8(query + i + 16) * load8(b + i + 16);
            s3 += load8(query + i + 24) * load8(b + i + 24);
        }
        for (; i + 8 <= dimension; i += 8)
            s0 += load8(query + i) * load8(b + i);
        float sum = horizontal((s0 + s1) + (s2 + s3));
        for (; i < dimension; ++i)
            sum += query[i] * b[i];
        out[r] = sum;
    }
}

} // namespace KBVectorMath
