#include "runtime/Kernels.h"
#include "runtime/ThreadPool.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>

#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <random>

#if defined(__x86_64__)
#include <cpuid.h>
#include <csignal>
#include <ucontext.h>
#include <unistd.h>
#endif
#include <string>
#include <vector>

using namespace qrt;

namespace {

// A weight matrix owning its bytes: MLX-packed quantized rows with scales and biases, or a dense
// matrix of one of the float types.
struct OwnedMatrix {
    std::vector<uint8_t> data;
    std::vector<uint8_t> scales, biases;
    MatrixRef ref;
};

void putScale(std::vector<uint8_t>& out, size_t index, float v, DType type)
{
    if (type == DType::F32) {
        std::memcpy(out.data() + index * 4, &v, 4);
        return;
    }
    const uint16_t h = type == DType::BF16 ? floatToBf16(v) : floatToF16(v);
    std::memcpy(out.data() + index * 2, &h, 2);
}

OwnedMatrix quantized(int64_t rows, int64_t cols, int bits, int groupSize, DType scaleType, std::mt19937& rng)
{
    OwnedMatrix m;
    const int64_t groups = cols / groupSize;
    m.data.assign(size_t(rows * cols * bits / 8), 0);
    std::uniform_int_distribution<uint32_t> q(0, (1u << bits) - 1u);
    for (int64_t r = 0; r < rows; ++r)
        for (int64_t k = 0; k < cols; ++k) {
            const int64_t bit = (r * cols + k) * bits;
            m.data[size_t(bit >> 3)] |= uint8_t(q(rng) << (bit & 7));
        }
    const size_t scaleSize = scaleType == DType::F32 ? 4 : 2;
    m.scales.assign(size_t(rows * groups) * scaleSize, 0);
    m.biases.assign(size_t(rows * groups) * scaleSize, 0);
    std::uniform_real_distribution<float> s(0.002f, 0.05f), b(-0.2f, 0.2f);
    for (size_t i = 0; i < size_t(rows * groups); ++i) {
        putScale(m.scales, i, s(rng), scaleType);
        putScale(m.biases, i, b(rng), scaleType);
    }
    m.ref.kind = MatrixRef::Kind::Quantized;
    m.ref.rows = rows;
    m.ref.cols = cols;
    m.ref.data = m.data.data();
    m.ref.scales = m.scales.data();
    m.ref.biases = m.biases.data();
    m.ref.scaleType = scaleType;
    m.ref.bits = bits;
    m.ref.groupSize = groupSize;
    return m;
}

OwnedMatrix dense(int64_t rows, int64_t cols, DType type, std::mt19937& rng)
{
    OwnedMatrix m;
    const size_t size = type == DType::F32 ? 4 : 2;
    m.data.assign(size_t(rows * cols) * size, 0);
    std::normal_distribution<float> w(0.0f, 0.1f);
    for (size_t i = 0; i < size_t(rows * cols); ++i)
        putScale(m.data, i, w(rng), type);
    m.ref.kind = MatrixRef::Kind::Dense;
    m.ref.rows = rows;
    m.ref.cols = cols;
    m.ref.data = m.data.data();
    m.ref.dataType = type;
    return m;
}

// The plain product in double precision over the rows as rowToFloat gives them, and for each
// output the sum of the magnitudes of its terms (the scale of the rounding error allowed).
void plainProduct(const MatrixRef& m, const std::vector<float>& x, int64_t T, std::vector<double>& y, std::vector<double>& magnitude)
{
    y.assign(size_t(T * m.rows), 0.0);
    magnitude.assign(size_t(T * m.rows), 0.0);
    std::vector<float> row(size_t(m.cols));
    for (int64_t r = 0; r < m.rows; ++r) {
        m.rowToFloat(r, 0, m.cols, row.data());
        for (int64_t t = 0; t < T; ++t) {
            double sum = 0, mag = 0;
            for (int64_t k = 0; k < m.cols; ++k) {
                const double term = double(row[size_t(k)]) * double(x[size_t(t * m.cols + k)]);
                sum += term;
                mag += std::fabs(term);
            }
            y[size_t(t * m.rows + r)] = sum;
            magnitude[size_t(t * m.rows + r)] = mag;
        }
    }
}

double storedScale(const MatrixRef& m, const void* base, int64_t i)
{
    switch (m.scaleType) {
    case DType::BF16: return bf16ToFloat(static_cast<const uint16_t*>(base)[i]);
    case DType::F16: return f16ToFloat(static_cast<const uint16_t*>(base)[i]);
    default: return static_cast<const float*>(base)[i];
    }
}

// What a one-row product on the integer path computes, in double precision: the weights'
// scaled integers times the 8-bit copy of the input (Kernels::quantizeInput), plus the biases
// times the exact sums of the input's groups; the sum of the magnitudes of those terms; and the
// most the input's rounding may move the result from the plain product (half of 1/254 of a step
// per element).
void integerProduct(const MatrixRef& m, const float* x, std::vector<double>& y, std::vector<double>& magnitude, std::vector<double>& rounding)
{
    std::vector<int8_t> q(size_t(m.cols)), rest(size_t(m.cols));
    std::vector<float> dx(size_t(m.cols / m.groupSize));
    Kernels::quantizeInput(x, m.cols, m.groupSize, q.data(), rest.data(), dx.data());
    y.assign(size_t(m.rows), 0.0);
    magnitude.assign(size_t(m.rows), 0.0);
    rounding.assign(size_t(m.rows), 0.0);
    const int64_t groups = m.groupsPerRow();
    for (int64_t r = 0; r < m.rows; ++r) {
        const uint8_t* row = m.data + r * m.rowBytes();
        for (int64_t g = 0; g < groups; ++g) {
            const double s = storedScale(m, m.scales, r * groups + g), b = storedScale(m, m.biases, r * groups + g);
            for (int64_t k = g * m.groupSize; k < (g + 1) * m.groupSize; ++k) {
                const int w = (k & 1) ? row[k / 2] >> 4 : row[k / 2] & 15;
                const double scaled = s * w * double(dx[size_t(g)]) * (q[size_t(k)] + rest[size_t(k)] / 254.0), bias = b * x[k];
                y[size_t(r)] += scaled + bias;
                magnitude[size_t(r)] += std::fabs(scaled) + std::fabs(bias);
                rounding[size_t(r)] += std::fabs(s * w) * double(dx[size_t(g)]) / 508;
            }
        }
    }
}

// The most the 16-bit copy of the input rows of a matrix-matrix product on the integer path may
// move each result from the plain product: half a step per element, the step the largest
// magnitude of the element's run over 32,767 (runs of 32 elements in groups of 32, of 64 in larger
// groups), times the weight's scaled integer (the biases meet exact sums).
std::vector<double> promptRounding(const MatrixRef& m, const std::vector<float>& x, int64_t T)
{
    std::vector<double> bound(size_t(T * m.rows), 0.0);
    const int64_t groups = m.groupsPerRow(), run = m.groupSize == 32 ? 32 : 64;
    std::vector<double> amax(size_t(m.cols / run));
    for (int64_t t = 0; t < T; ++t) {
        const float* v = x.data() + t * m.cols;
        for (int64_t l = 0; l < m.cols / run; ++l) {
            amax[size_t(l)] = 0;
            for (int64_t i = l * run; i < l * run + run; ++i)
                amax[size_t(l)] = std::max(amax[size_t(l)], double(std::fabs(v[i])));
        }
        for (int64_t r = 0; r < m.rows; ++r) {
            const uint8_t* row = m.data + r * m.rowBytes();
            double sum = 0;
            for (int64_t k = 0; k < m.cols; ++k) {
                const int w = (k & 1) ? row[k / 2] >> 4 : row[k / 2] & 15;
                sum += std::fabs(storedScale(m, m.scales, r * groups + k / m.groupSize) * w) * amax[size_t(k / run)] / 32767 / 2;
            }
            bound[size_t(t * m.rows + r)] = sum;
        }
    }
    return bound;
}

struct Shape {
    int64_t T, rows, cols;
};

struct MatrixCase {
    const char* name;
    int bits;      // 0: dense
    int groupSize;
    DType type;    // scale type of a quantized matrix, element type of a dense one
};

// Prompt lengths, output rows and shared dimensions that are no multiples of the tile heights
// (six or eight input rows on the float path and the integer path), the panel widths (16 or 32
// rows, 16 on the integer path) or the 256-column blocks, next to the sizes of
// the Gemma 3 1B projections; 8704 columns are too long for the integer path to unpack a task's
// rows at once, so their weights are unpacked and multiplied in two ranges of the row.
const Shape kShapes[] = {
    { 2, 1, 128 },     { 5, 17, 384 },  { 7, 33, 640 },  { 13, 70, 256 }, { 31, 47, 1152 }, { 64, 96, 1152 }, { 9, 1152, 128 },
    { 3, 5, 3200 },    { 17, 9, 1664 }, { 65, 66, 576 }, { 6, 40, 64 },   { 7, 20, 8704 },
};

const MatrixCase kMatrices[] = {
    { "q4_g64_bf16", 4, 64, DType::BF16 }, { "q4_g32_f16", 4, 32, DType::F16 }, { "q4_g128_f32", 4, 128, DType::F32 },
    { "q8_g64_bf16", 8, 64, DType::BF16 }, { "q8_g32_bf16", 8, 32, DType::BF16 }, { "q8_g128_f16", 8, 128, DType::F16 },
    { "dense_f32", 0, 0, DType::F32 },     { "dense_bf16", 0, 0, DType::BF16 },   { "dense_f16", 0, 0, DType::F16 },
};

OwnedMatrix make(const MatrixCase& c, int64_t rows, int64_t cols, std::mt19937& rng)
{
    return c.bits ? quantized(rows, cols, c.bits, c.groupSize, c.type, rng) : dense(rows, cols, c.type, rng);
}

std::vector<float> input(int64_t T, int64_t cols, std::mt19937& rng)
{
    std::normal_distribution<float> v(0.0f, 1.0f);
    std::vector<float> x(size_t(T * cols));
    for (float& e : x)
        e = v(rng);
    return x;
}

void checkAgainstPlainProducts()
{
    ThreadPool pool(4);
    for (const MatrixCase& c : kMatrices) {
        for (const Shape& s : kShapes) {
            if (c.groupSize && s.cols % c.groupSize)
                continue;
            std::mt19937 rng(uint32_t(s.T * 1000 + s.rows + c.bits));
            const OwnedMatrix m = make(c, s.rows, s.cols, rng);
            std::vector<float> x = input(s.T, s.cols, rng);
            // On the integer path every other row holds one large value in each run of 128
            // elements beside its small ones, in the first of the run's steps: a copy of the
            // input in steps of a whole group's largest magnitude (or of the row's) would lose
            // the other values of the group (groups of 32 and 128) or of the row.
            for (int64_t t = 1; Kernels::integerProduct(m.ref) && t < s.T; t += 2)
                for (int64_t k = 9; k < s.cols; k += 128)
                    x[size_t(t * s.cols + k)] *= 2000.0f;
            std::vector<double> ref, mag;
            plainProduct(m.ref, x, s.T, ref, mag);
            // All rows at once (the matrix-matrix path), and each row alone (the matrix-vector
            // path of a decoding step).
            std::vector<float> y(size_t(s.T * s.rows), NAN), y1(size_t(s.T * s.rows), NAN);
            Kernels::multiply(m.ref, x.data(), s.T, y.data(), pool);
            for (int64_t t = 0; t < s.T; ++t)
                Kernels::multiply(m.ref, x.data() + t * s.cols, 1, y1.data() + t * s.rows, pool);
            // On the float path every row matches the plain product. On the integer path the
            // prompt product matches it within the rounding of its 16-bit copy of the input, and a
            // one-row product matches its own double-precision sum as closely as the float path
            // matches the plain one, and the plain product within the 8-bit rounding of the input.
            const bool integer = Kernels::integerProduct(m.ref);
            const std::vector<double> prompt = integer && s.T > 1 ? promptRounding(m.ref, x, s.T) : std::vector<double>();
            int bad = 0;
            for (int64_t t = 0; t < s.T; ++t) {
                std::vector<double> intRef, intMag, rounding;
                if (integer)
                    integerProduct(m.ref, x.data() + t * s.cols, intRef, intMag, rounding);
                for (int64_t r = 0; r < s.rows; ++r) {
                    const size_t i = size_t(t * s.rows + r);
                    const double allowed = 1e-5 * mag[i] + 1e-6;
                    const double one = y1[i];
                    if (!integer) {
                        if (!(std::fabs(double(y[i]) - ref[i]) <= allowed) && bad++ < 3)
                            ADD_FAILURE() << c.name << " T=" << s.T << " rows=" << s.rows << " cols=" << s.cols << ": y[" << t << "][" << r
                                          << "] = " << y[i] << ", plain " << ref[i];
                        if (!(std::fabs(one - ref[i]) <= allowed) && bad++ < 3)
                            ADD_FAILURE() << c.name << " one row, cols=" << s.cols << ": y[" << t << "][" << r << "] = " << one << ", plain "
                                          << ref[i];
                        continue;
                    }
                    if (s.T > 1 && !(std::fabs(double(y[i]) - ref[i]) <= prompt[i] + allowed) && bad++ < 3)
                        ADD_FAILURE() << c.name << " T=" << s.T << " rows=" << s.rows << " cols=" << s.cols << ": y[" << t << "][" << r
                                      << "] = " << y[i] << ", plain " << ref[i] << ", farther than the input's rounding " << prompt[i];
                    if (!(std::fabs(one - intRef[size_t(r)]) <= 1e-5 * intMag[size_t(r)] + 1e-6) && bad++ < 3)
                        ADD_FAILURE() << c.name << " integer path, cols=" << s.cols << ": y[" << t << "][" << r << "] = " << one
                                      << ", its double-precision sum " << intRef[size_t(r)];
                    if (!(std::fabs(one - ref[i]) <= rounding[size_t(r)] + allowed) && bad++ < 3)
                        ADD_FAILURE() << c.name << " integer path, cols=" << s.cols << ": y[" << t << "][" << r << "] = " << one << ", plain "
                                      << ref[i] << ", farther than the input's rounding " << rounding[size_t(r)];
                }
            }
        }
    }
}

} // namespace

