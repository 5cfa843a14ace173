#pragma once

#include "runtime/SafeTensors.h"

#include <cstdint>
#include <functional>

namespace qrt {

class ThreadPool;

// A weight matrix as the kernels read it, straight from the mapped model file: either dense
// (F32, F16 or BF16, row-major [rows, cols]) or affine-quantized as the MLX format stores it:
// each row packs `cols` unsigned integers of `bits` bits into little-endian uint32 words (element
// i of a word in bits [i*bits, (i+1)*bits)), and every run of `groupSize` elements has one scale
// and one bias, so w = scale * q + bias.
struct MatrixRef {
    enum class Kind { Dense, Quantized };
    Kind kind = Kind::Dense;
    int64_t rows = 0;
    int64_t cols = 0;
    const uint8_t* data = nullptr;
    DType dataType = DType::F32;      // dense element type
    const void* scales = nullptr;     // [rows, cols / groupSize]
    const void* biases = nullptr;
    DType scaleType = DType::BF16;
    int bits = 0;
    int groupSize = 0;
    // Products with this matrix multiply the input as floats, never an integer copy of it: for
    // inputs whose values sit far from zero beside small differences (the vision towers'
    // activations), which the copy's steps of about 1/32,000 of the largest magnitude near them
    // blur.
    bool floatInput = false;

    int64_t rowBytes() const;
    int64_t groupsPerRow() const { return groupSize > 0 ? cols / groupSize : 0; }
    // Bytes read to multiply by this matrix once.
    int64_t byteSize() const;
    // One row, elements [k0, k1), as floats.
    void rowToFloat(int64_t row, int64_t k0, int64_t k1, float* out) const;
};

// One product of a batched multiplication: y[t][0..rows) = m * x[t] for every input row t.
struct Product {
    const MatrixRef* matrix;
    float* y;
};

namespace Kernels {

// Names the SIMD instruction set chosen at run time ("AVX3", "AVX2", "AVX2_VNNI" for AVX2 with
// AVX-VNNI, ...).
const char* targetName();

// For tests: whether the AVX2 kernels use AVX-VNNI's instructions, decided by the processor and
// QM_SIMD_LIMIT (automatic), or off, or on even where the processor lacks them (the test then
// supplies those instructions itself).
enum class AvxVnniTest { automatic = 0, off = 1, on = 2 };
void setAvxVnniForTest(AvxVnniTest mode);

// Multiplies T input rows x[T][cols] (shared by all products, which have the same cols) by
// every matrix; results go to each product's y as [T][rows]. One input row takes the
// matrix-vector path (memory-bound, reads the weights once); more take the blocked matrix-matrix
// path (compute-bound): where integerProduct(m) holds, every input row copied once into 16-bit
// integers, each run of 32 elements in steps of its largest magnitude over 32,767, and
// multiplied with integer dot products; otherwise weights dequantized into cache-sized panels and
// reused for all rows.
void multiply(const Product* products, int count, const float* x, int64_t T, ThreadPool& pool);
inline void multiply(const MatrixRef& m, const float* x, int64_t T, float* y, ThreadPool& pool)
{
    const Product p { &m, y };
    multiply(&p, 1, x, T, pool);
}

// Called on the thread that has just computed rows [r0, r1) of products[product] of a one-row
// multiplication, so that work needing only those rows (an activation, a head's norm) runs in
// the same parallel job rather than in a job of its own after it.
using RowsDone = std::function<void(int product, int64_t r0, int64_t r1)>;
// multiply for one input row x[cols], calling `done` (when given) once for every chunk of rows as
// soon as it is computed; every chunk starts at a multiple of `align` rows.
void multiplyRow(const Product* products, int count, const float* x, ThreadPool& pool, const RowsDone& done = nullptr, int64_t align = 4);

// Whether products with m multiply an integer copy of the input with integer dot products on
// this machine (4-bit matrices on x86 with AVX2 and above, unless m.floatInput) rather than
// floats: one input row as two 8-bit integers per element (quantizeInput), more rows as one
// 16-bit integer per element.
bool integerProduct(const MatrixRef& m);
// While one lives with `on`, the products this thread starts multiply their inputs as floats,
// as if every matrix had floatInput set: for the prompt steps that carry pictures, whose
// embeddings an integer copy of the input holds less closely than the models' tolerance asks.
class FloatInputScope {
public:
    explicit FloatInputScope(bool on);
    ~FloatInputScope();
    FloatInputScope(const FloatInputScope&) = delete;
    FloatInputScope& operator=(const FloatInputScope&) = delete;

private:
    bool m_previous;
};

// The 8-bit copy of an input x[n] that such a product multiplies, per group of groupSize
// elements: x[k] is about dx[g] * (q[k] + r[k] / 254) for g = k / groupSize, with |q|, |r| <= 127
// and the step dx[g] the group's largest magnitude over 127.
void quantizeInput(const float* x, int64_t n, int groupSize, int8_t* q, int8_t* r, float* dx);

// c[M][N] = a[M][K] * b[K][N], or c += a * b when accumulating; row-major matrices with leading
// dimensions lda, ldb, ldc, computed on the calling thread with the matrix-matrix micro-tiles.
void matmul(const float* a, int64_t lda, const float* b, int64_t ldb, float* c, int64_t ldc, int64_t M, int64_t N, int64_t K, bool accumulate);

float dot(const float* a, const float* b, int64_t n);
float dotF16(const float* a, const uint16_t* b, int64_t n);
// y += a * x
void axpy(float* y, float a, const float* x, int64_t n);
void axpyF16(float* y, float a, const uint16_t* x, int64_t n);
void toF16(const float* x, uint16_t* out, int64_t n);
void fromF16(const uint16_t* x, float* out, int64_t n);
// out = x / rms(x) * w
void rmsNorm(const float* x, const float* w, float* out, int64_t n, float eps);
// gate = act(gate) * up
void geluTanhMul(float* gate, const float* up, int64_t n);
void siluMul(float* gate, const float* up, int64_t n);
// x = exp(x - max) / sum; returns nothing useful for an empty x
void softmax(float* x, int64_t n);
void add(float* y, const float* x, int64_t n);
void scale(float* x, float s, int64_t n);
// The index of the first largest element (-1 for an empty x); -inf entries take part as values.
int64_t argmax(const float* x, int64_t n);
// x = tanh(x / cap) * cap
void softcap(float* x, float cap, int64_t n);

} // namespace Kernels

// Scalar conversions of the 16-bit float formats.
float bf16ToFloat(uint16_t v);
uint16_t floatToBf16(float v);  // round to nearest even
float f16ToFloat(uint16_t v);
uint16_t floatToF16(float v);

} // namespace qrt
