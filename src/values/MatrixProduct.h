// The two operations that are not element by element: the matrix product and
// right division. Internal to the library; operands are numeric (checked by
// the caller), neither is broadcast as a scalar here.
#pragma once
#include "values/Matrix.h"

namespace matrix_product {
// left <- left * right. 51 when left's columns differ from right's rows,
// 56 when the result is too large or storage cannot be had.
MatrixResult multiply(Matrix* left, const Matrix* right);
// left <- left * inv(right), solved through right's LU factors (no inverse is
// formed unless left is a 1x1 scalar). 51 when right is not square or the
// inner sizes differ, 53 when right is singular.
MatrixResult divide(Matrix* left, const Matrix* right);
}  // namespace matrix_product