TEST(Multiply, MatchesThePlainProductOverOddShapesAndEveryWeightFormat)
{
    // Every instruction set this machine runs (the vector width sets the tile sizes).
    for (const int64_t target : hwy::SupportedAndGeneratedTargets()) {
        hwy::SetSupportedTargetsForTest(target);
        SCOPED_TRACE(Kernels::targetName());
        // The AVX2 target names AVX-VNNI beside it where it uses it ("AVX2_VNNI").
        ASSERT_EQ(0u, std::string(Kernels::targetName()).rfind(hwy::TargetName(target), 0));
        checkAgainstPlainProducts();
    }
    hwy::SetSupportedTargetsForTest(0);
}


TEST(Multiply, TheIntegerPathTakesFourBitRowsOnX86WithAvx2AndAbove)
{
    std::mt19937 rng(3);
    const struct {
        int bits, groupSize;
        int64_t cols;
        bool integer;
    } cases[] = {
        { 4, 64, 1152, true }, { 4, 32, 640, true }, { 4, 128, 1152, true }, { 4, 256, 1024, true }, { 4, 32, 96, false }, { 4, 192, 1152, false }, { 8, 64, 1152, false }, { 2, 64, 1152, false },
    };
    for (const int64_t target : hwy::SupportedAndGeneratedTargets()) {
        hwy::SetSupportedTargetsForTest(target);
        const std::string name = hwy::TargetName(target);
        const bool x86Int = name == "AVX2" || name == "AVX3" || name == "AVX3_DL";
        for (const auto& c : cases) {
            const OwnedMatrix m = quantized(2, c.cols, c.bits, c.groupSize, DType::BF16, rng);
            const bool expected = x86Int && c.integer;
            EXPECT_EQ(expected, Kernels::integerProduct(m.ref)) << name << " bits " << c.bits << " group " << c.groupSize << " cols " << c.cols;
        }
    }
    hwy::SetSupportedTargetsForTest(0);
}

