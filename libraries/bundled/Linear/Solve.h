// Linear systems A * X = B for one or more right-hand columns.
// May fail with RowsDiffer (B's rows are not A's), NoConvergence.
#pragma once
#include "Dense.h"

namespace linear {

// Square A: LU with partial pivoting (zgetrf, zgetrs); Singular (53) when
// A is singular or its reciprocal condition number (zgecon) is below eps.
// Other shapes: the least-squares solution.
uint16_t solve(const Dense& a, const Dense& b, Dense& x);

// The minimum-norm least-squares solution (zgelsd, singular values below
// max(m,n) * eps * s_max dropped): n x (columns of B).
uint16_t leastSquares(const Dense& a, const Dense& b, Dense& x);

}  // namespace linear
