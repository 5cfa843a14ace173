// SIMD kernels of the runtime, compiled once per instruction set (SSE4, AVX2, AVX-512, ...) and
// chosen at run time for the machine at hand.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "runtime/Kernels.cpp"
#include "hwy/foreach_target.h" // IWYU pragma: keep

#include "hwy/highway.h"
#include "hwy/contrib/math/math-inl.h"

#include "runtime/Kernels.h"
#include "runtime/RuntimeError.h"
#include "runtime/ThreadPool.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numeric>
#include <utility>
#include <vector>

#ifndef QM_KERNELS_COMMON
#define QM_KERNELS_COMMON
namespace qrt::qmk_common {

// Panel geometry of the matrix-matrix path: KC elements of the shared dimension per panel, up to
// MR input rows per micro-tile (fewer where the registers do not hold them), and up to four
// panels of NR output rows per task.
constexpr int64_t KC = 256;
constexpr int64_t MR = 8;
constexpr int64_t PanelsPerTask = 4;

inline float scaleAt(const MatrixRef& m, const void* base, int64_t index)
{
    switch (m.scaleType) {
    case DType::BF16: return bf16ToFloat(static_cast<const uint16_t*>(base)[index]);
    case DType::F16: return f16ToFloat(static_cast<const uint16_t*>(base)[index]);
    default: return static_cast<const float*>(base)[index];
    }
}

// The input of a 4-bit matrix-vector product as the integer kernels read it, per group of the
// matrix: the elements in two 8-bit integers each, x = dx * (q + r / 254) with the step dx the
// group's largest magnitude over 127 and r the remainder rounded to 1/254 of a step, so the
// input is held to about 1/64,000 of its largest magnitude (a single 8-bit integer would move
// the logits of a model by about a percent); split into the even (e) and odd (o) elements as the
// nibbles of a weight byte hold them; and the exact float sum of the group's elements, which the
// biases multiply.
constexpr float RemainderSteps = 254.0f;

struct Int8Input {
    int groupSize = 0;
    std::vector<int8_t> qe, qo, re, ro;
    std::vector<float> dx, gsum;
};

inline void resizeInput(Int8Input& p, int64_t n, int groupSize)
{
    p.groupSize = groupSize;
    for (auto* v : { &p.qe, &p.qo, &p.re, &p.ro })
        v->resize(size_t(n / 2));
    p.dx.resize(size_t(n / groupSize));
    p.gsum.resize(size_t(n / groupSize));
}

// The input rows of a 4-bit matrix-matrix product on the integer path, each run of eight
// elements held to its own step: the run's largest magnitude over 32,767, every element a 16-bit
// multiple of it (so one vpmaddwd multiplies a weight by an element, and the input is held at
// least as closely as the one-row products' two 8-bit parts hold it, far more closely where a
// group holds a few large values beside small ones). A 64-element block holds four runs of 16:
// the elements 4k, 4k + 1, 4k + 2 and 4k + 3, the order in which a 32-byte block of weights gives
// its nibbles when its 16-bit lanes are shifted by 0, 4, 8 and 12 bits, so that lane l of a
// block's sums takes the elements 8l to 8l + 7, which share their step. Beside it, per group, the
// exact sum of the elements, which the biases multiply.
struct Int16Rows {
    int groupSize = 0;
    int64_t cols = 0;
    std::vector<int16_t> x;     // [T][cols]
    std::vector<float> steps;   // [T][cols / 8]
    std::vector<float> gsum;    // [T][cols / groupSize]
};

inline void resizeRows(Int16Rows& in, int64_t T, int64_t cols, int groupSize)
{
    in.groupSize = groupSize;
    in.cols = cols;
    in.x.resize(size_t(T * cols));
    in.steps.resize(size_t(T * cols / 8));
    in.gsum.resize(size_t(T * (cols / groupSize)));
}

// Whether the integer kernels take a matrix: 4-bit rows of whole 64-element blocks, in groups of
// 32 (two groups to a 32-byte block) or of 64 times a power of two.
inline bool int4Eligible(const MatrixRef& m)
{
    if (m.kind != MatrixRef::Kind::Quantized || m.bits != 4 || m.cols % 64 != 0)
        return false;
    const int g = m.groupSize;
    return g == 32 || (g >= 64 && g % 64 == 0 && ((g / 64) & (g / 64 - 1)) == 0);
}

inline void rowScales(const MatrixRef& m, int64_t row, float* s, float* b)
{
    const int64_t g = m.groupsPerRow();
    for (int64_t i = 0; i < g; ++i) {
        s[i] = scaleAt(m, m.scales, row * g + i);
        b[i] = scaleAt(m, m.biases, row * g + i);
    }
}

} // namespace qrt::qmk_common
#endif

HWY_BEFORE_NAMESPACE();
namespace qrt {
namespace qmk {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;
using namespace qmk_common;

int64_t FloatLanes() { return int64_t(hn::Lanes(hn::ScalableTag<float>())); }
const char* TargetName() { return hwy::TargetName(HWY_TARGET); }

// 4-bit rows: byte j of a group holds element 2j in its low and element 2j+1 in its high nibble,
// so the input comes split into its even (xe) and odd (xo) elements and no nibble is shuffled.
void MatVecQ4Rows(const MatrixRef& m, const float* xe, const float* xo, const float* gsum, float* y, int64_t r0, int64_t r1)
{
    const hn::ScalableTag<float> df;
    const hn::RebindToSigned<decltype(df)> di;
    const hn::Rebind<uint8_t, decltype(di)> d8;
    const int64_t N = int64_t(hn::Lanes(df));
    const int64_t groups = m.groupsPerRow();
    const int64_t half = m.groupSize / 2;
    const int64_t rowBytes = m.rowBytes();
    thread_local std::vector<float> s, b;
    s.resize(size_t(groups));
    b.resize(size_t(groups));
    const auto mask = hn::Set(di, 15);
    for (int64_t r = r0; r < r1; ++r) {
        rowScales(m, r, s.data(), b.data());
        const uint8_t* row = m.data + r * rowBytes;
        auto acc = hn::Zero(df);
        float biasSum = 0;
        for (int64_t g = 0; g < groups; ++g) {
            auto t0 = hn::Zero(df), t1 = hn::Zero(df);
            const uint8_t* p = row + g * half;
            const float* e = xe + g * half;
            const float* o = xo + g * half;
            for (int64_t j = 0; j < half; j += N) {
                const auto v = hn::PromoteTo(di, hn::LoadU(d8, p + j));
                t0 = hn::MulAdd(hn::ConvertTo(df, hn::And(v, mask)), hn::LoadU(df, e + j), t0);
                t1 = hn::MulAdd(hn::ConvertTo(df, hn::ShiftRight<4>(v)), hn::LoadU(df, o + j), t1);
            }
            acc = hn::MulAdd(hn::Add(t0, t1), hn::Set(df, s[size_t(g)]), acc);
            biasSum += b[size_t(g)] * gsum[g];
        }
        y[r] = hn::GetLane(hn::SumOfLanes(df, acc)) + biasSum;
    }
}

void MatVecQ8Rows(const MatrixRef& m, const float* x, const float* gsum, float* y, int64_t r0, int64_t r1)
{
    const hn::ScalableTag<float> df;
    const hn::RebindToSigned<decltype(df)> di;
    const hn::Rebind<uint8_t, decltype(di)> d8;
    const int64_t N = int64_t(hn::Lanes(df));
    const int64_t groups = m.groupsPerRow();
    const int64_t G = m.groupSize;
    const int64_t rowBytes = m.rowBytes();
    thread_local std::vector<float> s, b;
    s.resize(size_t(groups));
    b.resize(size_t(groups));
    for (int64_t r = r0; r < r1; ++r) {
        rowScales(m, r, s.data(), b.data());
        const uint8_t* row = m.data + r * rowBytes;
        auto acc = hn::Zero(df);
        float biasSum = 0;
        for (int64_t g = 0; g < groups; ++g) {
            auto t0 = hn::Zero(df);
            for (int64_t j = 0; j < G; j += N)
                t0 = hn::MulAdd(hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(d8, row + g * G + j))), hn::LoadU(df, x + g * G + j), t0);
            acc = hn::MulAdd(t0, hn::Set(df, s[size_t(g)]), acc);
            biasSum += b[size_t(g)] * gsum[g];
        }
        y[r] = hn::GetLane(hn::SumOfLanes(df, acc)) + biasSum;
    }
}

