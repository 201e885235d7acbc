// Polynomials as rows (or columns) of coefficients, highest power first:
// {1,-3,2} is x^2 - 3x + 2.
#pragma once
#include <vector>

#include "Dense.h"

namespace linear {

// The coefficients of a row or column; NeedsVector for other shapes.
uint16_t coefficients(const Dense& p, std::vector<Complex>& out);

// The roots as a column: the eigenvalues of the companion matrix (real
// coefficients give exactly real roots and conjugate pairs), then a 0 for
// each trailing zero coefficient. Leading zeros are dropped.
// ConstantPolynomial when nothing of degree 1 or more is left.
uint16_t roots(const std::vector<Complex>& p, Dense& out);

// p(x) by Horner's rule.
Complex polyval(const std::vector<Complex>& p, Complex x);

}  // namespace linear
