/*
 * Checks printNumber, which formats one double by a printf-like pattern, against fixed tables and
 * against the C library. The tables cover general, exponent, fixed, hexadecimal and integer
 * conversions, then flags, non-finite values and literal text. Expected texts follow C rules
 * except that exponents have at least three digits, the letter K is accepted, and integer
 * conversions take a double. The last test runs many patterns and values through snprintf as well,
 * after widening the exponent of its output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <regex>
#include <string>

#include "format/NumberPrinter.h"

namespace {

struct PrintCase {
    const char* pattern;
    double x;
    const char* expected;
};

void expectPrints(const PrintCase& c) {
    // The explicit string_view picks the narrow overload, since printNumber also takes a UTF-16
    // pattern.
    EXPECT_EQ(printNumber(std::string_view(c.pattern), c.x), c.expected)
        << "pattern \"" << c.pattern << "\" x " << c.x;
}

TEST(NumberPrinter, GeneralChoosesFixedOrExponentAsC) {
    // With P significant digits and decimal exponent X, fixed style is used when -4 <= X < P. With
    // the default P of 6, 100000 has X = 5 and stays fixed, while 1000000 has X = 6 and turns to E
    // style. X is taken after rounding, so 999999.5 becomes 1E+006. Without '#' trailing zeros are
    // dropped, and a precision of 0 counts as 1.
    const PrintCase cases[] = {
        {"%G", 0, "0"},
        {"%G", 1.5, "1.5"},
        {"%G", 100000, "100000"},
        {"%G", 1000000, "1E+006"},
        {"%G", 0.0001, "0.0001"},
        {"%G", 0.00001, "1E-005"},
        {"%G", 1e-300, "1E-300"},
        {"%G", 1e300, "1E+300"},
        {"%G", 123456789, "1.23457E+008"},
        {"%G", 5e-324, "4.94066E-324"},
        {"%g", 1.5e10, "1.5e+010"},
        {"%0.8G", 3.14159265358979, "3.1415927"},
        {"%0.8G", 1.0 / 3, "0.33333333"},
        {"%0.5G", 9.99995, "10"},
        {"% #0.05G", 9.99995, " 10.000"},
        // Rounding up into E style keeps all P digits with '#' (some C
        // libraries drop them here; the standard does not).
        {"% #0.05G", 99999.5, " 1.0000E+005"},
        {"%#0.6G", 999999.5, "1.00000E+006"},
        {"%0.6G", 999999.5, "1E+006"},
        {"% #0.05G", 1.5, " 1.5000"},
        {"% #0.05G", -2, "-2.0000"},
        {"% #0.05G", 0, " 0.0000"},
        {"%  0.14G", 1.5, " 1.5"},
        {"%  0.14G", 0.1, " 0.1"},
        {"%  0.14G", 2.0 / 3, " 0.66666666666667"},
        {"%#0.6G", 5e10, "5.00000E+010"},
        {"%#G", 1, "1.00000"},
        {"%#.0G", 3, "3."},
        {"%.0G", 25, "2E+001"},  // 25 is exact: ties go to even
        {"%.0G", 35, "4E+001"},
        {"%-0.4G", -18, "-18"},
        {"%-0.4G", 1000.1, "1000"},
        {"%6.6G", 10, "    10"},
        {"%6.6G", -18, "   -18"},
        {"%G", 0.000123456789, "0.000123457"},
    };
    for (const auto& c : cases) expectPrints(c);
}

TEST(NumberPrinter, ExponentsAlwaysHaveSignAndThreeDigits) {
    // Rounding can carry into the exponent: 9.9996 with three decimals becomes 10.000 and is
    // written 1.000E+001. K prints just as E does, with the letter E in the output.
    const PrintCase cases[] = {
        {"%E", 1500, "1.500000E+003"},
        {"%0.1E", 2e-12, "2.0E-012"},
        {"%0.1E", 1.5e3, "1.5E+003"},
        {"%e", 1e100, "1.000000e+100"},
        {"%0.2E", 0, "0.00E+000"},
        {"%0.2E", 1e-310, "1.00E-310"},
        {"%0.0E", 1.5, "2E+000"},
        {"%#0.0E", 1.5, "2.E+000"},
        {"% #0.04E", 12345, " 1.2345E+004"},
        {"% #0.04K", 12345, " 1.2345E+004"},
        {"%0.3E", 9.9996, "1.000E+001"},
        {"%0.2E", 1.7976931348623157e308, "1.80E+308"},
    };
    for (const auto& c : cases) expectPrints(c);
}

TEST(NumberPrinter, FixedRoundsCorrectly) {
    // Rounding goes by the exact binary value, not by the decimal text in the source. Only a true
    // tie such as 0.125 or 2.5 goes to the even digit; 0.05 and 0.0005 are stored slightly high
    // and round away from zero.
    const PrintCase cases[] = {
        {"% #0.02f", 0, " 0.00"},
        {"% #0.04f", 3.14159, " 3.1416"},
        {"%0.2f", 0.125, "0.12"},   // 0.125 is exact: ties go to even
        {"%0.2f", 0.375, "0.38"},
        {"%0.1f", 0.05, "0.1"},     // 0.05 is a hair above
        {"%0.0f", 2.5, "2"},
        {"%#0.0f", 2.5, "2."},
        {"%f", 1e20, "100000000000000000000.000000"},
        {"%.3f", -0.0005, "-0.001"},
    };
    for (const auto& c : cases) expectPrints(c);
}

TEST(NumberPrinter, FlagsWidthAndSigns) {
    // '+' wins over a blank and '-' wins over '0'. Padding zeros go between sign and digits: -1.50
    // takes 5 characters, so width 8 adds three zeros after the minus. A width below the natural
    // length does nothing, as with the 13 characters of 1.500000E+003 under width 12. Negative
    // zero keeps its sign.
    const PrintCase cases[] = {
        {"%+G", 4, "+4"},
        {"%+G", -4, "-4"},
        {"%+0.8G", 2.5, "+2.5"},
        {"% G", 4, " 4"},
        {"%+ G", 4, "+4"},
        {"%8G", 1.5, "     1.5"},
        {"%-8G|", 1.5, "1.5     |"},
        {"%08.2f", -1.5, "-0001.50"},
        {"%+08.2f", 1.5, "+0001.50"},
        {"%-08.2f|", 1.5, "1.50    |"},
        {"%012E", 1500, "1.500000E+003"},
        {"%015E", -1500, "-01.500000E+003"},
        {"%G", -0.0, "-0"},
        {"% #0.05G", -0.0, "-0.0000"},
        {"%+G", 0.0, "+0"},
    };
    for (const auto& c : cases) expectPrints(c);
}

TEST(NumberPrinter, NonFiniteValues) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The case of the word follows the conversion letter. The zero flag pads these words with
    // blanks, and a hexadecimal conversion of NaN prints 0.
    const PrintCase cases[] = {
        {"%G", inf, "INF"},
        {"%g", -inf, "-inf"},
        {"%+G", nan, "+NAN"},
        {"%06G", inf, "   INF"},
        {"%f", inf, "inf"},
        {"%X", nan, "0"},
    };
    for (const auto& c : cases) expectPrints(c);
}

TEST(NumberPrinter, HexadecimalAndIntegers) {
    // Fractions are cut towards zero, so 31.9 prints as 1F. Hexadecimal keeps the low 32 bits: -1
    // gives FFFFFFFF and 2^32 + 5 gives 5. Decimal output is held at the largest 64-bit integer
    // for 1e30. Precision counts digits without the 0X prefix, so %#8.8X gives ten characters for
    // 31.
    const PrintCase cases[] = {
        {"%#8.8X", 31, "0X0000001F"},
        {"%#8.8X", 0, "00000000"},  // as C: no prefix for zero
        {"%8.8X", 4294967295.0, "FFFFFFFF"},
        {"%X", 31.9, "1F"},
        {"%x", 255, "ff"},
        {"%#x", 255, "0xff"},
        {"%#10X", 255, "      0XFF"},
        {"%#010X", 255, "0X000000FF"},
        {"%X", -1, "FFFFFFFF"},
        {"%X", 4294967296.0 + 5, "5"},
        {"%.0X", 0, ""},
        {"%d", 42.9, "42"},
        {"%d", -42.9, "-42"},
        {"%+d", 7, "+7"},
        {"%5d|", 7, "    7|"},
        {"%-5d|", 7, "7    |"},
        {"%05d", -7, "-0007"},
        {"%.3d", 7, "007"},
        {"%d", 1e30, "9223372036854775807"},
        {"%+3.3d", -6, "-006"},
        {"%+3.3d", 3, "+003"},
        {"%ld", 12, "12"},
    };
    for (const auto& c : cases) expectPrints(c);
}

TEST(NumberPrinter, LiteralTextAroundTheConversion) {
    // Only the first conversion takes the value; a second one stays in the text as written. %%
    // gives one percent sign, and a lone or unknown % sequence is copied unchanged.
    const PrintCase cases[] = {
        {"x=%-0.4G", 1.25, "x=1.25"},
        {"X-Grid=%G", 0.2, "X-Grid=0.2"},
        {"100%%: %G", 1, "100%: 1"},
        {"%G and %G", 1, "1 and %G"},
        {"%", 1, "%"},
        {"%q", 1, "%q"},
        {"no conversion", 1, "no conversion"},
    };
    for (const auto& c : cases) expectPrints(c);
}

TEST(NumberPrinter, WideSpecKeepsNonAsciiLiterals) {
    EXPECT_EQ(printNumber(std::u16string_view(u"@%0.5G\u00B0"), 53.130102354),
              u"@53.13\u00B0");
    EXPECT_EQ(printNumber(std::u16string_view(u"%+0.8G"), -0.5), u"-0.5");
}

TEST(NumberPrinter, HugePrecisionIsBounded) {
    std::string text = printNumber(std::string_view("%.99999f"), 1.0);
    EXPECT_EQ(text.size(), 1002u);  // "1." and the bounded 1000 decimals
}

// The C library prints correctly rounded digits too (glibc does); only its
// exponent width differs. Rewrite its exponent and compare over many values.
std::string cLibraryWithWideExponent(const std::string& pattern, double x) {
    char buf[512];
    std::snprintf(buf, sizeof buf, pattern.c_str(), x);
    static const std::regex exponent("([eE])([+-])([0-9]+)");
    std::string s = buf;
    std::smatch m;
    // Fixed output has no exponent and is returned as it is; 1E+21 becomes 1E+021, and 1E-300
    // already has three digits.
    if (std::regex_search(s, m, exponent)) {
        std::string digits = m[3].str();
        while (digits.size() < 3) digits.insert(0, "0");
        // The match refers to characters inside s, so the new text is built completely before it
        // replaces s. The suffix keeps literals such as the closing bar of the last pattern.
        s = m.prefix().str() + m[1].str() + m[2].str() + digits + m.suffix().str();
    }
    return s;
}

TEST(NumberPrinter, AgreesWithCLibraryDigits) {
    const char* patterns[] = {"%G",      "%0.8G",  "%+0.8G", "% #0.05G", "%  0.14G", "%#0.6G",
                           "%0.04E",  "%#0.1E", "%-0.4G", "%.6G",     "% #0.04f", "%.0f",
                           "%+.3E", "%#.0G", "%.17g", "%-.5e|"};
    // The list includes values that sit close to a rounding step or a change of style, and both
    // ends of the double range: the largest value, the smallest normal one and the smallest
    // subnormal.
    const double values[] = {0,        1,          -1,       0.5,       1.0 / 3,    2.0 / 3,
                             9.99995,  99999.4,    999999.4, 1e-5,      1.23456e-4, 0.000099999,
                             1e21,     1e-300,     1e300,    123456789, -987.654321, 5e10,
                             2.5,      0.125,      1e15 + 0.3, 6.02214076e23, 1.7976931348623157e308,
                             2.2250738585072014e-308, 4.9e-324, 3.0000000000000004};
    for (const char* pattern : patterns) {
        for (double x : values) {
            EXPECT_EQ(printNumber(std::string_view(pattern), x), cLibraryWithWideExponent(pattern, x))
                << "pattern \"" << pattern << "\" x " << x;
        }
    }
}

}  // namespace
