// The singular value decomposition A = U * diag(s) * V^H (zgesdd) and what
// is read from it: the thin factors, rank, null space, 2-norm condition
// number and pseudo-inverse. Singular values below max(m,n) * eps * s_max
// count as zero for rank, null and pinv alike.
// May fail with NoConvergence.
#pragma once
#include <vector>

#include "Dense.h"

namespace linear {

// The min(m,n) singular values, largest first.
uint16_t singularValues(const Dense& a, std::vector<double>& s);

// Thin factors: u m x k, vt k x n with k = min(m,n); either may be null.
uint16_t singularFactors(const Dense& a, std::vector<double>& s, Dense* u, Dense* vt);

// The number of singular values above the tolerance.
uint16_t rank(const Dense& a, int& out);

// An orthonormal basis of the null space as columns. NoNullSpace when
// the columns of a are independent.
uint16_t nullSpace(const Dense& a, Dense& out);

// s_max / s_min; Singular (53) when s_min is 0.
uint16_t conditionNumber(const Dense& a, double& out);

// The n x m Moore-Penrose pseudo-inverse.
uint16_t pseudoInverse(const Dense& a, Dense& out);

}  // namespace linear
