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

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <string>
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

// The input rows of a 4-bit matrix-matrix product on the integer path, each run of `run`
// elements held to its own step: the run's largest magnitude over 32,767, every element a 16-bit
// multiple of it, in the order of the row (so one vpmaddwd multiplies a pair of elements by the
// same pair of eight weight rows). A run is 32 elements for groups of 32 and 64 for larger
// groups, so it is never longer than a group and every group is a whole number of runs: a run
// is held at least as closely as the one-row products' two 8-bit parts hold its group, more
// closely where a group of 128 or more holds a few large values beside small ones. Beside it,
// per group, the exact sum of the elements, which the biases multiply.
struct Int16Rows {
    int groupSize = 0;
    int run = 0;
    int64_t cols = 0;
    std::vector<int16_t> x;     // [T][cols]
    std::vector<float> steps;   // [T][cols / run]
    std::vector<float> gsum;    // [T][cols / groupSize]
};

inline void resizeRows(Int16Rows& in, int64_t T, int64_t cols, int groupSize)
{
    in.groupSize = groupSize;
    in.run = groupSize == 32 ? 32 : 64;
    in.cols = cols;
    in.x.resize(size_t(T * cols));
    in.steps.resize(size_t(T * cols / in.run));
    in.gsum.resize(size_t(T * (cols / groupSize)));
}

// Bytes of unpacked weights (16 bits each) a task of the integer matrix-matrix product holds at
// a time: with the input rows of a micro-tile they stay in the second-level cache while every
// input row of the task meets them.
constexpr int64_t UnpackedBytes = 256 * 1024;