// The input of the integer kernels (Int8Input), a group of groupSize elements (a multiple of 32)
// at a time: its largest magnitude and exact sum, then every element split into whole steps and
// remainders, the even and odd elements apart. The vector form of what a decoding step does
// before each product, so the calling thread spends little of the step on it.
void QuantizeInput(const float* x, int64_t n, int groupSize, Int8Input& p)
{
    const hn::ScalableTag<float> df;
    const hn::RebindToSigned<decltype(df)> di;
    const hn::Rebind<int8_t, decltype(di)> d8;
    const int64_t N = int64_t(hn::Lanes(df));
    resizeInput(p, n, groupSize);
    const int64_t half = groupSize / 2;
    const auto limit = hn::Set(di, 127), lowest = hn::Set(di, -127);
    for (int64_t g = 0; g < n / groupSize; ++g) {
        const float* v = x + g * groupSize;
        auto vmax = hn::Zero(df), vsum = hn::Zero(df);
        for (int64_t i = 0; i < groupSize; i += N) {
            const auto e = hn::LoadU(df, v + i);
            vmax = hn::Max(vmax, hn::Abs(e));
            vsum = hn::Add(vsum, e);
        }
        const float amax = hn::GetLane(hn::MaxOfLanes(df, vmax));
        const float dx = amax / 127.0f;
        const auto inv = hn::Set(df, amax > 0 ? 127.0f / amax : 0.0f);
        const auto step = hn::Set(df, dx), steps = hn::Set(df, RemainderSteps);
        const auto split = [&](hn::Vec<decltype(df)> e, int8_t* q, int8_t* r) {
            const auto whole = hn::Min(hn::Max(hn::NearestInt(hn::Mul(e, inv)), lowest), limit);
            const auto rest = hn::Sub(e, hn::Mul(step, hn::ConvertTo(df, whole)));
            const auto part = hn::Min(hn::Max(hn::NearestInt(hn::Mul(hn::Mul(rest, inv), steps)), lowest), limit);
            hn::StoreU(hn::DemoteTo(d8, whole), d8, q);
            hn::StoreU(hn::DemoteTo(d8, part), d8, r);
        };
        for (int64_t j = 0; j < half; j += N) {
            hn::Vec<decltype(df)> even, odd;
            hn::LoadInterleaved2(df, v + 2 * j, even, odd);
            const size_t i = size_t(g * half + j);
            split(even, p.qe.data() + i, p.re.data() + i);
            split(odd, p.qo.data() + i, p.ro.data() + i);
        }
        p.dx[size_t(g)] = dx;
        p.gsum[size_t(g)] = hn::GetLane(hn::SumOfLanes(df, vsum));
    }
}

// 4-bit rows times the 8-bit input with integer dot products (x86 with AVX2 and above). A 32-byte
// block of a row holds 64 weights; its low nibbles meet the even and its high nibbles the odd
// input elements: vpmaddubsw multiplies unsigned weights (0..15) by signed inputs (-127..127)
// and adds pairs into 16 bits (at most 2 * 15 * 127 per pair, so the sum of the two halves stays
// below 2^15), vpmaddwd adds those into 32-bit lanes; AVX-512 VNNI's vpdpbusd does both at once.
// Each block's two integer sums (of the input's whole steps and of its remainders) join into one
// integer sum in steps of 1/254 and one float, scaled by the group's scale times its input step;
// the biases meet the exact sums of the input's groups. Rows go four at a time so that one load
// of the input serves four rows.
#undef QM_INT_DOT
#if HWY_TARGET == HWY_AVX2 || HWY_TARGET == HWY_AVX3 || HWY_TARGET == HWY_AVX3_DL
#define QM_INT_DOT 1
#else
#define QM_INT_DOT 0
#endif

bool IntDotTarget() { return QM_INT_DOT != 0; }

#if QM_INT_DOT
#if HWY_TARGET == HWY_AVX3_DL
// acc += unsigned bytes of a times signed bytes of b, four to a 32-bit lane. Written out because
// the target also names AVX-VNNI, so the compiler would pick its VEX form, which processors with
// AVX-512 VNNI but without AVX-VNNI (Zen 4, Ice Lake) do not run.
HWY_INLINE __m256i DpBusd(__m256i acc, __m256i a, __m256i b)
{
    asm("%{evex%} vpdpbusd %2, %1, %0" : "+v"(acc) : "v"(a), "v"(b));
    return acc;
}
#endif

// The block's integer sum in steps of 1/254 of the input's step, as floats in eight lanes: 254
// times (the low nibbles (lo) times xe plus the high nibbles (hi) times xo) plus the same sums
// with the remainders re and ro. Exact: a lane's sums of whole steps stay below 2^14 (eight
// products of at most 15 * 127), 254 times that below 2^22, so nothing rounds before the float.
HWY_INLINE __m256 BlockSum(__m256i lo, __m256i hi, __m256i xe, __m256i xo, __m256i re, __m256i ro)
{
#if HWY_TARGET == HWY_AVX3_DL
    const __m256i whole = DpBusd(DpBusd(_mm256_setzero_si256(), lo, xe), hi, xo);
    const __m256i rest = DpBusd(DpBusd(_mm256_setzero_si256(), lo, re), hi, ro);
    return _mm256_fmadd_ps(_mm256_cvtepi32_ps(whole), _mm256_set1_ps(RemainderSteps), _mm256_cvtepi32_ps(rest));
#else
    // vpmaddubsw's pairs stay within 16 bits (2 * 15 * 127 each, twice that for both halves);
    // vpmaddwd weighs the pairs of whole steps by 254 and those of remainders by one.
    const __m256i whole = _mm256_add_epi16(_mm256_maddubs_epi16(lo, xe), _mm256_maddubs_epi16(hi, xo));
    const __m256i rest = _mm256_add_epi16(_mm256_maddubs_epi16(lo, re), _mm256_maddubs_epi16(hi, ro));
    const __m256i sum = _mm256_add_epi32(_mm256_madd_epi16(whole, _mm256_set1_epi16(int16_t(RemainderSteps))), _mm256_madd_epi16(rest, _mm256_set1_epi16(1)));
    return _mm256_cvtepi32_ps(sum);
#endif
}

HWY_INLINE float SumLanes(__m256 v)
{
    __m128 s = _mm_add_ps(_mm256_castps256_ps128(v), _mm256_extractf128_ps(v, 1));
    s = _mm_add_ps(s, _mm_movehl_ps(s, s));
    s = _mm_add_ss(s, _mm_movehdup_ps(s));
    return _mm_cvtss_f32(s);
}

// SumLanes of a[0] to a[7] in one vector (lane t the sum of a[t]), added in SumLanes' order.
HWY_INLINE __m256 SumLanes8(const __m256* a)
{
    // Lanes j and j + 4 of a[t] and a[u] in the halves of one vector.
    const auto halves = [a](int t, int u) {
        return _mm256_add_ps(_mm256_permute2f128_ps(a[t], a[u], 0x20), _mm256_permute2f128_ps(a[t], a[u], 0x31));
    };
    const __m256 p01 = halves(0, 1), p23 = halves(2, 3), p45 = halves(4, 5), p67 = halves(6, 7);
    // Then lanes j and j + 2: [a0, a0, a2, a2 | a1, a1, a3, a3] and the same for a4 to a7.
    const __m256 q0 = _mm256_add_ps(_mm256_shuffle_ps(p01, p23, _MM_SHUFFLE(1, 0, 1, 0)), _mm256_shuffle_ps(p01, p23, _MM_SHUFFLE(3, 2, 3, 2)));
    const __m256 q1 = _mm256_add_ps(_mm256_shuffle_ps(p45, p67, _MM_SHUFFLE(1, 0, 1, 0)), _mm256_shuffle_ps(p45, p67, _MM_SHUFFLE(3, 2, 3, 2)));
    // Then the two: [a0, a2, a4, a6 | a1, a3, a5, a7], put in order.
    const __m256 sums = _mm256_add_ps(_mm256_shuffle_ps(q0, q1, _MM_SHUFFLE(2, 0, 2, 0)), _mm256_shuffle_ps(q0, q1, _MM_SHUFFLE(3, 1, 3, 1)));
    return _mm256_permutevar8x32_ps(sums, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
}

// Eight scales or biases from index i on, as floats.
template <DType S>
HWY_INLINE __m256 LoadScales8(const void* base, int64_t i)
{
    if constexpr (S == DType::BF16) {
        const __m128i h = _mm_loadu_si128(reinterpret_cast<const __m128i*>(static_cast<const uint16_t*>(base) + i));
        return _mm256_castsi256_ps(_mm256_slli_epi32(_mm256_cvtepu16_epi32(h), 16));
    } else if constexpr (S == DType::F16) {
        return _mm256_cvtph_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(static_cast<const uint16_t*>(base) + i)));
    } else {
        return _mm256_loadu_ps(static_cast<const float*>(base) + i);
    }
}

template <DType S>
HWY_INLINE float LoadScale1(const void* base, int64_t i)
{
    if constexpr (S == DType::BF16) {
        const uint32_t bits = uint32_t(static_cast<const uint16_t*>(base)[i]) << 16;
        float f;
        std::memcpy(&f, &bits, 4);
        return f;
    } else if constexpr (S == DType::F16) {
        return _cvtsh_ss(static_cast<const uint16_t*>(base)[i]);
    } else {
        return static_cast<const float*>(base)[i];
    }
}

// The biases of eight weight rows (as floats, side by side in biases[g * stride]) times the
// exact sums of one input row's groups: lane i the bias sum of row i, in eight chains of fused
// multiply-adds (chain j takes the groups j, j + 8, ...) summed as SumLanes sums lanes, then the
// groups past the last eight.
HWY_INLINE __m256 BiasSums8(const float* biases, int64_t stride, int64_t groups, const float* gsum)
{
    __m256 chain[8];
#pragma GCC unroll 8
    for (int j = 0; j < 8; ++j)
        chain[j] = _mm256_setzero_ps();
    int64_t g = 0;
    for (; g + 8 <= groups; g += 8)
#pragma GCC unroll 8
        for (int j = 0; j < 8; ++j)
            chain[j] = _mm256_fmadd_ps(_mm256_loadu_ps(biases + (g + j) * stride), _mm256_set1_ps(gsum[g + j]), chain[j]);
    // SumLanes' order: lanes j and j + 4, then j and j + 2, then the two halves.
    __m256 b = _mm256_add_ps(_mm256_add_ps(_mm256_add_ps(chain[0], chain[4]), _mm256_add_ps(chain[2], chain[6])),
                             _mm256_add_ps(_mm256_add_ps(chain[1], chain[5]), _mm256_add_ps(chain[3], chain[7])));
    for (; g < groups; ++g)
        b = _mm256_fmadd_ps(_mm256_loadu_ps(biases + g * stride), _mm256_set1_ps(gsum[g]), b);
    return b;
}

