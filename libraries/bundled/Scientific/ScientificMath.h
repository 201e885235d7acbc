// The element functions of the Scientific Library. Each takes complex
// elements (real ones have a +0 imaginary part) and gives an Outcome: the
// value, or one of the Library's error codes. Real arguments give real
// results wherever the mathematics does (sqrt(4) = 2 exactly, not 2+0i from
// a complex routine), complex ones where it has them (sqrt(-1) = i,
// ln(-1) = pi*i). With `degrees`, angles going in (sin, cos, tan) and coming
// out (asin, acos, atan, arg) are in degrees, and whole multiples of 90
// degrees give exact results (sin(180) = 0, tan(45) = 1).
#pragma once
#include "Elements.h"
#include "ScientificCodes.h"

namespace scientific {

using bundled::Complex;
using bundled::Outcome;

// A one-argument function by its code; false when code is not one.
bool unaryFunction(uint16_t code, Outcome (*&f)(Complex, bool));

// Two-argument element functions: mod, the comparisons, min, max.
Outcome binaryElement(uint16_t code, Complex a, Complex b);

// a^b for two numbers.
Outcome power(Complex a, Complex b);

// x! : Gamma(x+1), exact products for whole numbers.
Outcome factorial(Complex x, bool degrees);

}  // namespace scientific