TEST(Multiply, PromptProductsGiveTheSameBitsOnEveryIntegerInstructionSet)
{
    // Integer run sums are exact and every output then takes the same float operations in the same
    // order, whatever the vector width: AVX2 and AVX-512 prompts give the same logits.
    std::mt19937 rng(5);
    ThreadPool pool(3);
    for (const int groupSize : { 32, 128 }) {
        const OwnedMatrix m = quantized(70, 1152, 4, groupSize, DType::BF16, rng);
        const std::vector<float> x = input(13, 1152, rng);
        std::vector<float> first;
        std::string firstName;
        for (const int64_t target : hwy::SupportedAndGeneratedTargets()) {
            hwy::SetSupportedTargetsForTest(target);
            if (!Kernels::integerProduct(m.ref))
                continue;
            std::vector<float> y(size_t(13 * 70));
            Kernels::multiply(m.ref, x.data(), 13, y.data(), pool);
            if (first.empty()) {
                first = y;
                firstName = Kernels::targetName();
                continue;
            }
            EXPECT_EQ(0, std::memcmp(first.data(), y.data(), y.size() * 4)) << Kernels::targetName() << " against " << firstName << ", group " << groupSize;
        }
    }
    hwy::SetSupportedTargetsForTest(0);
}

TEST(Multiply, InputQuantizationHoldsEachGroupToItsOwnStep)
{
    // Groups of 32: ordinary values, all zeros, one huge value beside tiny ones, negatives only.
    std::vector<float> x(128);
    std::mt19937 rng(9);
    std::normal_distribution<float> v(0.0f, 1.0f);
    for (int k = 0; k < 32; ++k)
        x[size_t(k)] = v(rng);
    for (int k = 64; k < 96; ++k)
        x[size_t(k)] = k == 70 ? 3e4f : 1e-3f * v(rng);
    for (int k = 96; k < 128; ++k)
        x[size_t(k)] = -std::fabs(v(rng)) - 0.5f;
    std::vector<int8_t> q(128), rest(128);
    std::vector<float> dx(4);
    Kernels::quantizeInput(x.data(), 128, 32, q.data(), rest.data(), dx.data());
    for (int g = 0; g < 4; ++g) {
        float amax = 0;
        int qmax = 0;
        for (int k = g * 32; k < g * 32 + 32; ++k) {
            amax = std::max(amax, std::fabs(x[size_t(k)]));
            qmax = std::max(qmax, std::abs(int(q[size_t(k)])));
            const double step = dx[size_t(g)], held = step * (q[size_t(k)] + rest[size_t(k)] / 254.0);
            EXPECT_LE(std::fabs(double(x[size_t(k)]) - step * q[size_t(k)]), step * 0.5001) << "element " << k;
            EXPECT_LE(std::fabs(double(x[size_t(k)]) - held), step / 508 * 1.01 + 1e-6 * std::fabs(x[size_t(k)])) << "element " << k;
        }
        EXPECT_FLOAT_EQ(amax / 127.0f, dx[size_t(g)]) << "group " << g;
        EXPECT_EQ(amax > 0 ? 127 : 0, qmax) << "group " << g;
    }
}