// The block shift of a group of more than 32 elements: it spans 1 << shift blocks of 64.
inline int GroupShift(int groupSize)
{
    int shift = 0;
    while ((int64_t(32) << shift) < groupSize / 2)
        ++shift;
    return shift;
}

// R rows from r on. Pair: groups of 32, two to a block; otherwise a group spans 1 << shift blocks.
template <DType S, int R, bool Pair>
HWY_INLINE void Int4Rows(const MatrixRef& m, const Int8Input& in, float* y, int64_t r, int shift, float* sd)
{
    const int64_t groups = m.groupsPerRow();
    const int64_t rowBytes = m.rowBytes();
    const int64_t blocks = rowBytes / 32;
    float biasSum[R];
    const uint8_t* rows[R];
    for (int i = 0; i < R; ++i) {
        const int64_t base = (r + i) * groups;
        float* s = sd + i * groups;
        __m256 bias = _mm256_setzero_ps();
        int64_t g = 0;
        for (; g + 8 <= groups; g += 8) {
            _mm256_storeu_ps(s + g, _mm256_mul_ps(LoadScales8<S>(m.scales, base + g), _mm256_loadu_ps(in.dx.data() + g)));
            bias = _mm256_fmadd_ps(LoadScales8<S>(m.biases, base + g), _mm256_loadu_ps(in.gsum.data() + g), bias);
        }
        float b = SumLanes(bias);
        for (; g < groups; ++g) {
            s[g] = LoadScale1<S>(m.scales, base + g) * in.dx[size_t(g)];
            b += LoadScale1<S>(m.biases, base + g) * in.gsum[size_t(g)];
        }
        biasSum[i] = b;
        rows[i] = m.data + (r + i) * rowBytes;
    }
    __m256 acc[R];
#pragma GCC unroll 4
    for (int i = 0; i < R; ++i)
        acc[i] = _mm256_setzero_ps();
    // The rows ahead are fetched into the cache while these are multiplied: two lines for each
    // block of these rows cover the same number of rows further on (the rows lie one after
    // another), far enough ahead that the memory's latency is hidden; prefetches never fault,
    // also past the end of the matrix.
    const uintptr_t ahead = uintptr_t(rows[0]) + uintptr_t(R * rowBytes * std::max<int64_t>(1, (8192 + R * rowBytes - 1) / (R * rowBytes)));
    const auto* qe = reinterpret_cast<const __m256i*>(in.qe.data());
    const auto* qo = reinterpret_cast<const __m256i*>(in.qo.data());
    const auto* re = reinterpret_cast<const __m256i*>(in.re.data());
    const auto* ro = reinterpret_cast<const __m256i*>(in.ro.data());
    for (int64_t c = 0; c < blocks; ++c) {
        for (int l = 0; l < R / 2 + (R == 1); ++l)
            _mm_prefetch(reinterpret_cast<const char*>(ahead + uintptr_t((c * (R / 2 + (R == 1)) + l) * 64)), _MM_HINT_T0);
        const __m256i e = _mm256_loadu_si256(qe + c), o = _mm256_loadu_si256(qo + c);
        const __m256i e2 = _mm256_loadu_si256(re + c), o2 = _mm256_loadu_si256(ro + c);
#pragma GCC unroll 4
        for (int i = 0; i < R; ++i) {
            const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[i]) + c);
            const __m256i mask = _mm256_set1_epi8(15);
            const __m256i lo = _mm256_and_si256(w, mask);
            const __m256i hi = _mm256_and_si256(_mm256_srli_epi16(w, 4), mask);
            const __m256 sum = BlockSum(lo, hi, e, o, e2, o2);
            const float* s = sd + i * groups;
            const __m256 scale = Pair ? _mm256_set_m128(_mm_broadcast_ss(s + 2 * c + 1), _mm_broadcast_ss(s + 2 * c))
                                      : _mm256_broadcast_ss(s + (c >> shift));
            acc[i] = _mm256_fmadd_ps(sum, scale, acc[i]);
        }
    }
    for (int i = 0; i < R; ++i)
        y[r + i] = SumLanes(acc[i]) / RemainderSteps + biasSum[i];
}

template <DType S, bool Pair>
void Int4RowRange(const MatrixRef& m, const Int8Input& in, float* y, int64_t r0, int64_t r1)
{
    const int shift = Pair ? 0 : GroupShift(m.groupSize);
    thread_local std::vector<float> sd;
    sd.resize(size_t(4 * m.groupsPerRow()));
    int64_t r = r0;
    for (; r + 4 <= r1; r += 4)
        Int4Rows<S, 4, Pair>(m, in, y, r, shift, sd.data());
    for (; r < r1; ++r)
        Int4Rows<S, 1, Pair>(m, in, y, r, shift, sd.data());
}
#endif

// Rows [r0, r1) of a matrix that int4Eligible() takes, on a target where IntDotTarget() holds.
void MatVecInt4Rows(const MatrixRef& m, const Int8Input& in, float* y, int64_t r0, int64_t r1)
{
#if QM_INT_DOT
    const bool pair = m.groupSize == 32;
    switch (m.scaleType) {
    case DType::BF16: return pair ? Int4RowRange<DType::BF16, true>(m, in, y, r0, r1) : Int4RowRange<DType::BF16, false>(m, in, y, r0, r1);
    case DType::F16: return pair ? Int4RowRange<DType::F16, true>(m, in, y, r0, r1) : Int4RowRange<DType::F16, false>(m, in, y, r0, r1);
    default: return pair ? Int4RowRange<DType::F32, true>(m, in, y, r0, r1) : Int4RowRange<DType::F32, false>(m, in, y, r0, r1);
    }
#else
    (void)m, (void)in, (void)y, (void)r0, (void)r1;
#endif
}

// Input rows [t0, t1) of x[T][in.cols] as the integer matrix-matrix kernels read them (Int16Rows,
// sized beforehand).
void QuantizeRows(const float* x, Int16Rows& in, int64_t t0, int64_t t1)
{
#if QM_INT_DOT
    const int64_t cols = in.cols, groups = cols / in.groupSize, G = in.groupSize;
    const __m256 magnitude = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
    thread_local std::vector<int16_t> plain;
    plain.resize(size_t(cols));
    for (int64_t t = t0; t < t1; ++t) {
        const float* v = x + t * cols;
        float* st = in.steps.data() + t * (cols / 8);
        for (int64_t l = 0; l < cols / 8; ++l) {
            const __m256 e = _mm256_loadu_ps(v + 8 * l);
            __m128 m = _mm_max_ps(_mm256_castps256_ps128(_mm256_and_ps(e, magnitude)), _mm256_extractf128_ps(_mm256_and_ps(e, magnitude), 1));
            m = _mm_max_ps(m, _mm_movehl_ps(m, m));
            const float amax = _mm_cvtss_f32(_mm_max_ss(m, _mm_movehdup_ps(m)));
            st[l] = amax / 32767.0f;
            const __m256i q = _mm256_cvtps_epi32(_mm256_mul_ps(e, _mm256_set1_ps(amax > 0 ? 32767.0f / amax : 0.0f)));
            const __m128i packed = _mm_packs_epi32(_mm256_castsi256_si128(q), _mm256_extracti128_si256(q, 1));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(plain.data() + 8 * l), packed);
        }
        int16_t* out = in.x.data() + t * cols;
        for (int64_t c = 0; c < cols; c += 64)
            for (int j = 0; j < 4; ++j)
                for (int k = 0; k < 16; ++k)
                    out[c + 16 * j + k] = plain[size_t(c + 4 * k + j)];
        for (int64_t g = 0; g < groups; ++g) {
            __m256 sum = _mm256_setzero_ps();
            for (int64_t i = 0; i < G; i += 8)
                sum = _mm256_add_ps(sum, _mm256_loadu_ps(v + g * G + i));
            in.gsum[size_t(t * groups + g)] = SumLanes(sum);
        }
    }
#else
    (void)x, (void)in, (void)t0, (void)t1;
#endif
}

#if QM_INT_DOT
// Input rows a micro-tile of the integer matrix-matrix product holds at most: their accumulators,
// a weight block's four nibble vectors and its scale fit AVX2's 16 registers beside the
// temporaries, and every input vector is loaded once per block, straight into its vpmaddwd.
constexpr int IntTileInputs = 6;

