// The dot-product kernels, compiled once per instruction set by Highway and chosen at run time.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "knowledge/KBVectorMath.cpp"
#include "hwy/foreach_target.h" // IWYU pragma: keep

#include "hwy/highway.h"

#include "knowledge/KBVectorMath.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#ifndef QM_KB_VECTOR_MATH_COMMON
#define QM_KB_VECTOR_MATH_COMMON
namespace KBVectorMath::common {

// The matrix is read as this many sequential streams, each through its own quarter of the rows.
// One sequential stream leaves much of a core's memory bandwidth unused: its prefetcher keeps
// only so many lines in flight. Four far-apart streams read about as fast as the best plain
// read of the same buffer does; eight accumulators (two per row) fit the sixteen AVX2
// registers beside the two query vectors, and AVX-512 has room to spare. Software prefetches
// measured no faster on top of the hardware's for four sequential streams.
constexpr std::size_t Streams = 4;

} // namespace KBVectorMath::common
#endif

HWY_BEFORE_NAMESPACE();
namespace KBVectorMath {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

using D = hn::ScalableTag<float>;
using V = hn::Vec<D>;

// The most floats a vector of any target holds: the room for a zero-padded last vector.
constexpr std::size_t MaxFloats = HWY_MAX_BYTES / sizeof(float);

// The dot products of one query with S rows, row s at row0 + s * stride, its product written to
// out0[s * outStride]. Each query vector is loaded once for all S rows, and each row sums into
// two accumulators of its own; the floats after the last whole vector go in as one zero-padded
// vector (a zero product changes no sum). Every row is summed in this one way whatever S is.
template <std::size_t S>
HWY_INLINE void DotS(const float* HWY_RESTRICT query, const float* HWY_RESTRICT row0, std::size_t stride, std::size_t dimension,
                     float* HWY_RESTRICT out0, std::size_t outStride)
{
    const D d;
    const std::size_t N = hn::Lanes(d);
    // The loops over the S rows are unrolled so that the accumulators stay in registers.
    V a[S], b[S];
#pragma GCC unroll 16
    for (std::size_t s = 0; s < S; ++s)
        a[s] = b[s] = hn::Zero(d);
    std::size_t i = 0;
    for (; i + 2 * N <= dimension; i += 2 * N) {
        const V q0 = hn::LoadU(d, query + i);
        const V q1 = hn::LoadU(d, query + i + N);
#pragma GCC unroll 16
        for (std::size_t s = 0; s < S; ++s) {
            const float* row = row0 + s * stride + i;
            a[s] = hn::MulAdd(hn::LoadU(d, row), q0, a[s]);
            b[s] = hn::MulAdd(hn::LoadU(d, row + N), q1, b[s]);
        }
    }
    if (i + N <= dimension) {
        const V q0 = hn::LoadU(d, query + i);
#pragma GCC unroll 16
        for (std::size_t s = 0; s < S; ++s)
            a[s] = hn::MulAdd(hn::LoadU(d, row0 + s * stride + i), q0, a[s]);
        i += N;
    }
    if (i < dimension) {
        const std::size_t left = dimension - i;
        HWY_ALIGN float padded[MaxFloats] = {};
        std::memcpy(padded, query + i, left * sizeof(float));
        const V q0 = hn::Load(d, padded);
#pragma GCC unroll 16
        for (std::size_t s = 0; s < S; ++s) {
            std::memcpy(padded, row0 + s * stride + i, left * sizeof(float));
            b[s] = hn::MulAdd(hn::Load(d, padded), q0, b[s]);
        }
    }
#pragma GCC unroll 16
    for (std::size_t s = 0; s < S; ++s)
        out0[s * outStride] = hn::GetLane(hn::SumOfLanes(d, hn::Add(a[s], b[s])));
}

float Dot(const float* a, const float* b, std::size_t count)
{
    float out = 0.0f;
    DotS<1>(a, b, 0, count, &out, 0);
    return out;
}

// Stream s covers rows [s * per, (s + 1) * per); the rows after the last whole quarter follow
// one at a time.
void DotRows(const float* query, const float* rows, std::size_t dimension, std::size_t rowCount, float* out)
{
    const std::size_t per = rowCount / common::Streams;
    for (std::size_t j = 0; j < per; ++j)
        DotS<common::Streams>(query, rows + j * dimension, per * dimension, dimension, out + j, per);
    for (std::size_t r = common::Streams * per; r < rowCount; ++r)
        DotS<1>(query, rows + r * dimension, 0, dimension, out + r, 0);
}

// One whole vector of scores at a time: the bound of each lane chosen by its class with three
// selections, so the vector width does not matter (a table lookup needs four lanes).
std::size_t FirstNotBelow(const float* scores, const std::uint8_t* classes, const float* bounds, std::size_t from, std::size_t to)
{
    const D d;
    const hn::RebindToUnsigned<D> du;
    const hn::Rebind<std::uint8_t, D> d8;
    const std::size_t N = hn::Lanes(d);
    const V b0 = hn::Set(d, bounds[0]), b1 = hn::Set(d, bounds[1]), b2 = hn::Set(d, bounds[2]), b3 = hn::Set(d, bounds[3]);
    const auto one = hn::Set(du, 1u), two = hn::Set(du, 2u);
    std::size_t i = from;
    for (; i + N <= to; i += N) {
        const auto c = hn::PromoteTo(du, hn::LoadU(d8, classes + i));
        const V upper = hn::IfThenElse(hn::RebindMask(d, hn::Eq(c, two)), b2, b3);
        const V lower = hn::IfThenElse(hn::RebindMask(d, hn::Eq(c, one)), b1, upper);
        const V bound = hn::IfThenElse(hn::RebindMask(d, hn::Eq(c, hn::Zero(du))), b0, lower);
        const auto reaches = hn::Not(hn::Lt(hn::LoadU(d, scores + i), bound));
        if (!hn::AllFalse(d, reaches))
            return i + std::size_t(hn::FindFirstTrue(d, reaches));
    }
    for (; i < to; ++i)
        if (!(scores[i] < bounds[std::min<std::uint8_t>(classes[i], 3)]))
            return i;
    return to;
}

const char* TargetName() { return hwy::TargetName(HWY_TARGET); }

} // namespace HWY_NAMESPACE
} // namespace KBVectorMath
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace KBVectorMath {

HWY_EXPORT(Dot);
HWY_EXPORT(DotRows);
HWY_EXPORT(FirstNotBelow);
HWY_EXPORT(TargetName);

float dot(const float* a, const float* b, std::size_t count) { return HWY_DYNAMIC_DISPATCH(Dot)(a, b, count); }

float sumOfSquares(const float* a, std::size_t count) { return HWY_DYNAMIC_DISPATCH(Dot)(a, a, count); }

void dotRows(const float* query, const float* rows, std::size_t dimension, std::size_t rowCount, float* out)
{
    HWY_DYNAMIC_DISPATCH(DotRows)(query, rows, dimension, rowCount, out);
}

std::size_t firstNotBelow(const float* scores, const std::uint8_t* classes, const float* bounds, std::size_t from, std::size_t to)
{
    return HWY_DYNAMIC_DISPATCH(FirstNotBelow)(scores, classes, bounds, from, to);
}

const char* targetName() { return HWY_DYNAMIC_DISPATCH(TargetName)(); }

} // namespace KBVectorMath
#endif
