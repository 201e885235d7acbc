/*
 * Checks the text that formatNumber() gives for real and complex values in each notation:
 * floating, scientific, engineering, fixed, fractions and hexadecimal, plus polar form. Most tests
 * are tables passed to expectFormats(), which puts a FormatCode in the current slot, has
 * applyFormat() turn it into the display template, and then formats the value. Two tests set up
 * the settings themselves, one for the finest fraction tolerance and one for templates that cannot
 * be used. A blank in front of a decimal or fraction text holds the place of the minus sign.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "format/FormatSettings.h"
#include "format/ValueText.h"
#include "platform/Text.h"

namespace {

// One value and its text. polar asks for the length@angle form, and degrees chooses the unit of
// that angle.
struct NumberCase {
    FormatCode code;
    double re;
    double im;
    bool degrees;
    bool polar;
    const char16_t* expected;
};

void expectFormats(const NumberCase& c) {
    FormatSettings settings;
    settings.currentSlot().formatCode = c.code;
    // Has to follow the change of formatCode, because formatNumber() works from the template made
    // here and not from the code.
    applyFormat(settings);
    // A copy taken before formatting, so the last check can show that formatNumber() left the
    // template as it was.
    std::u16string before = settings.displayFormatText();
    std::u16string text = formatNumber(settings, c.re, c.im, c.degrees, c.polar);
    // Compared as UTF-8, so that a failure prints readable text, the degree sign included.
    EXPECT_EQ(toUtf8(text), toUtf8(c.expected))
        << "FormatCode 0x" << std::hex << c.code << std::dec << " re " << c.re << " im " << c.im
        << (c.polar ? " polar" : "") << (c.degrees ? " degrees" : "");
    EXPECT_EQ(settings.displayFormatText(), before) << "template changed";
}

// The high byte selects the notation and the low byte the digits, where 0 is Auto. For fractions
// the low byte is a power of two: 7 stands for 1/128, and 0x14, which is 20, for 1/1048576.
constexpr FormatCode Default = 0x0005;
constexpr FormatCode FloatingAuto = 0x0000;
constexpr FormatCode Floating10 = 0x000A;
constexpr FormatCode Scientific5 = 0x0105;
constexpr FormatCode ScientificAuto = 0x0100;
constexpr FormatCode Scientific8 = 0x0108;
constexpr FormatCode Engineering5 = 0x0205;
constexpr FormatCode Engineering2 = 0x0202;
constexpr FormatCode Engineering3 = 0x0203;
constexpr FormatCode EngineeringAuto = 0x0200;
constexpr FormatCode Fractions128 = 0x0307;
constexpr FormatCode FractionsMillion = 0x0314;
constexpr FormatCode FractionsAuto = 0x0300;
constexpr FormatCode Hex = 0x0400;
constexpr FormatCode Fixed2 = 0x0502;
constexpr FormatCode FixedAuto = 0x0500;
constexpr FormatCode Fixed8 = 0x0508;

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

// In polar form 3+4i has length sqrt(9 + 16) = 5 and angle atan2(4, 3) = 53.13 degrees. With
// Fractions128, 2.001 gives 2 because the remaining 0.001 is less than 1/128, about 0.0078. 5e10
// is above 4294967295, the largest 32-bit value, so Hex falls back to decimal.
TEST(FormatNumber, DocumentedExamples) {
    const NumberCase cases[] = {
        {Default, 1.5, 0, false, false, u" 1.5000"},
        {Default, -2, 0, false, false, u"-2.0000"},
        {FloatingAuto, 1.5, 0, false, false, u" 1.5"},
        {Fixed2, 0.001, 0, false, false, u" 1.00E-003"},
        {Fixed2, 123456789, 0, false, false, u" 1.23E+008"},
        {Fixed2, 0, 0, false, false, u" 0.00"},
        {Engineering5, 12345, 0, false, false, u" 12.345E+003"},
        {Default, 3, 4, false, false, u" 3.0000+4.0000i"},
        {Default, 3, 4, true, true, u" 5.0000@53.13\u00B0"},
        {Fractions128, 0.75, 0, false, false, u" 3/4"},
        {Fractions128, 1.75, 0, false, false, u" 1  3/4"},
        {Fractions128, -0.5, 0, false, false, u"-1/2"},
        {Fractions128, 2.001, 0, false, false, u" 2"},
        {Hex, 31, 0, false, false, u"0x0000001F"},
        {Hex, 0, 0, false, false, u"0x00000000"},
        {Hex, 2, 3, false, false, u"0x00000002+0x00000003i"},
        {Hex, 5e10, 0, false, false, u"5.00000E+010"},
        {Default, inf, 0, false, false, u"Inf"},
    };
    for (const auto& c : cases) expectFormats(c);
}

// One infinite or NaN part is enough to turn the whole result into "Inf", in any of the notations
// tried here. It carries no sign, no leading blank and no other part.
TEST(FormatNumber, NonFinitePartsGiveInf) {
    const NumberCase cases[] = {
        {Default, -inf, 0, false, false, u"Inf"},
        {Default, 1, nan, false, false, u"Inf"},
        {Hex, nan, 0, false, false, u"Inf"},
        {Fractions128, 0, -inf, false, false, u"Inf"},
        {Default, 1, inf, true, true, u"Inf"},
    };
    for (const auto& c : cases) expectFormats(c);
}

// Default gives five significant digits and keeps trailing zeros. 9.99995 rounds up to 10.000, and
// 123456 needs six digits before the point, so it changes to exponent form. Auto goes up to 14
// digits and drops trailing zeros, so 2000 becomes 2E+003. Exponents have three digits.
TEST(FormatNumber, FloatingAndScientific) {
    const NumberCase cases[] = {
        {Default, 0, 0, false, false, u" 0.0000"},
        {Default, -0.0, 0, false, false, u" 0.0000"},  // no "-0"
        {Default, 9.99995, 0, false, false, u" 10.000"},
        {Default, 123456, 0, false, false, u" 1.2346E+005"},
        {Default, 1e-300, 0, false, false, u" 1.0000E-300"},
        {FloatingAuto, 2.0 / 3, 0, false, false, u" 0.66666666666667"},
        {FloatingAuto, 1e20, 0, false, false, u" 1E+020"},
        {Floating10, 1.0 / 3, 0, false, false, u" 0.3333333333"},
        {Scientific5, 12345, 0, false, false, u" 1.2345E+004"},
        {Scientific5, -0.5, 0, false, false, u"-5.0000E-001"},
        {ScientificAuto, 1.5, 0, false, false, u" 1.5E+000"},
        {ScientificAuto, 2000, 0, false, false, u" 2E+003"},
        {ScientificAuto, 0, 0, false, false, u" 0E+000"},
        {ScientificAuto, 0.1, 0, false, false, u" 1E-001"},
    };
    for (const auto& c : cases) expectFormats(c);
}

// With two decimals the smallest value shown plainly is 0.01, so 0.02 stays and 0.001 changes to
// exponent form, where it would otherwise read 0.00. At the upper end 100000000 itself still
// prints plainly and 150000000 does not. Zero is exempt and shows as 0.00. Auto means four
// decimals here.
TEST(FormatNumber, FixedSwitchesToExponentOutsideItsRange) {
    const NumberCase cases[] = {
        {Fixed2, 0.02, 0, false, false, u" 0.02"},
        {Fixed2, -0.001, 0, false, false, u"-1.00E-003"},
        {Fixed2, 100000000, 0, false, false, u" 100000000.00"},
        {Fixed2, 150000000, 0, false, false, u" 1.50E+008"},
        {Fixed2, -3.14159, 0, false, false, u"-3.14"},
        {FixedAuto, 3.14159, 0, false, false, u" 3.1416"},
        {FixedAuto, 0.00001, 0, false, false, u" 1.0000E-005"},
        {Fixed2, 1.5, 2.25, false, false, u" 1.50+2.25i"},
        {Fixed2, 0, 0.001, false, false, u" 1.00E-003i"},
        // Complex numbers print six decimals at most; the range follows
        // the decimals printed, so 1e-7 is not shown as 0.000000.
        {Fixed8, 1e-7, 1, false, false, u" 1.000000E-007+1.000000i"},
        {Fixed8, 0.5, 0.25, false, false, u" 0.500000+0.250000i"},
        {Fixed8, 0.5, 0, false, false, u" 0.50000000"},
    };
    for (const auto& c : cases) expectFormats(c);
}

// The value is rounded in scientific form first and the point is moved afterwards. With two digits
// 12345 becomes 1.2E+004 and then 12.E+003, so the lost digits do not come back. For 1e301 the
// exponent drops by one to 300 and the mantissa becomes 10.000.
TEST(FormatNumber, EngineeringMakesExponentsMultiplesOfThree) {
    const NumberCase cases[] = {
        {Engineering5, 1.2345e5, 0, false, false, u" 123.45E+003"},
        {Engineering5, 1e5, 0, false, false, u" 100.00E+003"},
        {Engineering5, -12345, 0, false, false, u"-12.345E+003"},
        {Engineering5, 1.2345e-5, 0, false, false, u" 12.345E-006"},  // e -5: k 1
        {Engineering5, 1.2345e-4, 0, false, false, u" 123.45E-006"},  // e -4: k 2
        {Engineering5, 0.0012345, 0, false, false, u" 1.2345E-003"},
        {Engineering5, 1.5, 0, false, false, u" 1.5000E+000"},
        {Engineering5, 0, 0, false, false, u" 0.0000E+000"},
        {Engineering5, 1e-300, 0, false, false, u" 1.0000E-300"},
        {Engineering5, 1e301, 0, false, false, u" 10.000E+300"},
        {EngineeringAuto, 12345, 0, false, false, u" 12.345E+003"},
        {EngineeringAuto, 2000, 0, false, false, u" 2E+003"},
        {EngineeringAuto, 20000, 0, false, false, u" 20E+003"},
        {EngineeringAuto, 0.25, 0, false, false, u" 250E-003"},
        // Too few decimals to move: zeros fill in and the point stays, as
        // Floating with 1 digit keeps it.
        {Engineering2, 1.2e5, 0, false, false, u" 120.E+003"},
        {Engineering2, 1.2e4, 0, false, false, u" 12.E+003"},
        {Engineering2, 12345, 0, false, false, u" 12.E+003"},
        {Engineering3, 123456, 0, false, false, u" 123.E+003"},
        {Engineering3, -123456, 0, false, false, u"-123.E+003"},
        {Engineering3, 12345, 0, false, false, u" 12.3E+003"},
        {Engineering5, 12345, 67890, false, false, u" 12.345E+003+67.890E+003i"},
    };
    for (const auto& c : cases) expectFormats(c);
}

// A zero real part is left out, and the imaginary part then takes over the sign place. Both parts
// are limited to seven significant digits, so Floating10 prints 1/3 as 0.3333333 and Scientific8
// prints 1 as 1.000000E+000. A real number has no such limit.
TEST(FormatNumber, ComplexNumbers) {
    const NumberCase cases[] = {
        {Default, 3, -4, false, false, u" 3.0000-4.0000i"},
        {Default, 0, 4, false, false, u" 4.0000i"},
        {Default, 0, -4, false, false, u"-4.0000i"},
        {Default, -1.5, 0.5, false, false, u"-1.5000+0.50000i"},
        {FloatingAuto, 0.5, 0.25, false, false, u" 0.5+0.25i"},
        {FloatingAuto, 1.0 / 3, 2.0 / 3, false, false, u" 0.3333333+0.6666667i"},
        {Floating10, 1.0 / 3, 2.0 / 3, false, false, u" 0.3333333+0.6666667i"},
        {Scientific8, 1, 2, false, false, u" 1.000000E+000+2.000000E+000i"},
        {ScientificAuto, 1, 2, false, false, u" 1E+000+2E+000i"},
        {Scientific5, 1, -2, false, false, u" 1.0000E+000-2.0000E+000i"},
    };
    for (const auto& c : cases) expectFormats(c);
}

// Most angles here have five significant digits with trailing zeros dropped: 0.927295 rounds to
// 0.92730 and shows as 0.9273. Fixed2 gives three, hence 53.1. The length follows the chosen
// notation with the limits for complex numbers.
TEST(FormatNumber, PolarForm) {
    // The case with 1e-300 in both parts needs a length computed without plain squares: 1e-600 is
    // below the smallest double, so the sum would be 0 and not 1.41E-300.
    const NumberCase cases[] = {
        {Default, 3, 4, true, true, u" 5.0000@53.13\u00B0"},
        {Default, 3, 4, false, true, u" 5.0000@0.9273"},  // radians carry no degree sign
        {Default, 3, -4, true, true, u" 5.0000@-53.13\u00B0"},
        {Default, -1, 1, true, true, u" 1.4142@135\u00B0"},
        {Default, 0, 2, true, true, u" 2.0000@90\u00B0"},
        {Default, 0, -2, true, true, u" 2.0000@-90\u00B0"},
        {Default, 0, 2, false, true, u" 2.0000@1.5708"},
        {Default, -3, 0, true, true, u"-3.0000"},  // a real number stays as it is
        {Floating10, 3, 4, true, true, u" 5.000000@53.13\u00B0"},
        {FloatingAuto, 1, 1, true, true, u" 1.414214@45\u00B0"},
        {Scientific5, 3, 4, true, true, u" 5.0000E+000@53.13\u00B0"},
        {Fixed2, 3, 4, true, true, u" 5.00@53.1\u00B0"},
        {Fixed2, 1e-300, 1e-300, true, true, u" 1.41E-300@45\u00B0"},
        // Polar form is a decimal notation: fractions and hexadecimal stay
        // in re + im*i.
        {Fractions128, 0.5, 0.25, true, true, u" 1/2+1/4i"},
        {Hex, 3, 4, true, true, u"0x00000003+0x00000004i"},
    };
    for (const auto& c : cases) expectFormats(c);
}

// The simplest fraction within the tolerance is taken. For pi, 1/7 is off by about 0.0013, which
// is enough for 1/128; the finer tolerance needs 16/113, off by about 0.0000003. A remainder close
// to 1 carries into the whole part, so 1.999 gives 2. Large whole parts are written with six
// significant digits, as in 1.23457E+006.
TEST(FormatNumber, Fractions) {
    const NumberCase cases[] = {
        {Fractions128, 0, 0, false, false, u" 0"},
        {Fractions128, 3, 0, false, false, u" 3"},
        {Fractions128, 1.0 / 3, 0, false, false, u" 1/3"},
        {Fractions128, -2.25, 0, false, false, u"-2  1/4"},
        {Fractions128, 0.999, 0, false, false, u" 1"},
        {Fractions128, 1.999, 0, false, false, u" 2"},
        {Fractions128, 3.14159265358979, 0, false, false, u" 3  1/7"},
        {FractionsMillion, 3.14159265358979, 0, false, false, u" 3  16/113"},
        {FractionsMillion, 1e-9, 0, false, false, u" 0"},
        {FractionsAuto, 0.1, 0, false, false, u" 1/10"},
        {Fractions128, 1234567.5, 0, false, false, u" 1.23457E+006  1/2"},
        {Fractions128, 0, 0.5, false, false, u" 1/2i"},
        {Fractions128, 1.5, 0.5, false, false, u" 1  1/2+1/2i"},
        {Fractions128, 0.5, -0.25, false, false, u" 1/2-1/4i"},
        {Fractions128, -1, -1, false, false, u"-1-1i"},
    };
    for (const auto& c : cases) expectFormats(c);
}

// With so fine a tolerance the search could go on until numerator or denominator outgrow their
// integers, so this test checks limits and closeness and not one exact fraction.
TEST(FormatNumber, FractionsWithTheFinestToleranceStayWithinIntegers) {
    FormatSettings settings;
    settings.currentSlot().formatCode = 0x03FF;  // stored 255: tolerance 2^-99
    applyFormat(settings);
    std::string text = toUtf8(formatNumber(settings, 3.14159265358979, 0, false, false));
    // rfind() with position 0 looks at the very start alone, so this checks a prefix. It is fatal
    // because the parsing below relies on these four characters.
    ASSERT_EQ(text.rfind(" 3  ", 0), 0u) << text;
    size_t slash = text.find('/');
    ASSERT_NE(slash, std::string::npos) << text;
    // The numerator begins at index 4, after the blank, the 3 and two blanks, and ends before the
    // slash.
    long long p = std::stoll(text.substr(4, slash - 4));
    long long q = std::stoll(text.substr(slash + 1));
    // The limit is 2^31 - 1, the largest signed 32-bit value. Parsing as long long lets a larger
    // denominator fail here and not overflow first.
    EXPECT_LE(q, 2147483647LL) << text;
    // Neighbouring doubles near 3 are about 4.4e-16 apart, so this allows an error of roughly two
    // steps.
    EXPECT_NEAR(3 + double(p) / double(q), 3.14159265358979, 1e-15) << text;
}

// A part is cut to an integer, so 31.9 gives 0x1F, and one that is cut to 0 is dropped beside a
// non-zero imaginary part. When one part does not fit, both switch to decimal with six significant
// digits: 2 and 5e10 give 2.00000+5.00000E+010i, never a mix of the two notations.
TEST(FormatNumber, Hexadecimal) {
    const NumberCase cases[] = {
        {Hex, 31.9, 0, false, false, u"0x0000001F"},
        {Hex, 4294967295.0, 0, false, false, u"0xFFFFFFFF"},
        {Hex, 4294967296.0, 0, false, false, u"4.29497E+009"},
        // "Big" is decided on the value itself: a fraction past the largest
        // unsigned value is big, though its truncation would fit.
        {Hex, 4294967295.5, 0, false, false, u"4.29497E+009"},
        {Hex, 4294967294.5, 0, false, false, u"0xFFFFFFFE"},
        {Hex, 0, 4294967295.5, false, false, u"4.29497E+009i"},
        {Hex, 1, 4294967295.5, false, false, u"1.00000+4.29497E+009i"},
        {Hex, 0, 4294967295.0, false, false, u"0xFFFFFFFFi"},
        {Hex, 0.5, 0, false, false, u"0x00000000"},
        {Hex, 0, 3, false, false, u"0x00000003i"},
        {Hex, 0, 5e10, false, false, u"5.00000E+010i"},
        {Hex, 0.5, 3, false, false, u"0x00000003i"},
        {Hex, 5e10, 2, false, false, u"5.00000E+010+2.00000i"},
        {Hex, 2, 5e10, false, false, u"2.00000+5.00000E+010i"},
        {Hex, 255, 4096, false, false, u"0x000000FF+0x00001000i"},
        // Negative parts are outside the unsigned range and show in decimal.
        {Hex, -1, 0, false, false, u"-1.00000"},
        {Hex, -31, 0, false, false, u"-31.0000"},
        {Hex, -0.5, 0, false, false, u"0x00000000"},
        {Hex, -0.99, 3, false, false, u"0x00000003i"},
        {Hex, -1, 2, false, false, u"-1.00000+2.00000i"},
        {Hex, 0, -2, false, false, u"-2.00000i"},
        {Hex, 7, -2, false, false, u"7.00000-2.00000i"},
    };
    for (const auto& c : cases) expectFormats(c);
}

// The templates are written straight into the settings, without applyFormat(). One ends in an
// unknown letter, one stops after "%G" and one is empty. For all three the answer is an empty
// string and not a default notation.
TEST(FormatNumber, UnknownOrBrokenTemplateWritesNothing) {
    FormatSettings settings;
    // The closing 0 ends the template inside its fixed-size array.
    settings.displayFormat = {u'%', u' ', u'#', u'0', u'.', u'0', u'5', u'Z', 0};
    EXPECT_EQ(formatNumber(settings, 1.5, 0, false, false), u"");
    settings.displayFormat = {u'%', u'G', 0};
    EXPECT_EQ(formatNumber(settings, 1.5, 0, false, false), u"");
    settings.displayFormat.fill(0);
    EXPECT_EQ(formatNumber(settings, 1.5, 0, false, false), u"");
}

}  // namespace