TEST(Multiply, BatchedProductsGiveTheSameBitsWhateverTheThreadCount)
{
    // Four products of one call (as the query, key and value projections are), with row counts
    // that split into tasks differently for each pool size; 150 input rows also split into spans
    // of rows on more than one thread.
    std::mt19937 rng(11);
    const int64_t cols = 576;
    const OwnedMatrix a = quantized(200, cols, 4, 64, DType::BF16, rng);
    const OwnedMatrix b = quantized(37, cols, 8, 32, DType::BF16, rng);
    const OwnedMatrix d = dense(50, cols, DType::BF16, rng);
    // A second 4-bit matrix with groups of another size: the call quantizes the input twice.
    const OwnedMatrix e = quantized(45, cols, 4, 32, DType::F16, rng);
    const OwnedMatrix* matrices[4] = { &a, &b, &d, &e };
    for (const int64_t T : { int64_t(23), int64_t(150) }) {
        const std::vector<float> x = input(T, cols, rng);
        std::vector<std::vector<float>> first;
        for (int threads : { 1, 2, 3, 7 }) {
            ThreadPool pool(threads);
            std::vector<std::vector<float>> out;
            for (const OwnedMatrix* m : matrices)
                out.emplace_back(size_t(T * m->ref.rows));
            Product products[4];
            for (int p = 0; p < 4; ++p)
                products[p] = { &matrices[p]->ref, out[size_t(p)].data() };
            Kernels::multiply(products, 4, x.data(), T, pool);
            if (first.empty()) {
                first = out;
                // Each product alone gives the same bits as in the call with the others.
                for (int p = 0; p < 4; ++p) {
                    std::vector<float> alone(out[size_t(p)].size());
                    Kernels::multiply(matrices[p]->ref, x.data(), T, alone.data(), pool);
                    EXPECT_EQ(0, std::memcmp(alone.data(), out[size_t(p)].data(), alone.size() * 4)) << "product " << p << " alone, T=" << T;
                }
                continue;
            }
            for (size_t p = 0; p < out.size(); ++p)
                EXPECT_EQ(0, std::memcmp(out[p].data(), first[p].data(), out[p].size() * 4))
                    << "product " << p << " with " << threads << " threads, T=" << T;
        }
    }
}