// One weight row times X input rows over the blocks [c0, c1): per block and input row, four
// vpmaddwd of the 16-bit weights and inputs give the integer sums of the eight lanes, converted
// once, multiplied by the group's scale (s, one float a group) times the lanes' input steps and
// added in the order of the blocks, so the result does not depend on how rows are split into
// tasks. The nibbles of a weight block are unpacked once for the X input rows. acc holds the X
// accumulators, kept between ranges of blocks (zero before the first).
template <int X, bool Pair>
void Int4Tile(const uint8_t* w, const float* s, const int16_t* const* x, const float* const* steps, int64_t c0, int64_t c1, int shift,
              float* acc, bool first)
{
    // Named accumulators, one per input row, so that they stay in registers.
#define QM_INT_INPUTS(F) F(0) F(1) F(2) F(3) F(4) F(5)
#define QM_DECLARE(t)                                                                                                  \
    [[maybe_unused]] __m256 a##t = _mm256_setzero_ps();                                                                \
    [[maybe_unused]] const __m256i* x##t = reinterpret_cast<const __m256i*>(x[X > t ? t : 0]);                          \
    [[maybe_unused]] const float* s##t = steps[X > t ? t : 0];                                                          \
    if constexpr (X > t)                                                                                               \
        if (!first)                                                                                                    \
            a##t = _mm256_loadu_ps(acc + t * 8);
#define QM_BLOCK(t)                                                                                                    \
    if constexpr (X > t) {                                                                                             \
        const __m256i* v = x##t + 4 * c;                                                                               \
        const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(_mm256_madd_epi16(n0, _mm256_loadu_si256(v)), _mm256_madd_epi16(n1, _mm256_loadu_si256(v + 1))), \
                                             _mm256_add_epi32(_mm256_madd_epi16(n2, _mm256_loadu_si256(v + 2)), _mm256_madd_epi16(n3, _mm256_loadu_si256(v + 3)))); \
        a##t = _mm256_fmadd_ps(_mm256_cvtepi32_ps(sum), _mm256_mul_ps(scale, _mm256_loadu_ps(s##t + 8 * c)), a##t);     \
    }
#define QM_STORE(t)                                                                                                    \
    if constexpr (X > t)                                                                                               \
        _mm256_storeu_ps(acc + t * 8, a##t);
    static_assert(X <= 6);
    QM_INT_INPUTS(QM_DECLARE)
    const __m256i mask = _mm256_set1_epi16(15);
    for (int64_t c = c0; c < c1; ++c) {
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w) + c);
        const __m256i n0 = _mm256_and_si256(b, mask);
        const __m256i n1 = _mm256_and_si256(_mm256_srli_epi16(b, 4), mask);
        const __m256i n2 = _mm256_and_si256(_mm256_srli_epi16(b, 8), mask);
        const __m256i n3 = _mm256_srli_epi16(b, 12);
        const __m256 scale = Pair ? _mm256_set_m128(_mm_broadcast_ss(s + 2 * c + 1), _mm_broadcast_ss(s + 2 * c)) : _mm256_broadcast_ss(s + (c >> shift));
        QM_INT_INPUTS(QM_BLOCK)
    }
    QM_INT_INPUTS(QM_STORE)
#undef QM_DECLARE
#undef QM_BLOCK
#undef QM_STORE
#undef QM_INT_INPUTS
}

template <bool Pair>
using Int4TileFn = void (*)(const uint8_t*, const float*, const int16_t* const*, const float* const*, int64_t, int64_t, int, float*, bool);

template <bool Pair, size_t... X>
constexpr std::array<Int4TileFn<Pair>, sizeof...(X)> Int4Tiles(std::index_sequence<X...>)
{
    return { &Int4Tile<int(X) + 1, Pair>... };
}

// Weight rows [r0, r1) times input rows [t0, t1), into y[t][m.rows]. The input rows go six at a
// time; each such group meets every weight row of the range, a range of blocks at a time that
// keeps its input rows in the first-level cache while the weights stream past.
template <DType S, bool Pair>
void GemmInt4Range(const MatrixRef& m, const Int16Rows& in, float* y, int64_t t0, int64_t t1, int64_t r0, int64_t r1)
{
    static constexpr std::array<Int4TileFn<Pair>, IntTileInputs> tiles = Int4Tiles<Pair>(std::make_index_sequence<IntTileInputs>());
    const int64_t groups = m.groupsPerRow(), blocks = m.cols / 64, rowBytes = m.rowBytes(), nr = r1 - r0;
    const int shift = Pair ? 0 : GroupShift(m.groupSize);
    // At most 16 blocks: about 15 KiB of six input rows (128 bytes of integers and 32 of steps
    // per block and row).
    const int64_t ranges = (blocks + 15) / 16, span = (blocks + ranges - 1) / ranges;
    // The scales as floats row by row, the biases group by group (eight rows side by side, as
    // BiasSums8 takes them).
    const int64_t stride = (nr + 7) / 8 * 8;
    thread_local std::vector<float> scales, biases, acc;
    scales.resize(size_t(nr * groups));
    biases.assign(size_t(groups * stride), 0.0f);
    acc.resize(size_t(nr * IntTileInputs * 8));
    for (int64_t r = r0; r < r1; ++r)
        for (int64_t g = 0; g < groups; ++g) {
            scales[size_t((r - r0) * groups + g)] = LoadScale1<S>(m.scales, r * groups + g);
            biases[size_t(g * stride + r - r0)] = LoadScale1<S>(m.biases, r * groups + g);
        }
    for (int64_t tq = t0; tq < t1; tq += IntTileInputs) {
        const int nt = int(std::min<int64_t>(IntTileInputs, t1 - tq));
        const int16_t* xs[IntTileInputs];
        const float* st[IntTileInputs];
        for (int t = 0; t < nt; ++t) {
            xs[t] = in.x.data() + (tq + t) * m.cols;
            st[t] = in.steps.data() + (tq + t) * (m.cols / 8);
        }
        for (int64_t c0 = 0; c0 < blocks; c0 += span) {
            const int64_t c1 = std::min(blocks, c0 + span);
            for (int64_t r = r0; r < r1; ++r)
                tiles[size_t(nt - 1)](m.data + r * rowBytes, scales.data() + (r - r0) * groups, xs, st, c0, c1, shift,
                                      acc.data() + (r - r0) * IntTileInputs * 8, c0 == 0);
        }
        // The results of eight weight rows in one vector: the sum of an accumulator's lanes plus
        // the bias sum.
        for (int t = 0; t < nt; ++t) {
            const float* gsum = in.gsum.data() + (tq + t) * groups;
            float* yt = y + (tq + t) * m.rows;
            for (int64_t r = r0; r < r1; r += 8) {
                const int n = int(std::min<int64_t>(8, r1 - r));
                __m256 a[8];
                for (int i = 0; i < 8; ++i)
                    a[i] = i < n ? _mm256_loadu_ps(acc.data() + ((r - r0 + i) * IntTileInputs + t) * 8) : _mm256_setzero_ps();
                const __m256 v = _mm256_add_ps(SumLanes8(a), BiasSums8(biases.data() + (r - r0), stride, groups, gsum));
                if (n == 8) {
                    _mm256_storeu_ps(yt + r, v);
                } else {
                    alignas(32) float out[8];
                    _mm256_store_ps(out, v);
                    std::copy(out, out + n, yt + r);
                }
            }
        }
    }
}
#endif

// Weight rows [r0, r1) of a matrix that int4Eligible() takes times the input rows [t0, t1) of in,
// into y[t][m.rows], on a target where IntDotTarget() holds.
void GemmInt4Rows(const MatrixRef& m, const Int16Rows& in, float* y, int64_t t0, int64_t t1, int64_t r0, int64_t r1)
{
#if QM_INT_DOT
    const bool pair = m.groupSize == 32;
    switch (m.scaleType) {
    case DType::BF16: return pair ? GemmInt4Range<DType::BF16, true>(m, in, y, t0, t1, r0, r1) : GemmInt4Range<DType::BF16, false>(m, in, y, t0, t1, r0, r1);
    case DType::F16: return pair ? GemmInt4Range<DType::F16, true>(m, in, y, t0, t1, r0, r1) : GemmInt4Range<DType::F16, false>(m, in, y, t0, t1, r0, r1);
    default: return pair ? GemmInt4Range<DType::F32, true>(m, in, y, t0, t1, r0, r1) : GemmInt4Range<DType::F32, false>(m, in, y, t0, t1, r0, r1);
    }
#else
    (void)m, (void)in, (void)y, (void)t0, (void)t1, (void)r0, (void)r1;
#endif
}

float Dot(const float* a, const float* b, int64_t n)
{
    const hn::ScalableTag<float> df;
    const int64_t N = int64_t(hn::Lanes(df));
    auto acc0 = hn::Zero(df), acc1 = hn::Zero(df);
    int64_t i = 0;
    for (; i + 2 * N <= n; i += 2 * N) {
        acc0 = hn::MulAdd(hn::LoadU(df, a + i), hn::LoadU(df, b + i), acc0);
        acc1 = hn::MulAdd(hn::LoadU(df, a + i + N), hn::LoadU(df, b + i + N), acc1);
    }
    for (; i + N <= n; i += N)
        acc0 = hn::MulAdd(hn::LoadU(df, a + i), hn::LoadU(df, b + i), acc0);
    float sum = hn::GetLane(hn::SumOfLanes(df, hn::Add(acc0, acc1)));
    for (; i < n; ++i)
        sum += a[i] * b[i];
    return sum;
}

float DotF16(const float* a, const uint16_t* b, int64_t n)
{
    const hn::ScalableTag<float> df;
    const hn::Rebind<hwy::float16_t, decltype(df)> dh;
    const int64_t N = int64_t(hn::Lanes(df));
    const auto* h = reinterpret_cast<const hwy::float16_t*>(b);
    auto acc = hn::Zero(df);
    int64_t i = 0;
    for (; i + N <= n; i += N)
        acc = hn::MulAdd(hn::LoadU(df, a + i), hn::PromoteTo(df, hn::LoadU(dh, h + i)), acc);
    float sum = hn::GetLane(hn::SumOfLanes(df, acc));
    for (; i < n; ++i)
        sum += a[i] * f16ToFloat(b[i]);
    return sum;
}

