// Linear systems A * X = B for one or more right-hand columns.
// May fail with RowsDiffer (B's rows are not A's), NoConvergence.
#pragma once
#include "Dense.h"

namespace linear {

// Takes the transpose of A (readTransposed: no reordering of the record),
// factored in place. Square A: LU with partial pivoting (zgetrf on A^T,
// zgetrs with 'T'); Singular (53) when a pivot is zero within rounding by the
// matrix library's test (as inv). Other shapes: the least-squares solution.
uint16_t solve(Dense transposed, const Dense& b, Dense& x);

// The minimum-norm least-squares solution (zgelsd, singular values below
// max(m,n) * eps * s_max dropped): n x (columns of B).
uint16_t leastSquares(const Dense& a, const Dense& b, Dense& x);

}  // namespace linear
