#pragma once

#include <cstddef>
#include <cstdint>

// Single-precision kernels over contiguous float arrays. They are compiled once per instruction
// set (SSE4, AVX2, AVX-512, ...) and dispatched at run time to the widest vector unit the
// processor has; the code is the same for every vector width. Results equal a plain float loop
// up to rounding (the partial sums are added in another order). Within one instruction set a
// row's product does not depend on where the row lies: dot() and every place of dotRows() sum
// the same vector the same way, so equal vectors get equal scores.
namespace KBVectorMath {

float dot(const float* a, const float* b, std::size_t count);
float sumOfSquares(const float* a, std::size_t count);

// out[i] = dot(query, rows + i * dimension, dimension) for i < rowCount: one pass over a matrix
// stored row after row. The matrix is read as several sequential streams at once (a few rows
// from far-apart places), which keeps more of memory's bandwidth busy on one core than one
// stream does.
void dotRows(const float* query, const float* rows, std::size_t dimension, std::size_t rowCount, float* out);

// The first i in [from, to) whose score is not below the bound of its class,
// !(scores[i] < bounds[classes[i]]) (a NaN score is never below), or `to` when there is none.
// Classes are 0 to 3. The screen of a ranking that keeps only scores that may still enter.
std::size_t firstNotBelow(const float* scores, const std::uint8_t* classes, const float* bounds, std::size_t from, std::size_t to);

// The instruction set the kernels run on here ("AVX2", "AVX3" for AVX-512, "SSE4", ...).
const char* targetName();

} // namespace KBVectorMath
