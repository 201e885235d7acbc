// A number as a fraction found by continued fractions.
#pragma once

#include <string>

// x within tolerance (> 0) as text: a sign character ('-' or a blank), then
// the whole part and the fraction: " 3/4", " 1  3/4" (two blanks between),
// "-1/2", or only the whole number when the fraction part is below the
// tolerance (" 2", printed with %G). Denominators stay below 2^31: the
// search stops at the last convergent that fits.
std::string fractionText(double x, double tolerance);