void Axpy(float* y, float a, const float* x, int64_t n)
{
    const hn::ScalableTag<float> df;
    const int64_t N = int64_t(hn::Lanes(df));
    const auto va = hn::Set(df, a);
    int64_t i = 0;
    for (; i + N <= n; i += N)
        hn::StoreU(hn::MulAdd(va, hn::LoadU(df, x + i), hn::LoadU(df, y + i)), df, y + i);
    for (; i < n; ++i)
        y[i] += a * x[i];
}

void AxpyF16(float* y, float a, const uint16_t* x, int64_t n)
{
    const hn::ScalableTag<float> df;
    const hn::Rebind<hwy::float16_t, decltype(df)> dh;
    const int64_t N = int64_t(hn::Lanes(df));
    const auto* h = reinterpret_cast<const hwy::float16_t*>(x);
    const auto va = hn::Set(df, a);
    int64_t i = 0;
    for (; i + N <= n; i += N)
        hn::StoreU(hn::MulAdd(va, hn::PromoteTo(df, hn::LoadU(dh, h + i)), hn::LoadU(df, y + i)), df, y + i);
    for (; i < n; ++i)
        y[i] += a * f16ToFloat(x[i]);
}

void ToF16(const float* x, uint16_t* out, int64_t n)
{
    const hn::ScalableTag<float> df;
    const hn::Rebind<hwy::float16_t, decltype(df)> dh;
    const int64_t N = int64_t(hn::Lanes(df));
    auto* h = reinterpret_cast<hwy::float16_t*>(out);
    int64_t i = 0;
    for (; i + N <= n; i += N)
        hn::StoreU(hn::DemoteTo(dh, hn::LoadU(df, x + i)), dh, h + i);
    for (; i < n; ++i)
        out[i] = floatToF16(x[i]);
}

void FromF16(const uint16_t* x, float* out, int64_t n)
{
    const hn::ScalableTag<float> df;
    const hn::Rebind<hwy::float16_t, decltype(df)> dh;
    const int64_t N = int64_t(hn::Lanes(df));
    const auto* h = reinterpret_cast<const hwy::float16_t*>(x);
    int64_t i = 0;
    for (; i + N <= n; i += N)
        hn::StoreU(hn::PromoteTo(df, hn::LoadU(dh, h + i)), df, out + i);
    for (; i < n; ++i)
        out[i] = f16ToFloat(x[i]);
}

void RmsNorm(const float* x, const float* w, float* out, int64_t n, float eps)
{
    const hn::ScalableTag<float> df;
    const int64_t N = int64_t(hn::Lanes(df));
    const float ss = Dot(x, x, n);
    const float inv = 1.0f / std::sqrt(ss / float(n) + eps);
    const auto vi = hn::Set(df, inv);
    int64_t i = 0;
    for (; i + N <= n; i += N)
        hn::StoreU(hn::Mul(hn::Mul(hn::LoadU(df, x + i), vi), hn::LoadU(df, w + i)), df, out + i);
    for (; i < n; ++i)
        out[i] = x[i] * inv * w[i];
}

void GeluTanhMul(float* gate, const float* up, int64_t n)
{
    const hn::ScalableTag<float> df;
    const int64_t N = int64_t(hn::Lanes(df));
    const auto c0 = hn::Set(df, 0.7978845608028654f), c1 = hn::Set(df, 0.044715f), half = hn::Set(df, 0.5f), one = hn::Set(df, 1.0f);
    int64_t i = 0;
    for (; i + N <= n; i += N) {
        const auto x = hn::LoadU(df, gate + i);
        const auto inner = hn::Mul(c0, hn::MulAdd(hn::Mul(c1, x), hn::Mul(x, x), x));
        const auto g = hn::Mul(hn::Mul(half, x), hn::Add(one, hn::Tanh(df, inner)));
        hn::StoreU(hn::Mul(g, hn::LoadU(df, up + i)), df, gate + i);
    }
    for (; i < n; ++i) {
        const float x = gate[i];
        gate[i] = 0.5f * x * (1.0f + std::tanh(0.7978845608028654f * (x + 0.044715f * x * x * x))) * up[i];
    }
}

void SiluMul(float* gate, const float* up, int64_t n)
{
    const hn::ScalableTag<float> df;
    const int64_t N = int64_t(hn::Lanes(df));
    const auto one = hn::Set(df, 1.0f);
    int64_t i = 0;
    for (; i + N <= n; i += N) {
        const auto x = hn::LoadU(df, gate + i);
        const auto sig = hn::Div(one, hn::Add(one, hn::Exp(df, hn::Neg(x))));
        hn::StoreU(hn::Mul(hn::Mul(x, sig), hn::LoadU(df, up + i)), df, gate + i);
    }
    for (; i < n; ++i) {
        const float x = gate[i];
        gate[i] = x / (1.0f + std::exp(-x)) * up[i];
    }
}

void Softmax(float* x, int64_t n)
{
    if (n <= 0)
        return;
    const hn::ScalableTag<float> df;
    const int64_t N = int64_t(hn::Lanes(df));
    float mx = x[0];
    for (int64_t i = 1; i < n; ++i)
        mx = std::max(mx, x[i]);
    const auto vm = hn::Set(df, mx);
    auto acc = hn::Zero(df);
    int64_t i = 0;
    for (; i + N <= n; i += N) {
        const auto e = hn::Exp(df, hn::Sub(hn::LoadU(df, x + i), vm));
        hn::StoreU(e, df, x + i);
        acc = hn::Add(acc, e);
    }
    float sum = hn::GetLane(hn::SumOfLanes(df, acc));
    for (; i < n; ++i) {
        x[i] = std::exp(x[i] - mx);
        sum += x[i];
    }
    const float inv = 1.0f / sum;
    const auto vi = hn::Set(df, inv);
    for (i = 0; i + N <= n; i += N)
        hn::StoreU(hn::Mul(hn::LoadU(df, x + i), vi), df, x + i);
    for (; i < n; ++i)
        x[i] *= inv;
}

int64_t ArgMax(const float* x, int64_t n)
{
    if (n <= 0)
        return -1;
    const hn::ScalableTag<float> df;
    const int64_t N = int64_t(hn::Lanes(df));
    float mx = x[0];
    int64_t i = 0;
    if (n >= N) {
        auto vmax = hn::LoadU(df, x);
        for (i = N; i + N <= n; i += N)
            vmax = hn::Max(vmax, hn::LoadU(df, x + i));
        mx = hn::GetLane(hn::MaxOfLanes(df, vmax));
    }
    for (; i < n; ++i)
        mx = std::max(mx, x[i]);
    // The first position holding the maximum, as a scalar arg-max finds it.
    const auto vm = hn::Set(df, mx);
    for (i = 0; i + N <= n; i += N) {
        const intptr_t k = hn::FindFirstTrue(df, hn::Eq(hn::LoadU(df, x + i), vm));
        if (k >= 0)
            return i + k;
    }
    for (; i < n; ++i)
        if (x[i] == mx)
            return i;
    return 0;
}

void Softcap(float* x, float cap, int64_t n)
{
    const hn::ScalableTag<float> df;
    const int64_t N = int64_t(hn::Lanes(df));
    const auto vc = hn::Set(df, cap), vi = hn::Set(df, 1.0f / cap);
    int64_t i = 0;
    for (; i + N <= n; i += N)
        hn::StoreU(hn::Mul(hn::Tanh(df, hn::Mul(hn::LoadU(df, x + i), vi)), vc), df, x + i);
    for (; i < n; ++i)
        x[i] = std::tanh(x[i] / cap) * cap;
}

