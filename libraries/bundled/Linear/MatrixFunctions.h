// Norms, trace, Kronecker product and the matrix exponential.
#pragma once
#include "Dense.h"

namespace linear {

enum class NormType { Two, One, Frobenius, Infinity };

// A row or column is a vector: 2 and "fro" its Euclidean length, 1 the sum
// of the magnitudes, "inf" the largest magnitude. A matrix: 2 its largest
// singular value, 1 the largest column sum, "inf" the largest row sum,
// "fro" the root of the sum of squared magnitudes.
// May fail with NoConvergence (2-norm of a matrix).
uint16_t norm(const Dense& a, NormType type, double& out);

// The sum of the diagonal. NotSquare.
uint16_t trace(const Dense& a, Complex& out);

// The Kronecker product: (m p) x (n q) blocks a(i,j) * b. OutOfBounds when
// it would not fit a value record.
uint16_t kron(const Dense& a, const Dense& b, Dense& out);

// e^A: scaling and squaring with a diagonal Pade approximant of degree 3,
// 5, 7, 9 or 13 chosen by the 1-norm (Higham 2005). NotSquare, TooLarge
// when the result overflows.
uint16_t expm(const Dense& a, Dense& out);

}  // namespace linear
