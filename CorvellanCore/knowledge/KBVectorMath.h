#pragma once

#include <cstddef>

// Single-precision kernels over contiguous float arrays. They are dispatched at run time to the
// widest vector unit the processor has; results equal a plain float loop up to rounding (the
// partial sums are added in another order).
namespace KBVectorMath {

float dot(const float* a, const float* b, std::size_t count);
float sumOfSquares(const float* a, std::size_t count);
// out[i] = dot(query, rows + i * dimension, dimension) for i < rowCount: one pass over a matrix
// stored row after row.
void dotRows(const float* query, const float* rows, std::size_t dimension, std::size_t rowCount, float* out);

} // namespace KBVectorMath