// Weight rows a task of the integer matrix-matrix product takes: 64, or fewer for long rows, so
// that all of a task's rows fit UnpackedBytes once unpacked, but at least two vectors of `lanes`
// rows (on AVX-512 the weights of long rows are then unpacked and multiplied a range at a time).
inline int64_t intRowsPerTask(int64_t cols, int64_t lanes)
{
    const int64_t step = 2 * lanes;
    return std::clamp<int64_t>(UnpackedBytes / (2 * cols) / step * step, step, 64);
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

// Whether the AVX2 kernels may use AVX-VNNI (the VEX forms of vpdpwssd and vpdpbusd, on Intel's
// cores from Alder Lake on, which have no AVX-512) where the processor has it: QM_SIMD_LIMIT=AVX2
// switches it off, so that such a machine measures and tests the plain AVX2 path too.
inline bool& avxVnniAllowed()
{
    static bool allowed = true;
    return allowed;
}

// A test's choice that overrides both (0: none, 1: off, 2: on even without the processor's support).
inline int& avxVnniForTest()
{
    static int mode = 0;
    return mode;
}

inline bool cpuHasAvxVnni()
{
#if defined(__x86_64__) || defined(__i386__)
    unsigned a = 0, b = 0, c = 0, d = 0;
    return __get_cpuid_count(7, 1, &a, &b, &c, &d) && ((a >> 4) & 1u);
#else
    return false;
#endif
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

// AVX-512 targets multiply in 512-bit vectors.
#undef QM_WIDE_INT
#if HWY_TARGET == HWY_AVX3 || HWY_TARGET == HWY_AVX3_DL
#define QM_WIDE_INT 1
#else
#define QM_WIDE_INT 0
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

#if HWY_TARGET == HWY_AVX2
// The same in its VEX form, for processors with AVX-VNNI; written out, as the AVX2 target's
// compiler flags do not name AVX-VNNI.
HWY_INLINE __m256i DpBusdVex(__m256i acc, __m256i a, __m256i b)
{
    asm("%{vex%} vpdpbusd %2, %1, %0" : "+x"(acc) : "x"(a), "x"(b));
    return acc;
}
#endif

// The block's integer sum in steps of 1/254 of the input's step, as floats in eight lanes: 254
// times (the low nibbles (lo) times xe plus the high nibbles (hi) times xo) plus the same sums
// with the remainders re and ro. Exact: a lane's sums of whole steps stay below 2^14 (eight
// products of at most 15 * 127), 254 times that below 2^22, so nothing rounds before the float.
// Vnni: with AVX-VNNI's vpdpbusd (the AVX2 target only).
template <bool Vnni = false>
HWY_INLINE __m256 BlockSum(__m256i lo, __m256i hi, __m256i xe, __m256i xo, __m256i re, __m256i ro)
{
#if HWY_TARGET == HWY_AVX2
    if constexpr (Vnni) {
        const __m256i whole = DpBusdVex(DpBusdVex(_mm256_setzero_si256(), lo, xe), hi, xo);
        const __m256i rest = DpBusdVex(DpBusdVex(_mm256_setzero_si256(), lo, re), hi, ro);
        return _mm256_fmadd_ps(_mm256_cvtepi32_ps(whole), _mm256_set1_ps(RemainderSteps), _mm256_cvtepi32_ps(rest));
    }
#endif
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

// The block shift of a group of more than 32 elements: it spans 1 << shift blocks of 64.
inline int GroupShift(int groupSize)
{
    int shift = 0;
    while ((int64_t(32) << shift) < groupSize / 2)
        ++shift;
    return shift;
}

// One row's scales times the input's steps, into s[groups], and the sum of its biases times the
// input's exact group sums, which the row's result adds at the end.
template <DType S>
HWY_INLINE float RowScales(const MatrixRef& m, const Int8Input& in, int64_t row, float* s)
{
    const int64_t groups = m.groupsPerRow(), base = row * groups;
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
    return b;
}

// R rows from r on. Pair: groups of 32, two to a block; otherwise a group spans 1 << shift blocks.
template <DType S, int R, bool Pair, bool Vnni>
HWY_INLINE void Int4Rows(const MatrixRef& m, const Int8Input& in, float* y, int64_t r, int shift, float* sd)
{
    const int64_t groups = m.groupsPerRow();
    const int64_t rowBytes = m.rowBytes();
    const int64_t blocks = rowBytes / 32;
    float biasSum[R];
    const uint8_t* rows[R];
    for (int i = 0; i < R; ++i) {
        biasSum[i] = RowScales<S>(m, in, r + i, sd + i * groups);
        rows[i] = m.data + (r + i) * rowBytes;
    }
    __m256 acc[R];
#pragma GCC unroll 4
    for (int i = 0; i < R; ++i)
        acc[i] = _mm256_setzero_ps();
    // The rows ahead are fetched into the cache while these are multiplied: two lines for each
    // block of these rows cover the same number of rows further on (the rows lie one after
    // another), about 4 KiB ahead, far enough that the memory's latency is hidden (8 KiB
    // decoded a few percent slower at one to eight threads); prefetches never fault, also past
    // the end of the matrix.
    const uintptr_t ahead = uintptr_t(rows[0]) + uintptr_t(R * rowBytes * std::max<int64_t>(1, (4096 + R * rowBytes - 1) / (R * rowBytes)));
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
            const __m256 sum = BlockSum<Vnni>(lo, hi, e, o, e2, o2);
            const float* s = sd + i * groups;
            const __m256 scale = Pair ? _mm256_set_m128(_mm_broadcast_ss(s + 2 * c + 1), _mm_broadcast_ss(s + 2 * c))
                                      : _mm256_broadcast_ss(s + (c >> shift));
            acc[i] = _mm256_fmadd_ps(sum, scale, acc[i]);
        }
    }
    for (int i = 0; i < R; ++i)
        y[r + i] = SumLanes(acc[i]) / RemainderSteps + biasSum[i];
}

#if QM_WIDE_INT
#if HWY_TARGET == HWY_AVX3_DL
HWY_INLINE __m512i DpBusd512(__m512i acc, __m512i a, __m512i b)
{
    // Written out: the target's compiler flags name AVX-VNNI rather than AVX-512 VNNI.
    asm("vpdpbusd %2, %1, %0" : "+v"(acc) : "v"(a), "v"(b));
    return acc;
}
#endif

// BlockSum for two blocks side by side: lanes 0 to 7 hold the first block's sums, 8 to 15 the
// second's.
HWY_INLINE __m512 BlockSum2(__m512i lo, __m512i hi, __m512i xe, __m512i xo, __m512i re, __m512i ro)
{
#if HWY_TARGET == HWY_AVX3_DL
    const __m512i whole = DpBusd512(DpBusd512(_mm512_setzero_si512(), lo, xe), hi, xo);
    const __m512i rest = DpBusd512(DpBusd512(_mm512_setzero_si512(), lo, re), hi, ro);
    return _mm512_fmadd_ps(_mm512_cvtepi32_ps(whole), _mm512_set1_ps(RemainderSteps), _mm512_cvtepi32_ps(rest));
#else
    const __m512i whole = _mm512_add_epi16(_mm512_maddubs_epi16(lo, xe), _mm512_maddubs_epi16(hi, xo));
    const __m512i rest = _mm512_add_epi16(_mm512_maddubs_epi16(lo, re), _mm512_maddubs_epi16(hi, ro));
    const __m512i sum = _mm512_add_epi32(_mm512_madd_epi16(whole, _mm512_set1_epi16(int16_t(RemainderSteps))), _mm512_madd_epi16(rest, _mm512_set1_epi16(1)));
    return _mm512_cvtepi32_ps(sum);
#endif
}

// Int4Rows in 512-bit vectors, two 32-byte blocks of each row at a time (an odd last block in
// 256-bit vectors): half the instructions per weight, so that a decoding step on many threads is
// held by the memory rather than by the cores.
template <DType S, int R, bool Pair>
HWY_INLINE void Int4Rows512(const MatrixRef& m, const Int8Input& in, float* y, int64_t r, int shift, float* sd)
{
    const int64_t groups = m.groupsPerRow();
    const int64_t rowBytes = m.rowBytes();
    const int64_t blocks = rowBytes / 32, doubles = blocks / 2;
    float biasSum[R];
    const uint8_t* rows[R];
    for (int i = 0; i < R; ++i) {
        biasSum[i] = RowScales<S>(m, in, r + i, sd + i * groups);
        rows[i] = m.data + (r + i) * rowBytes;
    }
    __m512 acc[R];
#pragma GCC unroll 4
    for (int i = 0; i < R; ++i)
        acc[i] = _mm512_setzero_ps();
    // Rows fetched ahead as in Int4Rows, R lines for each 64 bytes of these rows.
    const uintptr_t ahead = uintptr_t(rows[0]) + uintptr_t(R * rowBytes * std::max<int64_t>(1, (4096 + R * rowBytes - 1) / (R * rowBytes)));
    const __m512i mask = _mm512_set1_epi8(15);
    // Which of the scales in a 128-bit load each lane takes: groups of 32 hold four to a pair of
    // blocks, groups of 64 two.
    const __m512i quarters = _mm512_set_epi32(3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0);
    const __m512i halves = _mm512_set_epi32(1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    for (int64_t c = 0; c < doubles; ++c) {
        for (int l = 0; l < R; ++l)
            _mm_prefetch(reinterpret_cast<const char*>(ahead + uintptr_t((c * R + l) * 64)), _MM_HINT_T0);
        const __m512i e = _mm512_loadu_si512(in.qe.data() + 64 * c), o = _mm512_loadu_si512(in.qo.data() + 64 * c);
        const __m512i e2 = _mm512_loadu_si512(in.re.data() + 64 * c), o2 = _mm512_loadu_si512(in.ro.data() + 64 * c);
#pragma GCC unroll 4
        for (int i = 0; i < R; ++i) {
            const __m512i w = _mm512_loadu_si512(rows[i] + 64 * c);
            const __m512i lo = _mm512_and_si512(w, mask);
            const __m512i hi = _mm512_and_si512(_mm512_srli_epi16(w, 4), mask);
            const __m512 sum = BlockSum2(lo, hi, e, o, e2, o2);
            const float* s = sd + i * groups;
            __m512 scale;
            if constexpr (Pair)
                scale = _mm512_permutexvar_ps(quarters, _mm512_castps128_ps512(_mm_loadu_ps(s + 4 * c)));
            else if (shift == 0)
                scale = _mm512_permutexvar_ps(halves, _mm512_castps128_ps512(_mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(s + 2 * c)))));
            else
                scale = _mm512_set1_ps(s[(2 * c) >> shift]);
            acc[i] = _mm512_fmadd_ps(sum, scale, acc[i]);
        }
    }
    float tail[R];
    for (int i = 0; i < R; ++i)
        tail[i] = 0;
    if (blocks % 2) {
        const int64_t c = blocks - 1;
        const __m256i e = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in.qe.data()) + c), o = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in.qo.data()) + c);
        const __m256i e2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in.re.data()) + c), o2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in.ro.data()) + c);
        for (int i = 0; i < R; ++i) {
            const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[i]) + c);
            const __m256i low = _mm256_set1_epi8(15);
            const __m256 sum = BlockSum(_mm256_and_si256(w, low), _mm256_and_si256(_mm256_srli_epi16(w, 4), low), e, o, e2, o2);
            const float* s = sd + i * groups;
            const __m256 scale = Pair ? _mm256_set_m128(_mm_broadcast_ss(s + 2 * c + 1), _mm_broadcast_ss(s + 2 * c)) : _mm256_broadcast_ss(s + (c >> shift));
            tail[i] = SumLanes(_mm256_mul_ps(sum, scale));
        }
    }
    for (int i = 0; i < R; ++i)
        y[r + i] = (_mm512_reduce_add_ps(acc[i]) + tail[i]) / RemainderSteps + biasSum[i];
}
#endif

