// Eigenvalues and eigenvectors of a square matrix. Hermitian input (exactly
// so) goes to zheevd: real eigenvalues in ascending order, orthonormal
// vectors. Real input goes to dgeev: real eigenvalues come out exactly real
// and complex ones in conjugate pairs. Other input goes to zgeev. Values are
// in ascending order of real part, then imaginary part; vectors are columns
// of unit 2-norm in the order of the values.
// May fail with NotSquare, NoConvergence.
#pragma once
#include "Dense.h"

namespace linear {

// values: an n x 1 column. vectors (may be null): n x n.
uint16_t eigen(const Dense& a, Dense& values, Dense* vectors);

// Hermitian input to within rounding (NotHermitian otherwise): the real
// eigenvalues in ascending order as a column; vectors (may be null)
// orthonormal.
uint16_t eigenHermitian(const Dense& a, Dense& values, Dense* vectors);

}  // namespace linear