#if defined(__x86_64__)
namespace {

// AVX-VNNI's vpdpwssd and vpdpbusd (VEX.256.66.0F38.W0 52 and 50, register operands only, as the
// kernels write them) carried out in software on a processor without them: the illegal-instruction
// signal's handler reads the operands from the interrupted thread's saved registers (the signal
// frame holds them in the XSAVE layout: the low halves in the legacy area, the high halves of the
// 256-bit registers from byte 576 on), writes the sum back and steps over the instruction.
std::atomic<int64_t> g_emulated { 0 };

void emulateVnni(int, siginfo_t*, void* context)
{
    auto* uc = static_cast<ucontext_t*>(context);
    const uint8_t* ip = reinterpret_cast<const uint8_t*>(uc->uc_mcontext.gregs[REG_RIP]);
    const uint8_t b1 = ip[1], b2 = ip[2], opcode = ip[3], modrm = ip[4];
    auto* fx = reinterpret_cast<uint8_t*>(uc->uc_mcontext.fpregs);
    uint32_t magic = 0;
    std::memcpy(&magic, fx + 464, 4);
    // Anything else is a real fault: the default action then ends the test with SIGILL.
    if (ip[0] != 0xc4 || (b1 & 0x1f) != 2 || (b2 & 0x87) != 0x05 || (opcode != 0x52 && opcode != 0x50) || (modrm >> 6) != 3 || magic != 0x46505853u) {
        char text[128];
        const int n = std::snprintf(text, sizeof text, "not an AVX-VNNI instruction: %02x %02x %02x %02x %02x, state %08x\n", ip[0], b1, b2, opcode, modrm, magic);
        [[maybe_unused]] const ssize_t written = write(2, text, size_t(n));
        signal(SIGILL, SIG_DFL);
        return;
    }
    const int dst = ((modrm >> 3) & 7) | ((b1 & 0x80) ? 0 : 8);
    const int src1 = (~b2 >> 3) & 15;
    const int src2 = (modrm & 7) | ((b1 & 0x20) ? 0 : 8);
    auto lanes = [&](int reg, int32_t* out) {
        std::memcpy(out, fx + 160 + 16 * reg, 16);
        std::memcpy(out + 4, fx + 576 + 16 * reg, 16);
    };
    int32_t a[8], x[8], y[8];
    lanes(dst, a);
    lanes(src1, x);
    lanes(src2, y);
    for (int l = 0; l < 8; ++l) {
        int64_t sum = a[l];
        if (opcode == 0x52) {
            int16_t p[2], q[2];
            std::memcpy(p, x + l, 4);
            std::memcpy(q, y + l, 4);
            sum += int32_t(p[0]) * q[0] + int32_t(p[1]) * q[1];
        } else {
            uint8_t p[4];
            int8_t q[4];
            std::memcpy(p, x + l, 4);
            std::memcpy(q, y + l, 4);
            for (int k = 0; k < 4; ++k)
                sum += int32_t(p[k]) * q[k];
        }
        a[l] = int32_t(uint32_t(sum));
    }
    std::memcpy(fx + 160 + 16 * dst, a, 16);
    std::memcpy(fx + 576 + 16 * dst, a + 4, 16);
    uc->uc_mcontext.gregs[REG_RIP] += 5;
    ++g_emulated;
}

bool hasAvxVnni()
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    return __get_cpuid_count(7, 1, &a, &b, &c, &d) && ((a >> 4) & 1u);
}

} // namespace