template <DType S, bool Pair, bool Vnni>
void Int4RowRange(const MatrixRef& m, const Int8Input& in, float* y, int64_t r0, int64_t r1)
{
    const int shift = Pair ? 0 : GroupShift(m.groupSize);
    thread_local std::vector<float> sd;
    sd.resize(size_t(4 * m.groupsPerRow()));
    int64_t r = r0;
#if QM_WIDE_INT
    for (; r + 4 <= r1; r += 4)
        Int4Rows512<S, 4, Pair>(m, in, y, r, shift, sd.data());
    for (; r < r1; ++r)
        Int4Rows512<S, 1, Pair>(m, in, y, r, shift, sd.data());
#else
    for (; r + 4 <= r1; r += 4)
        Int4Rows<S, 4, Pair, Vnni>(m, in, y, r, shift, sd.data());
    for (; r < r1; ++r)
        Int4Rows<S, 1, Pair, Vnni>(m, in, y, r, shift, sd.data());
#endif
}
#endif

// Whether this target's integer kernels use AVX-VNNI: on the AVX2 target where the processor
// has it and QM_SIMD_LIMIT leaves it on.
bool UseAvxVnni()
{
#if HWY_TARGET == HWY_AVX2
    static const bool has = cpuHasAvxVnni();
    if (const int test = avxVnniForTest())
        return test == 2;
    return has && avxVnniAllowed();
#else
    return false;
#endif
}

#if QM_INT_DOT
template <DType S, bool Pair>
void Int4RowRangeOf(const MatrixRef& m, const Int8Input& in, float* y, int64_t r0, int64_t r1)
{
#if HWY_TARGET == HWY_AVX2
    if (UseAvxVnni())
        return Int4RowRange<S, Pair, true>(m, in, y, r0, r1);
#endif
    Int4RowRange<S, Pair, false>(m, in, y, r0, r1);
}
#endif

