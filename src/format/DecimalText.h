// Post-processing of a number printed in exponent form (mantissa, the
// letter, a sign and three digits), shared by the display formatter.
#pragma once

#include <string>

// Makes the exponent a multiple of 3 (taken toward minus infinity, so e = -5
// becomes -6) by moving the decimal point k = e mod 3 places to the right:
// " 1.2345E+005" becomes " 123.45E+003". Missing digits are filled with
// zeros, and the point stays even with no digit left after it ("1.2E+005"
// becomes "120.E+003"). Text without a trailing exponent or without mantissa
// digits is left alone.
void engineering(std::string& text);

// Removes the zeros at the end of the mantissa's decimals, and the point
// when nothing is left after it: "1.50000000000000E+000" becomes "1.5E+000",
// "2.00000000000000E+003" becomes "2E+003". Text without an exponent loses
// the trailing zeros of its decimals the same way; digits before the point
// are never touched.
void trimZeros(std::string& text);

// True when text ends with an exponent: a letter E or e, a sign, three digits.
bool hasExponent(const std::string& text);