TEST(Multiply, AvxVnniKernelsGiveTheBitsOfThePlainAvx2Kernels)
{
    bool avx2 = false;
    for (const int64_t target : hwy::SupportedAndGeneratedTargets())
        avx2 = avx2 || target == HWY_AVX2;
    if (!avx2)
        GTEST_SKIP() << "AVX-VNNI is used by the AVX2 kernels, which this processor does not run";
    hwy::SetSupportedTargetsForTest(HWY_AVX2);
    // Where the processor lacks AVX-VNNI, the test supplies its two instructions.
    const bool emulated = !hasAvxVnni();
    struct sigaction action {}, previous {};
    if (emulated) {
        action.sa_sigaction = emulateVnni;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        sigaction(SIGILL, &action, &previous);
    }
    // Prompt products of full tiles (two vectors of eight rows by six input rows) and of narrower
    // ones, and one-row products with a pair of groups to a block, a group to a block and groups
    // spanning blocks, for each scale type: integer sums are exact, so both give the same bits.
    const struct {
        int64_t rows, cols;
        int groupSize;
        DType type;
    } cases[] = { { 40, 640, 64, DType::BF16 }, { 21, 320, 32, DType::F16 }, { 19, 512, 128, DType::F32 } };
    ThreadPool pool(2);
    std::mt19937 rng(17);
    for (const auto& c : cases) {
        const OwnedMatrix m = quantized(c.rows, c.cols, 4, c.groupSize, c.type, rng);
        const std::vector<float> x = input(13, c.cols, rng);
        std::vector<float> y[2], y1[2];
        for (int vnni = 0; vnni < 2; ++vnni) {
            Kernels::setAvxVnniForTest(vnni ? Kernels::AvxVnniTest::on : Kernels::AvxVnniTest::off);
            EXPECT_STREQ(vnni ? "AVX2_VNNI" : "AVX2", Kernels::targetName());
            y[vnni].resize(size_t(13 * c.rows));
            y1[vnni].resize(size_t(c.rows));
            const int64_t before = g_emulated;
            Kernels::multiply(m.ref, x.data(), 13, y[vnni].data(), pool);
            Kernels::multiply(m.ref, x.data(), 1, y1[vnni].data(), pool);
            if (emulated) {
                EXPECT_EQ(vnni != 0, g_emulated > before) << "AVX-VNNI instructions ran: " << g_emulated - before;
            }
        }
        EXPECT_EQ(0, std::memcmp(y[0].data(), y[1].data(), y[0].size() * 4)) << "prompt, group " << c.groupSize;
        EXPECT_EQ(0, std::memcmp(y1[0].data(), y1[1].data(), y1[0].size() * 4)) << "one row, group " << c.groupSize;
    }
    Kernels::setAvxVnniForTest(Kernels::AvxVnniTest::automatic);
    if (emulated)
        sigaction(SIGILL, &previous, nullptr);
    hwy::SetSupportedTargetsForTest(0);
}
#endif

