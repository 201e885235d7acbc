// Values to text and back: one complex number in the display format, a whole
// value in a compact one-line form, and the number at the start of a text.
#pragma once

#include <string>
#include <string_view>

#include "format/FormatSettings.h"
#include "values/Matrix.h"

// Formats re + im*i with settings.displayFormat (never modified: the
// function works on a local copy). degrees matters only in polar form; polar
// is normally currentSlot().polarForm. Returns the text, e.g. u" 1.5000",
// u" 3.0000+4.0000i", u" 5.0000@53.13\u00B0", u" 1  3/4", u"0x0000001F".
// A non-finite part gives u"Inf"; an unknown conversion character gives "".
std::u16string formatNumber(const FormatSettings& settings, double re, double im,
                            bool degrees, bool polar);

// The one-line form of a whole value: strings as their text (a leading blank
// dropped, cut to maxLen-1 characters), matrices (type 2) as {1,2|3,4} with
// elements added until the text is longer than maxLen+20, numbers as %G or
// %G%+Gi. Null or empty values (and maxLen <= 0 for strings) give "".
std::u16string formatShort(const Matrix* value, int maxLen);

// The number at the start of text, read like strtod in the C locale (leading
// white space, sign, digits, point, exponent, inf, nan, 0x hex). 0 when the
// text does not start with a number.
double parseNumber(std::u16string_view text);