// Rows [r0, r1) of a matrix that int4Eligible() takes, on a target where IntDotTarget() holds.
void MatVecInt4Rows(const MatrixRef& m, const Int8Input& in, float* y, int64_t r0, int64_t r1)
{
#if QM_INT_DOT
    const bool pair = m.groupSize == 32;
    switch (m.scaleType) {
    case DType::BF16: return pair ? Int4RowRangeOf<DType::BF16, true>(m, in, y, r0, r1) : Int4RowRangeOf<DType::BF16, false>(m, in, y, r0, r1);
    case DType::F16: return pair ? Int4RowRangeOf<DType::F16, true>(m, in, y, r0, r1) : Int4RowRangeOf<DType::F16, false>(m, in, y, r0, r1);
    default: return pair ? Int4RowRangeOf<DType::F32, true>(m, in, y, r0, r1) : Int4RowRangeOf<DType::F32, false>(m, in, y, r0, r1);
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
    const int64_t cols = in.cols, groups = cols / in.groupSize, G = in.groupSize, run = in.run, runs = cols / run;
    const __m256 magnitude = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
    for (int64_t t = t0; t < t1; ++t) {
        const float* v = x + t * cols;
        float* st = in.steps.data() + t * runs;
        int16_t* out = in.x.data() + t * cols;
        for (int64_t l = 0; l < runs; ++l) {
            const float* e = v + run * l;
            __m256 m8 = _mm256_setzero_ps();
            for (int64_t i = 0; i < run; i += 8)
                m8 = _mm256_max_ps(m8, _mm256_and_ps(_mm256_loadu_ps(e + i), magnitude));
            __m128 m = _mm_max_ps(_mm256_castps256_ps128(m8), _mm256_extractf128_ps(m8, 1));
            m = _mm_max_ps(m, _mm_movehl_ps(m, m));
            const float amax = _mm_cvtss_f32(_mm_max_ss(m, _mm_movehdup_ps(m)));
            st[l] = amax / 32767.0f;
            const __m256 f = _mm256_set1_ps(amax > 0 ? 32767.0f / amax : 0.0f);
            for (int64_t i = 0; i < run; i += 16) {
                // vpackssdw packs within 128-bit halves; the permutation puts the elements back in
                // order.
                const __m256i q = _mm256_packs_epi32(_mm256_cvtps_epi32(_mm256_mul_ps(_mm256_loadu_ps(e + i), f)),
                                                     _mm256_cvtps_epi32(_mm256_mul_ps(_mm256_loadu_ps(e + i + 8), f)));
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + run * l + i), _mm256_permute4x64_epi64(q, _MM_SHUFFLE(3, 1, 2, 0)));
            }
        }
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
// The integer matrix-matrix kernel's vectors: eight 32-bit lanes on AVX2, sixteen on AVX-512,
// where vpdpwssd (AVX-512 VNNI) fuses vpmaddwd and the 32-bit addition after it, and its 32
// registers hold twelve input rows' accumulators for two vectors of weight rows.
#if QM_WIDE_INT
constexpr int IntLanes = 16;
constexpr int IntTileInputs = 12;
using IVec = __m512i;
using FVec = __m512;
HWY_INLINE IVec ILoad(const int32_t* p) { return _mm512_loadu_si512(p); }
HWY_INLINE IVec IZero() { return _mm512_setzero_si512(); }
HWY_INLINE IVec ISet1(int32_t v) { return _mm512_set1_epi32(v); }
// acc + the products of the 16-bit pairs of w and x, added pairwise into 32-bit lanes.
HWY_INLINE IVec PairDot(IVec acc, IVec w, IVec x)
{
#if HWY_TARGET == HWY_AVX3_DL
    // Written out: the target's compiler flags name AVX-VNNI rather than AVX-512 VNNI, so the
    // intrinsic is not available to it.
    asm("vpdpwssd %2, %1, %0" : "+v"(acc) : "v"(w), "v"(x));
    return acc;
#else
    return _mm512_add_epi32(acc, _mm512_madd_epi16(w, x));
#endif
}
HWY_INLINE FVec FLoad(const float* p) { return _mm512_loadu_ps(p); }
HWY_INLINE void FStore(float* p, FVec v) { _mm512_storeu_ps(p, v); }
HWY_INLINE FVec FSet1(float v) { return _mm512_set1_ps(v); }
HWY_INLINE FVec FMul(FVec a, FVec b) { return _mm512_mul_ps(a, b); }
HWY_INLINE FVec FMulAdd(FVec a, FVec b, FVec c) { return _mm512_fmadd_ps(a, b, c); }
HWY_INLINE FVec IToF(IVec v) { return _mm512_cvtepi32_ps(v); }
#else
constexpr int IntLanes = 8;
// With two vectors of eight weight rows, the twelve integer accumulators of six input rows, the
// two weight vectors, one broadcast input pair and one product fill AVX2's sixteen registers.
constexpr int IntTileInputs = 6;
using IVec = __m256i;
using FVec = __m256;
HWY_INLINE IVec ILoad(const int32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
HWY_INLINE IVec IZero() { return _mm256_setzero_si256(); }
HWY_INLINE IVec ISet1(int32_t v) { return _mm256_set1_epi32(v); }
HWY_INLINE IVec PairDot(IVec acc, IVec w, IVec x) { return _mm256_add_epi32(acc, _mm256_madd_epi16(w, x)); }
// The same fused by AVX-VNNI's vpdpwssd (VEX form), written out as the target's flags do not name
// AVX-VNNI.
HWY_INLINE IVec PairDotVex(IVec acc, IVec w, IVec x)
{
    asm("%{vex%} vpdpwssd %2, %1, %0" : "+x"(acc) : "x"(w), "x"(x));
    return acc;
}
HWY_INLINE FVec FLoad(const float* p) { return _mm256_loadu_ps(p); }
HWY_INLINE void FStore(float* p, FVec v) { _mm256_storeu_ps(p, v); }
HWY_INLINE FVec FSet1(float v) { return _mm256_set1_ps(v); }
HWY_INLINE FVec FMul(FVec a, FVec b) { return _mm256_mul_ps(a, b); }
HWY_INLINE FVec FMulAdd(FVec a, FVec b, FVec c) { return _mm256_fmadd_ps(a, b, c); }
HWY_INLINE FVec IToF(IVec v) { return _mm256_cvtepi32_ps(v); }
#endif

// The weights of eight rows (rows at data, rowBytes apart; rows past `valid` read as zeros),
// bytes [b0, b0 + count) of each (count a multiple of 16), unpacked for the matrix-matrix kernel:
// per byte j, that is per pair of elements 2j and 2j + 1, eight 32-bit lanes at out + j * stride,
// lane l holding row l's weight 2j in its low 16 bits and weight 2j + 1 in its high 16 bits.
// Sixteen bytes of each row are transposed at a time (a byte matrix of eight rows in three rounds
// of unpacking), then split into their nibbles and widened.
void UnpackPairs8(const uint8_t* data, int64_t rowBytes, int valid, int64_t b0, int64_t count, int32_t* out, int64_t stride)
{
    const __m128i low = _mm_set1_epi8(15);
    for (int64_t b = b0; b < b0 + count; b += 16) {
        __m128i a[8];
        for (int l = 0; l < 8; ++l)
            a[l] = l < valid ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + l * rowBytes + b)) : _mm_setzero_si128();
        // Bytes of rows 2i and 2i + 1 side by side, then four rows' bytes, then all eight: the
        // k-th vector of the last round holds byte 2k of rows 0 to 7, then byte 2k + 1.
        const __m128i p0 = _mm_unpacklo_epi8(a[0], a[1]), p1 = _mm_unpackhi_epi8(a[0], a[1]);
        const __m128i p2 = _mm_unpacklo_epi8(a[2], a[3]), p3 = _mm_unpackhi_epi8(a[2], a[3]);
        const __m128i p4 = _mm_unpacklo_epi8(a[4], a[5]), p5 = _mm_unpackhi_epi8(a[4], a[5]);
        const __m128i p6 = _mm_unpacklo_epi8(a[6], a[7]), p7 = _mm_unpackhi_epi8(a[6], a[7]);
        const __m128i q[8] = { _mm_unpacklo_epi16(p0, p2), _mm_unpackhi_epi16(p0, p2), _mm_unpacklo_epi16(p1, p3), _mm_unpackhi_epi16(p1, p3),
                               _mm_unpacklo_epi16(p4, p6), _mm_unpackhi_epi16(p4, p6), _mm_unpacklo_epi16(p5, p7), _mm_unpackhi_epi16(p5, p7) };
        int32_t* o = out + (b - b0) * stride;
        for (int k = 0; k < 4; ++k) {
            const __m128i lo4 = _mm_unpacklo_epi32(q[k], q[k + 4]), hi4 = _mm_unpackhi_epi32(q[k], q[k + 4]);
            for (int h = 0; h < 2; ++h) {
                const __m128i c = h ? hi4 : lo4;
                const __m128i lo = _mm_and_si128(c, low), hi = _mm_and_si128(_mm_srli_epi16(c, 4), low);
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(o + (4 * k + 2 * h) * stride), _mm256_cvtepu8_epi16(_mm_unpacklo_epi8(lo, hi)));
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(o + (4 * k + 2 * h + 1) * stride), _mm256_cvtepu8_epi16(_mm_unpackhi_epi8(lo, hi)));
            }
        }
    }
}