// Runs only as the child of SimdLimit.TheNamedInstructionSetIsTheWidestTheKernelsChoose.
TEST(SimdLimitChild, ChoosesNoTargetWiderThanTheLimit)
{
    const QByteArray limit = qgetenv("QM_SIMD_LIMIT");
    if (limit.isEmpty())
        GTEST_SKIP() << "runs only as a child process";
    EXPECT_EQ(limit.toUpper().toStdString(), std::string(Kernels::targetName()));
    for (const int64_t target : hwy::SupportedAndGeneratedTargets()) {
        const std::string name = hwy::TargetName(target);
        EXPECT_TRUE(name != "AVX2" && name != "AVX3" && name != "AVX3_DL") << name << " is still on";
    }
    // The kernels still give the plain products on the narrower target.
    checkAgainstPlainProducts();
}

TEST(SimdLimit, TheNamedInstructionSetIsTheWidestTheKernelsChoose)
{
#if !HWY_ARCH_X86
    GTEST_SKIP() << "the limit is tried with x86 targets";
#endif
    // SSE4 is below every target with integer dot products; a lower-case name is taken too.
    qputenv("QM_SIMD_LIMIT", "sse4");
    const auto result = TestEnvironment::run(QCoreApplication::applicationFilePath(), { QStringLiteral("--gtest_filter=SimdLimitChild.*") }, {}, 120000);
    qunsetenv("QM_SIMD_LIMIT");
    EXPECT_TRUE(result.ok()) << result.standardOutput.toStdString();
    EXPECT_TRUE(result.standardOutput.contains("[  PASSED  ] 1 test")) << result.standardOutput.toStdString();
}
