// A complex number in the hexadecimal notation.
#pragma once

#include <string>

// re + im*i with each part as an unsigned 32-bit integer (fractions dropped)
// written "0x0000001F"; "0x00000002+0x00000003i" for two parts, "...i" for
// an imaginary part alone, "0x00000000" for zero. A part above 4294967295
// (its fraction counts: 4294967295.5 is above) is "big": the number is then
// written in decimal ("%#0.6G", "%#0.6G%+#0.6Gi": 5e10 gives "5.00000E+010").
//
// Negative parts: a part whose truncated value is below 0 counts as big and
// is written in decimal (-1 gives "-1.00000"), not as a two's-complement
// pattern. The notation promises an unsigned 32-bit integer; 0xFFFFFFFF for
// -1 would show a different value than the one held (it reads back as
// 4294967295), while the decimal form never misstates it. Parts between -1
// and 0 truncate to 0 as fractions do.
std::string hexText(double re, double im);