// One M x NR tile of y (NR = two vectors) kept in 2 M accumulator registers while it runs
// over kc steps of a panel of NR columns (rows ldb apart) and M input rows (ldx apart): per step
// two panel loads, M broadcasts and 2 M fused multiply-adds. The accumulators are named registers, not an
// array, so the compiler never keeps them in memory.
#define QM_TILE_ROWS(X) X(0) X(1) X(2) X(3) X(4) X(5) X(6) X(7)
template <int M>
HWY_INLINE void MicroTile(const float* HWY_RESTRICT panel, int64_t ldb, const float* HWY_RESTRICT x, int64_t ldx, int64_t kc, float* y,
                          int64_t ldy, bool accumulate)
{
    static_assert(M >= 1 && M <= 8, "tiles hold one to eight input rows");
    const hn::ScalableTag<float> df;
    using V = hn::Vec<decltype(df)>;
    const int64_t N = int64_t(hn::Lanes(df));
#define QM_DECLARE(i)                                                                                                  \
    [[maybe_unused]] V c##i##a = hn::Zero(df), c##i##b = hn::Zero(df);                                                 \
    [[maybe_unused]] const float* x##i = x + (M > i ? i : 0) * ldx;
#define QM_LOAD(i)                                                                                                     \
    if constexpr (M > i) {                                                                                             \
        c##i##a = hn::LoadU(df, y + i * ldy);                                                                          \
        c##i##b = hn::LoadU(df, y + i * ldy + N);                                                                      \
    }
#define QM_FMA(i)                                                                                                      \
    if constexpr (M > i) {                                                                                             \
        const V a = hn::Set(df, x##i[k]);                                                                              \
        c##i##a = hn::MulAdd(a, b0, c##i##a);                                                                          \
        c##i##b = hn::MulAdd(a, b1, c##i##b);                                                                          \
    }
#define QM_STORE(i)                                                                                                    \
    if constexpr (M > i) {                                                                                             \
        hn::StoreU(c##i##a, df, y + i * ldy);                                                                          \
        hn::StoreU(c##i##b, df, y + i * ldy + N);                                                                      \
    }
    QM_TILE_ROWS(QM_DECLARE)
    if (accumulate) {
        QM_TILE_ROWS(QM_LOAD)
    }
    for (int64_t k = 0; k < kc; ++k, panel += ldb) {
        const V b0 = hn::LoadU(df, panel);
        const V b1 = hn::LoadU(df, panel + N);
        QM_TILE_ROWS(QM_FMA)
    }
    QM_TILE_ROWS(QM_STORE)
#undef QM_DECLARE
#undef QM_LOAD
#undef QM_FMA
#undef QM_STORE
}
#undef QM_TILE_ROWS

// The micro-tile for mr (1 to 8) input rows.
HWY_INLINE void Tile(int64_t mr, const float* panel, int64_t ldb, const float* x, int64_t ldx, int64_t kc, float* y, int64_t ldy, bool accumulate)
{
    switch (mr) {
    case 8: MicroTile<8>(panel, ldb, x, ldx, kc, y, ldy, accumulate); break;
    case 7: MicroTile<7>(panel, ldb, x, ldx, kc, y, ldy, accumulate); break;
    case 6: MicroTile<6>(panel, ldb, x, ldx, kc, y, ldy, accumulate); break;
    case 5: MicroTile<5>(panel, ldb, x, ldx, kc, y, ldy, accumulate); break;
    case 4: MicroTile<4>(panel, ldb, x, ldx, kc, y, ldy, accumulate); break;
    case 3: MicroTile<3>(panel, ldb, x, ldx, kc, y, ldy, accumulate); break;
    case 2: MicroTile<2>(panel, ldb, x, ldx, kc, y, ldy, accumulate); break;
    default: MicroTile<1>(panel, ldb, x, ldx, kc, y, ldy, accumulate); break;
    }
}

// Input rows per micro-tile: 2 x mr accumulators, two panel vectors and a broadcast must stay in
// registers; 32 vector registers hold eight input rows, 16 hold six.
HWY_INLINE int64_t TileRows()
{
    return HWY_MIN(MR, hn::Lanes(hn::ScalableTag<float>()) >= 16 ? int64_t(8) : int64_t(6));
}

// c[M][N] (+)= a[M][K] * b[K][N], row-major with leading dimensions, on the calling thread. Full
// panels of NR columns are read in place; the last, narrower one is copied out zero-padded.
void MatMul(const float* a, int64_t lda, const float* b, int64_t ldb, float* c, int64_t ldc, int64_t M, int64_t Ncols, int64_t K, bool accumulate)
{
    const hn::ScalableTag<float> df;
    const int64_t NR = 2 * int64_t(hn::Lanes(df));
    const int64_t mrMax = TileRows();
    thread_local std::vector<float> tail, tile;
    for (int64_t n0 = 0; n0 < Ncols; n0 += NR) {
        const int64_t nr = std::min(NR, Ncols - n0);
        const float* panel = b + n0;
        int64_t stride = ldb;
        if (nr < NR) {
            tail.assign(size_t(K * NR), 0.0f);
            for (int64_t k = 0; k < K; ++k)
                std::copy(b + k * ldb + n0, b + k * ldb + n0 + nr, tail.data() + k * NR);
            panel = tail.data();
            stride = NR;
        }
        for (int64_t m0 = 0; m0 < M; m0 += mrMax) {
            const int64_t mr = std::min(mrMax, M - m0);
            float* ct = c + m0 * ldc + n0;
            if (nr == NR) {
                Tile(mr, panel, stride, a + m0 * lda, lda, K, ct, ldc, accumulate);
                continue;
            }
            tile.resize(size_t(MR * NR));
            for (int64_t i = 0; i < mr; ++i)
                for (int64_t j = 0; j < NR; ++j)
                    tile[size_t(i * NR + j)] = (accumulate && j < nr) ? ct[i * ldc + j] : 0.0f;
            Tile(mr, panel, stride, a + m0 * lda, lda, K, tile.data(), NR, true);
            for (int64_t i = 0; i < mr; ++i)
                std::copy(tile.data() + i * NR, tile.data() + i * NR + nr, ct + i * ldc);
        }
    }
}

// Elements [k0, k0 + kc) of a weight row as floats, exactly as MatrixRef::rowToFloat gives them
// (scale * q + bias, rounded once each, no fused multiply-add), with whole groups vectorised.
void DequantizeRow(const MatrixRef& m, int64_t r, int64_t k0, int64_t kc, float* out)
{
    const hn::ScalableTag<float> df;
    const hn::RebindToSigned<decltype(df)> di;
    const hn::Rebind<uint8_t, decltype(di)> d8;
    const int64_t N = int64_t(hn::Lanes(df));
    const int64_t G = m.groupSize;
    const bool vectorised = m.kind == MatrixRef::Kind::Quantized && k0 % G == 0 && kc % G == 0
        && ((m.bits == 4 && (G / 2) % N == 0) || (m.bits == 8 && G % N == 0));
    if (!vectorised) {
        m.rowToFloat(r, k0, k0 + kc, out);
        return;
    }
    const uint8_t* row = m.data + r * m.rowBytes();
    const int64_t groups = m.groupsPerRow();
    const auto mask = hn::Set(di, 15);
    for (int64_t g = k0 / G; g < (k0 + kc) / G; ++g, out += G) {
        const auto s = hn::Set(df, scaleAt(m, m.scales, r * groups + g));
        const auto b = hn::Set(df, scaleAt(m, m.biases, r * groups + g));
        if (m.bits == 4) {
            const uint8_t* p = row + g * G / 2;
            for (int64_t j = 0; j < G / 2; j += N) {
                const auto v = hn::PromoteTo(di, hn::LoadU(d8, p + j));
                const auto lo = hn::Add(hn::Mul(hn::ConvertTo(df, hn::And(v, mask)), s), b);
                const auto hi = hn::Add(hn::Mul(hn::ConvertTo(df, hn::ShiftRight<4>(v)), s), b);
                hn::StoreInterleaved2(lo, hi, df, out + 2 * j);
            }
        } else {
            const uint8_t* p = row + g * G;
            for (int64_t j = 0; j < G; j += N)
                hn::StoreU(hn::Add(hn::Mul(hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(d8, p + j))), s), b), df, out + j);
        }
    }
}

// Rows [r0, r1) of y[T][m.rows] = x[T][m.cols] * m^T. The rows are dequantized KC columns at a
// time into panels laid out [k][NR] (NR = two vectors), which the micro-tiles then stream while
// broadcasting the inputs. Every weight is dequantized once per call, whatever T is, and
// every output sums its products in the order of k, so the result does not depend on how the
// rows are split into tasks.
void GemmRows(const MatrixRef& m, const float* x, int64_t T, float* y, int64_t r0, int64_t r1)
{
    const hn::ScalableTag<float> df;
    const int64_t N = int64_t(hn::Lanes(df));
    const int64_t NR = 2 * N;
    const int64_t mrMax = TileRows();
    const int64_t panels = (r1 - r0 + NR - 1) / NR;
    thread_local std::vector<float> panelBuf, rowBuf, tile;
    panelBuf.resize(size_t(panels * KC * NR));
    rowBuf.resize(size_t(KC));
    tile.resize(size_t(MR * NR));
    const int64_t cols = m.cols;
    for (int64_t k0 = 0; k0 < cols; k0 += KC) {
        const int64_t kc = std::min(KC, cols - k0);
        for (int64_t p = 0; p < panels; ++p) {
            float* panel = panelBuf.data() + p * KC * NR;
            for (int64_t i = 0; i < NR; ++i) {
                const int64_t r = r0 + p * NR + i;
                if (r < r1) {
                    DequantizeRow(m, r, k0, kc, rowBuf.data());
                    for (int64_t k = 0; k < kc; ++k)
                        panel[k * NR + i] = rowBuf[size_t(k)];
                } else {
                    for (int64_t k = 0; k < kc; ++k)
                        panel[k * NR + i] = 0.0f;
                }
            }
        }
        const bool accumulate = k0 > 0;
        for (int64_t t0 = 0; t0 < T; t0 += mrMax) {
            const int64_t mr = std::min(mrMax, T - t0);
            const float* xt = x + t0 * cols + k0;
            for (int64_t p = 0; p < panels; ++p) {
                const float* panel = panelBuf.data() + p * KC * NR;
                const int64_t rb = r0 + p * NR;
                const int64_t nr = std::min(NR, r1 - rb);
                float* yt = y + t0 * m.rows + rb;
                int64_t ldy = m.rows;
                float* out = yt;
                if (nr < NR) {
                    // A partial panel works on a scratch tile so no write passes the row range.
                    out = tile.data();
                    ldy = NR;
                    for (int64_t i = 0; i < mr; ++i)
                        for (int64_t j = 0; j < NR; ++j)
                            out[i * NR + j] = (accumulate && j < nr) ? yt[i * m.rows + j] : 0.0f;
                }
                const bool load = accumulate || nr < NR;
                Tile(mr, panel, NR, xt, cols, kc, out, ldy, load);
                if (nr < NR)
                    for (int64_t i = 0; i < mr; ++i)
                        for (int64_t j = 0; j < nr; ++j)
                            yt[i * m.rows + j] = out[i * NR + j];
            }
        }
    }
}

} // namespace HWY_NAMESPACE
} // namespace qmk
} // namespace qrt
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace qrt {

namespace qmk {
HWY_EXPORT(FloatLanes);
HWY_EXPORT(TargetName);
HWY_EXPORT(MatVecQ4Rows);
HWY_EXPORT(MatVecQ8Rows);
HWY_EXPORT(IntDotTarget);
HWY_EXPORT(MatVecInt4Rows);
HWY_EXPORT(QuantizeInput);
HWY_EXPORT(QuantizeRows);
HWY_EXPORT(GemmInt4Rows);
HWY_EXPORT(Dot);
HWY_EXPORT(DotF16);
HWY_EXPORT(Axpy);
HWY_EXPORT(AxpyF16);
HWY_EXPORT(ToF16);
HWY_EXPORT(FromF16);
HWY_EXPORT(RmsNorm);
HWY_EXPORT(GeluTanhMul);
HWY_EXPORT(SiluMul);
HWY_EXPORT(Softmax);
HWY_EXPORT(Softcap);
HWY_EXPORT(ArgMax);
HWY_EXPORT(GemmRows);
HWY_EXPORT(MatMul);
} // namespace qmk

float bf16ToFloat(uint16_t v)
{
    const uint32_t bits = uint32_t(v) << 16;
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

uint16_t floatToBf16(float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    if ((bits & 0x7fffffffu) > 0x7f800000u)
        return uint16_t((bits >> 16) | 0x40);
    const uint32_t rounding = 0x7fffu + ((bits >> 16) & 1u);
    return uint16_t((bits + rounding) >> 16);
}

float f16ToFloat(uint16_t h)
{
    const uint32_t sign = uint32_t(h & 0x8000u) << 16;
    const uint32_t exp = (h >> 10) & 0x1fu;
    uint32_t mant = h & 0x3ffu;
    uint32_t bits;
    if (exp == 0) {
        if (mant == 0) {
            bits = sign;
        } else {
            int e = -1;
            do {
                ++e;
                mant <<= 1;
            } while ((mant & 0x400u) == 0);
            bits = sign | (uint32_t(127 - 15 - e) << 23) | ((mant & 0x3ffu) << 13);
        }
    } else if (exp == 31) {
        bits = sign | 0x7f800000u | (mant << 13);
    } else {
        bits = sign | ((exp + 127 - 15) << 23) | (mant << 13);
    }
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

uint16_t floatToF16(float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    const uint32_t sign = (bits >> 16) & 0x8000u;
    const int32_t exp = int32_t((bits >> 23) & 0xffu) - 127 + 15;
    uint32_t mant = bits & 0x7fffffu;
    if (((bits >> 23) & 0xffu) == 0xffu)
        return uint16_t(sign | 0x7c00u | (mant ? 0x200u : 0u));
    if (exp >= 31)
        return uint16_t(sign | 0x7c00u);
    if (exp <= 0) {
        if (exp < -10)
            return uint16_t(sign);
        mant |= 0x800000u;
        const int shift = 14 - exp;
        uint32_t half = mant >> shift;
        const uint32_t rem = mant & ((1u << shift) - 1u);
        const uint32_t halfway = 1u << (shift - 1);
        if (rem > halfway || (rem == halfway && (half & 1u)))
            ++half;
        return uint16_t(sign | half);
    }
    uint32_t half = (uint32_t(exp) << 10) | (mant >> 13);
    const uint32_t rem = mant & 0x1fffu;
    if (rem > 0x1000u || (rem == 0x1000u && (half & 1u)))
        ++half;
    return uint16_t(sign | half);
}

int64_t MatrixRef::rowBytes() const
{
    if (kind == Kind::Quantized)
        return cols * bits / 8;
    return cols * int64_t(dtypeSize(dataType));
}

int64_t MatrixRef::byteSize() const
{
    int64_t bytes = rows * rowBytes();
    if (kind == Kind::Quantized)
        bytes += 2 * rows * groupsPerRow() * int64_t(dtypeSize(scaleType));
    return bytes;
}

void MatrixRef::rowToFloat(int64_t row, int64_t k0, int64_t k1, float* out) const
{
    const uint8_t* base = data + row * rowBytes();
    if (kind == Kind::Dense) {
        switch (dataType) {
        case DType::F32: std::memcpy(out, reinterpret_cast<const float*>(base) + k0, size_t(k1 - k0) * 4); return;
        case DType::BF16:
            for (int64_t k = k0; k < k1; ++k)
                out[k - k0] = bf16ToFloat(reinterpret_cast<const uint16_t*>(base)[k]);
            return;
        default:
            for (int64_t k = k0; k < k1; ++k)
                out[k - k0] = f16ToFloat(reinterpret_cast<const uint16_t*>(base)[k]);
            return;
        }
    }
    const int64_t g = groupsPerRow();
    const uint32_t mask = (1u << bits) - 1u;
    int64_t k = k0;
    while (k < k1) {
        const int64_t group = k / groupSize;
        const int64_t end = std::min(k1, (group + 1) * groupSize);
        const float s = qmk_common::scaleAt(*this, scales, row * g + group);
        const float b = qmk_common::scaleAt(*this, biases, row * g + group);
        if (bits == 4) {
            for (; k < end; ++k) {
                const uint8_t byte = base[k >> 1];
                out[k - k0] = float((k & 1) ? (byte >> 4) : (byte & 15)) * s + b;
            }
        } else {
            for (; k < end; ++k) {
                const int64_t bit = k * bits;
                out[k - k0] = float((base[bit >> 3] >> (bit & 7)) & mask) * s + b;
            }
        }
    }
}

namespace Kernels {

const char* targetName()
{
    return HWY_DYNAMIC_DISPATCH(qmk::TargetName)();
}

namespace {

// The input of one matrix-vector product, split the way the quantized kernels read it.
struct PreparedInput {
    int bits = 0;
    int groupSize = 0;
    bool integer = false;  // the 8-bit input of the integer kernels, not the float split below
    std::vector<float> xe, xo, gsum;
    qmk_common::Int8Input q;
};

bool intDotTarget()
{
    return HWY_DYNAMIC_DISPATCH(qmk::IntDotTarget)();
}

bool simdEligible(const MatrixRef& m, int64_t lanes)
{
    if (m.kind != MatrixRef::Kind::Quantized)
        return false;
    if (m.bits == 4)
        return (m.groupSize / 2) % lanes == 0;
    if (m.bits == 8)
        return m.groupSize % lanes == 0;
    return false;
}

void prepare(PreparedInput& p, const MatrixRef& m, const float* x)
{
    p.bits = m.bits;
    p.groupSize = m.groupSize;
    p.integer = integerProduct(m);
    if (p.integer) {
        HWY_DYNAMIC_DISPATCH(qmk::QuantizeInput)(x, m.cols, m.groupSize, p.q);
        return;
    }
    const int64_t n = m.cols;
    p.gsum.assign(size_t(n / m.groupSize), 0.0f);
    for (int64_t g = 0; g < n / m.groupSize; ++g) {
        float s = 0;
        for (int64_t i = 0; i < m.groupSize; ++i)
            s += x[g * m.groupSize + i];
        p.gsum[size_t(g)] = s;
    }
    if (m.bits == 4) {
        p.xe.resize(size_t(n / 2));
        p.xo.resize(size_t(n / 2));
        for (int64_t i = 0; i < n / 2; ++i) {
            p.xe[size_t(i)] = x[2 * i];
            p.xo[size_t(i)] = x[2 * i + 1];
        }
    }
}

void genericRows(const MatrixRef& m, const float* x, float* y, int64_t r0, int64_t r1)
{
    thread_local std::vector<float> row;
    row.resize(size_t(m.cols));
    for (int64_t r = r0; r < r1; ++r) {
        m.rowToFloat(r, 0, m.cols, row.data());
        y[r] = HWY_DYNAMIC_DISPATCH(qmk::Dot)(row.data(), x, m.cols);
    }
}

} // namespace

namespace {
thread_local bool t_floatInput = false;
} // namespace

FloatInputScope::FloatInputScope(bool on)
    : m_previous(t_floatInput)
{
    t_floatInput = t_floatInput || on;
}

FloatInputScope::~FloatInputScope() { t_floatInput = m_previous; }

bool integerProduct(const MatrixRef& m)
{
    return !m.floatInput && !t_floatInput && qmk_common::int4Eligible(m) && intDotTarget();
}

void quantizeInput(const float* x, int64_t n, int groupSize, int8_t* q, int8_t* r, float* dx)
{
    qmk_common::Int8Input p;
    HWY_DYNAMIC_DISPATCH(qmk::QuantizeInput)(x, n, groupSize, p);
    for (int64_t k = 0; k < n; ++k) {
        q[k] = (k & 1) ? p.qo[size_t(k / 2)] : p.qe[size_t(k / 2)];
        r[k] = (k & 1) ? p.ro[size_t(k / 2)] : p.re[size_t(k / 2)];
    }
    std::copy(p.dx.begin(), p.dx.end(), dx);
}

void multiplyRow(const Product* products, int count, const float* x, ThreadPool& pool, const RowsDone& done, int64_t align)
{
    if (count <= 0)
        return;
    const int64_t lanes = HWY_DYNAMIC_DISPATCH(qmk::FloatLanes)();
    const int64_t threads = pool.threadCount();
    struct Task {
        int product;
        int64_t r0, r1;
    };
    // Reused from call to call: a decoding step makes over a hundred of these products.
    thread_local std::vector<Task> tasks;
    thread_local std::vector<PreparedInput> prepared;
    thread_local std::vector<int> source;
    tasks.clear();
    if (prepared.size() < size_t(count))
        prepared.resize(size_t(count));
    source.assign(size_t(count), -1);
    // Whole groups of four rows, as the kernels take them, and whole multiples of `align`.
    const int64_t step = std::lcm<int64_t>(4, std::max<int64_t>(1, align));
    for (int i = 0; i < count; ++i) {
        const MatrixRef& m = *products[i].matrix;
        if (simdEligible(m, lanes) || integerProduct(m)) {
            // Matrices of the same format share one prepared input.
            for (int j = 0; j < i && source[size_t(i)] < 0; ++j)
                if (source[size_t(j)] == j && prepared[size_t(j)].bits == m.bits && prepared[size_t(j)].groupSize == m.groupSize
                    && prepared[size_t(j)].integer == integerProduct(m))
                    source[size_t(i)] = j;
            if (source[size_t(i)] < 0) {
                prepare(prepared[size_t(i)], m, x);
                source[size_t(i)] = i;
            }
        }
        // Row chunks of about 256 KiB of weights, and at least four a thread. Each thread reads
        // its chunk as one stream, and longer streams read faster (chunks of 64 KiB decoded
        // about a tenth slower at 4 and 8 threads); a small matrix (the attention output's 1152
        // rows) still splits into enough chunks that no thread idles in its last round. Rounded
        // to the nearest whole step, so that a coarse `align` does not halve the chunks.
        int64_t chunk = (256 << 10) / std::max<int64_t>(1, m.rowBytes());
        if (threads > 1)
            chunk = std::min(chunk, (m.rows + 16 * threads - 1) / (16 * threads) * 4);
        chunk = std::max(step, (chunk + step / 2) / step * step);
        for (int64_t r = 0; r < m.rows; r += chunk)
            tasks.push_back({ i, r, std::min(m.rows, r + chunk) });
    }
    const Task* list = tasks.data();
    const PreparedInput* inputs = prepared.data();
    const int* from = source.data();
    pool.parallelFor(int64_t(tasks.size()), [&](int64_t t, int) {
        const Task& task = list[t];
        const MatrixRef& m = *products[task.product].matrix;
        float* y = products[task.product].y;
        if (from[task.product] < 0) {
            genericRows(m, x, y, task.r0, task.r1);
        } else {
            const PreparedInput& p = inputs[from[task.product]];
            if (p.integer)
                HWY_DYNAMIC_DISPATCH(qmk::MatVecInt4Rows)(m, p.q, y, task.r0, task.r1);
            else if (!simdEligible(m, lanes))
                genericRows(m, x, y, task.r0, task.r1);
            else if (m.bits == 4)
                HWY_DYNAMIC_DISPATCH(qmk::MatVecQ4Rows)(m, p.xe.data(), p.xo.data(), p.gsum.data(), y, task.r0, task.r1);
            else
                HWY_DYNAMIC_DISPATCH(qmk::MatVecQ8Rows)(m, x, p.gsum.data(), y, task.r0, task.r1);
        }
        if (done)
            done(task.product, task.r0, task.r1);
    });
}

void multiply(const Product* products, int count, const float* x, int64_t T, ThreadPool& pool)
{
    if (count <= 0 || T <= 0)
        return;
    if (T == 1)
        return multiplyRow(products, count, x, pool);
    const int64_t lanes = HWY_DYNAMIC_DISPATCH(qmk::FloatLanes)();
    struct Task {
        int product;
        int64_t r0, r1;
    };
    std::vector<Task> tasks;
    const int64_t threads = pool.threadCount();
    // 4-bit matrices on the integer path share one quantized copy of the input rows per group
    // size (the query, key and value projections of a step are one call), made in parallel
    // before the products; the others multiply floats with dequantized panels.
    std::vector<qmk_common::Int16Rows> quantized;
    std::vector<int> source(size_t(count), -1);
    for (int i = 0; i < count; ++i) {
        const MatrixRef& m = *products[i].matrix;
        if (!integerProduct(m))
            continue;
        for (size_t j = 0; j < quantized.size(); ++j)
            if (quantized[j].groupSize == m.groupSize)
                source[size_t(i)] = int(j);
        if (source[size_t(i)] < 0) {
            source[size_t(i)] = int(quantized.size());
            qmk_common::resizeRows(quantized.emplace_back(), T, m.cols, m.groupSize);
        }
    }
    for (qmk_common::Int16Rows& in : quantized)
        pool.parallelRanges(T, std::max<int64_t>(1, T / (4 * threads)),
                            [&](int64_t t0, int64_t t1) { HWY_DYNAMIC_DISPATCH(qmk::QuantizeRows)(x, in, t0, t1); });
    const int64_t NR = 2 * lanes;
    // Integer tasks take 64 weight rows, as many as four float panels of AVX2 hold.
    constexpr int64_t IntRowsPerTask = 64;
    int64_t totalPanels = 0;
    for (int i = 0; i < count; ++i)
        totalPanels += (products[i].matrix->rows + NR - 1) / NR;
    // Four panels per task share each loaded input tile, unless that leaves threads idle.
    const int64_t perTask = totalPanels >= qmk_common::PanelsPerTask * 2 * threads ? qmk_common::PanelsPerTask : 1;
    for (int i = 0; i < count; ++i) {
        const MatrixRef& m = *products[i].matrix;
        const int64_t rowsPerTask = source[size_t(i)] >= 0 ? IntRowsPerTask : perTask * NR;
        for (int64_t r = 0; r < m.rows; r += rowsPerTask)
            tasks.push_back({ i, r, std::min(m.rows, r + rowsPerTask) });
    }
    // Too few tasks leave threads idle in the last round (1152 rows are 18 tasks of 64): the input
    // rows split as well, into spans of at least 64, until there are about eight tasks a thread.
    // A span reads (and on the float path dequantizes) its weights once more, little beside the
    // products over 64 rows; every output is computed the same way whichever task holds it, so
    // the split changes no bit.
    const int64_t wanted = 8 * threads;
    const int64_t spans = threads > 1 ? std::clamp<int64_t>((wanted + int64_t(tasks.size()) - 1) / int64_t(tasks.size()), 1, std::max<int64_t>(1, T / 64)) : 1;
    const int64_t span = (T + spans - 1) / spans;
    pool.parallelFor(int64_t(tasks.size()) * spans, [&](int64_t t, int) {
        const Task& task = tasks[size_t(t / spans)];
        const int64_t t0 = (t % spans) * span, t1 = std::min(T, t0 + span);
        if (t0 >= t1)
            return;
        const MatrixRef& m = *products[task.product].matrix;
        float* y = products[task.product].y;
        if (const int q = source[size_t(task.product)]; q >= 0)
            HWY_DYNAMIC_DISPATCH(qmk::GemmInt4Rows)(m, quantized[size_t(q)], y, t0, t1, task.r0, task.r1);
        else
            HWY_DYNAMIC_DISPATCH(qmk::GemmRows)(m, x + t0 * m.cols, t1 - t0, y + t0 * m.rows, task.r0, task.r1);
    });
}

void matmul(const float* a, int64_t lda, const float* b, int64_t ldb, float* c, int64_t ldc, int64_t M, int64_t N, int64_t K, bool accumulate)
{
    HWY_DYNAMIC_DISPATCH(qmk::MatMul)(a, lda, b, ldb, c, ldc, M, N, K, accumulate);
}
float dot(const float* a, const float* b, int64_t n) { return HWY_DYNAMIC_DISPATCH(qmk::Dot)(a, b, n); }
float dotF16(const float* a, const uint16_t* b, int64_t n) { return HWY_DYNAMIC_DISPATCH(qmk::DotF16)(a, b, n); }
void axpy(float* y, float a, const float* x, int64_t n) { HWY_DYNAMIC_DISPATCH(qmk::Axpy)(y, a, x, n); }
void axpyF16(float* y, float a, const uint16_t* x, int64_t n) { HWY_DYNAMIC_DISPATCH(qmk::AxpyF16)(y, a, x, n); }
void toF16(const float* x, uint16_t* out, int64_t n) { HWY_DYNAMIC_DISPATCH(qmk::ToF16)(x, out, n); }
void fromF16(const uint16_t* x, float* out, int64_t n) { HWY_DYNAMIC_DISPATCH(qmk::FromF16)(x, out, n); }
void rmsNorm(const float* x, const float* w, float* out, int64_t n, float eps) { HWY_DYNAMIC_DISPATCH(qmk::RmsNorm)(x, w, out, n, eps); }
void geluTanhMul(float* gate, const float* up, int64_t n) { HWY_DYNAMIC_DISPATCH(qmk::GeluTanhMul)(gate, up, n); }
void siluMul(float* gate, const float* up, int64_t n) { HWY_DYNAMIC_DISPATCH(qmk::SiluMul)(gate, up, n); }
void softmax(float* x, int64_t n) { HWY_DYNAMIC_DISPATCH(qmk::Softmax)(x, n); }
void softcap(float* x, float cap, int64_t n) { HWY_DYNAMIC_DISPATCH(qmk::Softcap)(x, cap, n); }
int64_t argmax(const float* x, int64_t n) { return HWY_DYNAMIC_DISPATCH(qmk::ArgMax)(x, n); }
void add(float* y, const float* x, int64_t n)
{
    for (int64_t i = 0; i < n; ++i)
        y[i] += x[i];
}
void scale(float* x, float s, int64_t n)
{
    for (int64_t i = 0; i < n; ++i)
        x[i] *= s;
}

} // namespace Kernels

} // namespace qrt
#endif // HWY_ONCE