// The same for one vector of IntLanes rows (lane l of pair j at out + j * IntLanes + l): eight
// rows at a time.
void UnpackPairs(const uint8_t* data, int64_t rowBytes, int valid, int64_t b0, int64_t count, int32_t* out)
{
    for (int l0 = 0; l0 < IntLanes; l0 += 8)
        UnpackPairs8(data + l0 * rowBytes, rowBytes, std::max(0, valid - l0), b0, count, out + l0, IntLanes);
}

// Where a micro-tile finds its input rows: row t's 16-bit elements at x + t * xStride, its run
// steps at steps + t * stepStride and its group sums at gsum + t * gsumStride.
struct TileInputs {
    const int16_t* x;
    const float* steps;
    const float* gsum;
    int64_t xStride, stepStride, gsumStride;
};

// R vectors of IntLanes weight rows (unpacked by UnpackPairs, vstride lanes apart; w at run c0)
// times X input rows, over the runs [c0, c1) of Run elements. Per run, every pair of elements is
// broadcast and multiplied with vpmaddwd (vpdpwssd) by the same pair of the rows, the products
// added in 32-bit lanes (at most 64 * 15 * 32,767); the run's sum, converted once, times the
// group's scale times the run's input step is added to the row's float accumulator, and after a
// group's last run its bias times the group's exact input sum. The accumulators (acc, X rows of
// accStride floats, IntLanes per weight vector) carry over between calls; the order of the
// additions is the order of the runs, and every lane does the same operations on either vector
// width, so no result depends on how rows are split into tasks or on the instruction set.
// Vnni: with AVX-VNNI's vpdpwssd in place of vpmaddwd and vpaddd (the AVX2 target only).
template <int R, int X, int Run, bool Vnni>
void Int4PairTile(const int32_t* w, int64_t vstride, const TileInputs& in, const float* scales, const float* biases, int64_t groupStride,
                  int64_t c0, int64_t c1, int runsPerGroup, float* acc, int64_t accStride)
{
    static_assert(R >= 1 && R <= 2 && X >= 1 && X <= IntTileInputs && X <= 12 && (Run == 32 || Run == 64));
    constexpr int Pairs = Run / 2;
    constexpr int L = IntLanes;
    // Named accumulators (sT0 and sT1 for input row T and the two weight vectors), so that the
    // compiler keeps them in registers.
#define QM_INT_INPUTS(F) F(0) F(1) F(2) F(3) F(4) F(5) F(6) F(7) F(8) F(9) F(10) F(11)
#define QM_DECLARE(t) [[maybe_unused]] IVec s##t##0, s##t##1;
#define QM_ZERO(t)                                                                                                     \
    if constexpr (X > t) {                                                                                             \
        s##t##0 = IZero();                                                                                             \
        s##t##1 = IZero();                                                                                             \
    }
#define QM_PAIR(t)                                                                                                     \
    if constexpr (X > t) {                                                                                             \
        int32_t pair;                                                                                                  \
        std::memcpy(&pair, xc + t * in.xStride + 2 * p, 4);                                                            \
        const IVec xv = ISet1(pair);                                                                                   \
        s##t##0 = Dot2(s##t##0, w0, xv);                                                                               \
        if constexpr (R > 1)                                                                                           \
            s##t##1 = Dot2(s##t##1, w1, xv);                                                                           \
    }
#define QM_ADD(t, r)                                                                                                   \
    if constexpr (X > t && R > r) {                                                                                    \
        float* a = acc + t * accStride + r * L;                                                                        \
        FVec v = FMulAdd(IToF(s##t##r), FMul(scale##r, FSet1(stepc[t * in.stepStride])), FLoad(a));                   \
        if (groupEnd)                                                                                                  \
            v = FMulAdd(bias##r, FSet1(in.gsum[t * in.gsumStride + g]), v);                                            \
        FStore(a, v);                                                                                                  \
    }
#define QM_ADD_BOTH(t) QM_ADD(t, 0) QM_ADD(t, 1)
    [[maybe_unused]] const auto Dot2 = [](IVec a, IVec wv, IVec xv) {
#if !QM_WIDE_INT
        if constexpr (Vnni)
            return PairDotVex(a, wv, xv);
#endif
        return PairDot(a, wv, xv);
    };
    QM_INT_INPUTS(QM_DECLARE)
    for (int64_t c = c0; c < c1; ++c) {
        const int32_t* wc = w + (c - c0) * Pairs * L;
        const int16_t* xc = in.x + c * Run;
#if !QM_WIDE_INT
        if constexpr (R == 2 && X == IntTileInputs) {
            // The full AVX2 tile written out: the compiler's own allocation of these sixteen
            // registers spills accumulators to the stack in the inner loop. One index steps
            // through the pairs, 4 bytes of each input row and 32 of each weight vector at a time.
            const int16_t* xr[6] = { xc, xc + in.xStride, xc + 2 * in.xStride, xc + 3 * in.xStride, xc + 4 * in.xStride, xc + 5 * in.xStride };
            const int32_t* wd = wc + vstride;
            int64_t i = 0;
            // With AVX-VNNI, vpdpwssd does the multiply and the addition of a pair in one.
#define QM_ROW_VNNI(addr, a, b)                                                                                        \
    "vpbroadcastd " addr ", %%ymm14\n\t"                                                                               \
    "%{vex%} vpdpwssd %%ymm14, %%ymm12, %[" #a "]\n\t"                                                                   \
    "%{vex%} vpdpwssd %%ymm14, %%ymm13, %[" #b "]\n\t"
#define QM_ROW_PLAIN(addr, a, b)                                                                                       \
    "vpbroadcastd " addr ", %%ymm14\n\t"                                                                               \
    "vpmaddwd %%ymm14, %%ymm12, %%ymm15\n\t"                                                                           \
    "vpaddd %%ymm15, %[" #a "], %[" #a "]\n\t"                                                                           \
    "vpmaddwd %%ymm14, %%ymm13, %%ymm15\n\t"                                                                           \
    "vpaddd %%ymm15, %[" #b "], %[" #b "]\n\t"
#define QM_FULL_TILE(QM_ROW)                                                                                           \
            asm volatile(                                                                                              \
                "vpxor %[s00], %[s00], %[s00]\n\t"                                                                     \
                "vpxor %[s01], %[s01], %[s01]\n\t"                                                                     \
                "vpxor %[s10], %[s10], %[s10]\n\t"                                                                     \
                "vpxor %[s11], %[s11], %[s11]\n\t"                                                                     \
                "vpxor %[s20], %[s20], %[s20]\n\t"                                                                     \
                "vpxor %[s21], %[s21], %[s21]\n\t"                                                                     \
                "vpxor %[s30], %[s30], %[s30]\n\t"                                                                     \
                "vpxor %[s31], %[s31], %[s31]\n\t"                                                                     \
                "vpxor %[s40], %[s40], %[s40]\n\t"                                                                     \
                "vpxor %[s41], %[s41], %[s41]\n\t"                                                                     \
                "vpxor %[s50], %[s50], %[s50]\n\t"                                                                     \
                "vpxor %[s51], %[s51], %[s51]\n\t"                                                                     \
                "1:\n\t"                                                                                               \
                "vmovdqu (%[w0],%[i],8), %%ymm12\n\t"                                                                  \
                "vmovdqu (%[w1],%[i],8), %%ymm13\n\t"                                                                  \
                QM_ROW("(%[x0],%[i])", s00, s01) QM_ROW("(%[x1],%[i])", s10, s11) QM_ROW("(%[x2],%[i])", s20, s21)     \
                QM_ROW("(%[x3],%[i])", s30, s31) QM_ROW("(%[x4],%[i])", s40, s41) QM_ROW("(%[x5],%[i])", s50, s51)     \
                "add $4, %[i]\n\t"                                                                                     \
                "cmp %[end], %[i]\n\t"                                                                                 \
                "jne 1b\n\t"                                                                                           \
                : [s00] "=&x"(s00), [s01] "=&x"(s01), [s10] "=&x"(s10), [s11] "=&x"(s11), [s20] "=&x"(s20), [s21] "=&x"(s21), \
                  [s30] "=&x"(s30), [s31] "=&x"(s31), [s40] "=&x"(s40), [s41] "=&x"(s41), [s50] "=&x"(s50), [s51] "=&x"(s51), [i] "+r"(i) \
                : [w0] "r"(wc), [w1] "r"(wd), [x0] "r"(xr[0]), [x1] "r"(xr[1]), [x2] "r"(xr[2]), [x3] "r"(xr[3]), [x4] "r"(xr[4]), [x5] "r"(xr[5]), \
                  [end] "i"(Pairs * 4)                                                                                 \
                : "xmm12", "xmm13", "xmm14", "xmm15", "cc", "memory")
            if constexpr (Vnni)
                QM_FULL_TILE(QM_ROW_VNNI);
            else
                QM_FULL_TILE(QM_ROW_PLAIN);
#undef QM_FULL_TILE
#undef QM_ROW_VNNI
#undef QM_ROW_PLAIN
        } else
#endif
        {
            QM_INT_INPUTS(QM_ZERO)
            for (int p = 0; p < Pairs; ++p) {
                const IVec w0 = ILoad(wc + p * L);
                [[maybe_unused]] const IVec w1 = R > 1 ? ILoad(wc + vstride + p * L) : w0;
                QM_INT_INPUTS(QM_PAIR)
            }
        }
        const int64_t g = c / runsPerGroup;
        const bool groupEnd = (c + 1) % runsPerGroup == 0;
        const float* stepc = in.steps + c;
        const FVec scale0 = FLoad(scales + g * L), bias0 = FLoad(biases + g * L);
        [[maybe_unused]] const FVec scale1 = R > 1 ? FLoad(scales + groupStride + g * L) : scale0;
        [[maybe_unused]] const FVec bias1 = R > 1 ? FLoad(biases + groupStride + g * L) : bias0;
        QM_INT_INPUTS(QM_ADD_BOTH)
    }
#undef QM_INT_INPUTS
#undef QM_DECLARE
#undef QM_ZERO
#undef QM_PAIR
#undef QM_ADD
#undef QM_ADD_BOTH
}

using Int4PairTileFn = void (*)(const int32_t*, int64_t, const TileInputs&, const float*, const float*, int64_t, int64_t, int64_t, int, float*,
                                int64_t);

template <int R, int Run, bool Vnni, size_t... X>
constexpr std::array<Int4PairTileFn, sizeof...(X)> Int4PairTiles(std::index_sequence<X...>)
{
    return { &Int4PairTile<R, int(X) + 1, Run, Vnni>... };
}

// Weight rows [r0, r1) times input rows [t0, t1), into y[t][m.rows]. The rows' weights are
// unpacked a range of runs at a time (all of a row's runs where they fit UnpackedBytes), and
// every IntTileInputs input rows meet them, two vectors of rows at a time. With one range, a
// tile's results are complete after it and go straight to y; with more, every result stays in a
// float accumulator until the last range.
template <DType S, int Run, bool Vnni>
void GemmInt4Range(const MatrixRef& m, const Int16Rows& in, float* y, int64_t t0, int64_t t1, int64_t r0, int64_t r1)
{
    static constexpr std::array<Int4PairTileFn, IntTileInputs> one = Int4PairTiles<1, Run, Vnni>(std::make_index_sequence<IntTileInputs>());
    static constexpr std::array<Int4PairTileFn, IntTileInputs> two = Int4PairTiles<2, Run, Vnni>(std::make_index_sequence<IntTileInputs>());
    constexpr int64_t Pairs = Run / 2, L = IntLanes;
    const int64_t groups = m.groupsPerRow(), rowBytes = m.rowBytes(), nr = r1 - r0, vecs = (nr + L - 1) / L, padded = vecs * L;
    const int runsPerGroup = int(m.groupSize / Run);
    const int64_t runs = m.cols / Run, runBytes = vecs * Pairs * L * 4;
    // Ranges of whole groups, as even as they come.
    const int64_t fit = std::max<int64_t>(runsPerGroup, UnpackedBytes / runBytes / runsPerGroup * runsPerGroup);
    const int64_t ranges = (runs + fit - 1) / fit;
    const int64_t span = ((runs + ranges - 1) / ranges + runsPerGroup - 1) / runsPerGroup * runsPerGroup;
    const int64_t groupStride = groups * L;
    const bool whole = ranges == 1;
    thread_local std::vector<int32_t> unpacked;
    thread_local std::vector<float> scales, biases, acc;
    unpacked.resize(size_t(vecs * span * Pairs * L));
    scales.resize(size_t(vecs * groupStride));
    biases.resize(size_t(vecs * groupStride));
    if (whole)
        acc.resize(size_t(IntTileInputs * padded));
    else
        acc.assign(size_t((t1 - t0) * padded), 0.0f);
    // Scales and biases as floats, per vector of rows and group, the vector's rows side by side.
    for (int64_t v = 0; v < vecs; ++v)
        for (int64_t g = 0; g < groups; ++g)
            for (int l = 0; l < L; ++l) {
                const int64_t r = r0 + v * L + l;
                const size_t i = size_t(v * groupStride + g * L + l);
                scales[i] = r < r1 ? LoadScale1<S>(m.scales, r * groups + g) : 0.0f;
                biases[i] = r < r1 ? LoadScale1<S>(m.biases, r * groups + g) : 0.0f;
            }
    for (int64_t c0 = 0; c0 < runs; c0 += span) {
        const int64_t c1 = std::min(runs, c0 + span), vstride = (c1 - c0) * Pairs * L;
        for (int64_t v = 0; v < vecs; ++v)
            UnpackPairs(m.data + (r0 + v * L) * rowBytes, rowBytes, int(std::min<int64_t>(L, r1 - r0 - v * L)), c0 * Pairs, (c1 - c0) * Pairs,
                        unpacked.data() + v * vstride);
        for (int64_t tq = t0; tq < t1; tq += IntTileInputs) {
            const int nt = int(std::min<int64_t>(IntTileInputs, t1 - tq));
            const TileInputs rows { in.x.data() + tq * m.cols, in.steps.data() + tq * runs, in.gsum.data() + tq * groups, m.cols, runs, groups };
            float* a = whole ? acc.data() : acc.data() + (tq - t0) * padded;
            if (whole)
                std::fill_n(a, nt * padded, 0.0f);
            for (int64_t v = 0; v < vecs; v += 2) {
                const auto& tiles = v + 1 < vecs ? two : one;
                tiles[size_t(nt - 1)](unpacked.data() + v * vstride, vstride, rows, scales.data() + v * groupStride, biases.data() + v * groupStride,
                                      groupStride, c0, c1, runsPerGroup, a + v * L, padded);
            }
            if (whole)
                for (int t = 0; t < nt; ++t)
                    std::copy_n(a + t * padded, nr, y + (tq + t) * m.rows + r0);
        }
    }
    if (!whole)
        for (int64_t t = t0; t < t1; ++t)
            std::copy_n(acc.data() + (t - t0) * padded, nr, y + t * m.rows + r0);
}
#endif

// Weight rows [r0, r1) of a matrix that int4Eligible() takes times the input rows [t0, t1) of in,
// into y[t][m.rows], on a target where IntDotTarget() holds.
void GemmInt4Rows(const MatrixRef& m, const Int16Rows& in, float* y, int64_t t0, int64_t t1, int64_t r0, int64_t r1)
{
#if QM_INT_DOT
    const bool shortRuns = in.run == 32;
#if HWY_TARGET == HWY_AVX2
    if (UseAvxVnni()) {
        switch (m.scaleType) {
        case DType::BF16: return shortRuns ? GemmInt4Range<DType::BF16, 32, true>(m, in, y, t0, t1, r0, r1) : GemmInt4Range<DType::BF16, 64, true>(m, in, y, t0, t1, r0, r1);
        case DType::F16: return shortRuns ? GemmInt4Range<DType::F16, 32, true>(m, in, y, t0, t1, r0, r1) : GemmInt4Range<DType::F16, 64, true>(m, in, y, t0, t1, r0, r1);
        default: return shortRuns ? GemmInt4Range<DType::F32, 32, true>(m, in, y, t0, t1, r0, r1) : GemmInt4Range<DType::F32, 64, true>(m, in, y, t0, t1, r0, r1);
        }
    }
#endif
    switch (m.scaleType) {
    case DType::BF16: return shortRuns ? GemmInt4Range<DType::BF16, 32, false>(m, in, y, t0, t1, r0, r1) : GemmInt4Range<DType::BF16, 64, false>(m, in, y, t0, t1, r0, r1);
    case DType::F16: return shortRuns ? GemmInt4Range<DType::F16, 32, false>(m, in, y, t0, t1, r0, r1) : GemmInt4Range<DType::F16, 64, false>(m, in, y, t0, t1, r0, r1);
    default: return shortRuns ? GemmInt4Range<DType::F32, 32, false>(m, in, y, t0, t1, r0, r1) : GemmInt4Range<DType::F32, 64, false>(m, in, y, t0, t1, r0, r1);
    }
#else
    (void)m, (void)in, (void)y, (void)t0, (void)t1, (void)r0, (void)r1;
#endif
}

// Weight rows to a vector of the integer matrix-matrix kernel on this target.
int64_t IntRowLanes()
{
#if QM_INT_DOT
    return IntLanes;
#else
    return 8;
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
HWY_EXPORT(IntRowLanes);
HWY_EXPORT(UseAvxVnni);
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

namespace {

// QM_SIMD_LIMIT names the widest instruction set the kernels may choose (a Highway target name
// such as "AVX2" or "SSE4", in any case, or "AVX2_VNNI": AVX2 with AVX-VNNI where the processor has
// it): the wider targets are switched off for the whole process before the first kernel runs, so
// that one machine measures and tests the narrower paths too (the AVX2 path on a processor with
// AVX-512). An unknown name is reported once and changes nothing.
const bool g_simdLimit = [] {
    const char* limit = std::getenv("QM_SIMD_LIMIT");
    if (!limit || !*limit)
        return false;
    std::string wanted(limit);
    for (char& c : wanted)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    const bool vnni = wanted == "AVX2_VNNI";
    if (vnni)
        wanted = "AVX2";
    for (int bit = 0; bit < 63; ++bit) {
        const int64_t target = int64_t(1) << bit;
        const char* name = hwy::TargetName(target);
        if (name && wanted == name) {
            // Better targets have lower bits.
            hwy::DisableTargets(target - 1);
            qmk_common::avxVnniAllowed() = vnni;
            return true;
        }
    }
    std::fprintf(stderr, "QM_SIMD_LIMIT=%s names no instruction set; every one this processor has stays on\n", limit);
    return false;
}();

} // namespace

namespace Kernels {

void setAvxVnniForTest(AvxVnniTest mode)
{
    qmk_common::avxVnniForTest() = int(mode);
}

const char* targetName()
{
    const char* name = HWY_DYNAMIC_DISPATCH(qmk::TargetName)();
    return HWY_DYNAMIC_DISPATCH(qmk::UseAvxVnni)() ? "AVX2_VNNI" : name;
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
        // Row chunks of about 256 KiB of weights, and at least two a thread. Each thread reads
        // its chunk as one stream, and longer streams read faster (chunks of 64 KiB decoded
        // about a tenth slower at 4 and 8 threads, four chunks a thread instead of two about
        // 5 % slower at 8); a small matrix (the attention output's 1152 rows) still splits into
        // enough chunks that no thread idles long in its last round. Rounded to the nearest
        // whole step, so that a coarse `align` does not halve the chunks.
        int64_t chunk = (256 << 10) / std::max<int64_t>(1, m.rowBytes());
        if (threads > 1)
            chunk = std::min(chunk, (m.rows + 8 * threads - 1) / (8 * threads) * 4);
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
    const int64_t intLanes = HWY_DYNAMIC_DISPATCH(qmk::IntRowLanes)();
    int64_t totalPanels = 0;
    for (int i = 0; i < count; ++i)
        totalPanels += (products[i].matrix->rows + NR - 1) / NR;
    // Four panels per task share each loaded input tile, unless that leaves threads idle.
    const int64_t perTask = totalPanels >= qmk_common::PanelsPerTask * 2 * threads ? qmk_common::PanelsPerTask : 1;
    for (int i = 0; i < count; ++i) {
        const MatrixRef& m = *products[i].matrix;
        const int64_t rowsPerTask = source[size_t(i)] >= 0 ? qmk_common::intRowsPerTask(m.cols, intLanes) : perTask * NR;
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
