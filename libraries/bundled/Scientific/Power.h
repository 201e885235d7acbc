// x^y on values: numbers (0^0 = 1; a negative base to a fraction gives the
// principal value; whole powers of complex numbers by repeated squaring, so
// i^2 = -1 exactly), element by element ("V:" lines, a number to the
// power of each element, or equal shapes under "V:"), and whole powers of a
// square matrix (repeated squaring with the matrix product; a negative power
// inverts first, 53 when singular; the power 0 is the identity).
#pragma once
#include "sumora_library.h"

namespace scientific {

// left <- left ^ right. Returns 0 or an error code; left is unchanged on
// failure.
uint16_t raise(Matrix& left, const Matrix& right, bool elementWise);

}  // namespace scientific
