// Our printf for one number. Exponents are always written with a sign and
// exactly three digits (1.5E+003, 2.0E-012) whatever the C library does, and
// the output never depends on the C locale.
//
// pattern: literal text around one conversion "%[flags][width][.precision]conv"
//   flags      '-' left-justify, '+' always a sign, ' ' blank for no sign,
//              '#' keep the point and trailing zeros (G) / 0X prefix (X),
//              '0' pad with zeros after the sign and prefix
//   width      minimum field width; precision: digits as in C (default 6 for
//              e E f F g G, minimum digits (default 1) for d i u x X)
//   conv       e E f F g G as C (G chooses f or E style by C's rule),
//              K prints as E (the engineering template's letter),
//              d i u the value truncated toward zero (clamped to 64 bits),
//              x X the value truncated toward zero as an unsigned 32-bit
//              pattern (negative values in two's complement, NaN/Inf as 0)
//   length modifiers (h l L ll ...) are accepted and ignored; "%%" gives "%";
//   only the first conversion consumes x, later ones are copied as written.
// Non-finite values print as inf/nan (INF/NAN for upper-case conversions).
// Never fails: a malformed conversion is copied as written.
#pragma once

#include <string>
#include <string_view>

std::u16string printNumber(std::u16string_view pattern, double x);
std::string printNumber(std::string_view pattern, double x);
