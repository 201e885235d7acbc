/*
 * Tests three helpers that work on numbers already written as decimal text: one moves the point so
 * that the exponent is a multiple of three, one drops trailing zeros, and one recognises an
 * exponent. The first two edit the string in place and leave text they cannot handle unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "format/DecimalText.h"

namespace {

struct EditCase {
    const char* text;
    const char* expected;
};

// Exponent 5 becomes 3 and the point moves two places right, so 1.2345 turns into 123.45. Negative
// exponents also go down, -5 to -6, which moves the point one place. The letter keeps its case.
TEST(DecimalText, EngineeringMovesThePointToAMultipleOfThree) {
    const EditCase cases[] = {
        {" 1.2345E+005", " 123.45E+003"},
        {" 1.2345E+004", " 12.345E+003"},
        {" 1.2345E+003", " 1.2345E+003"},
        {" 1.2345E-005", " 12.345E-006"},  // e -5: k 1
        {" 1.2345E-004", " 123.45E-006"},  // e -4: k 2
        {"-1.0E-001", "-100.E-003"},
        {" 1.2345E-001", " 123.45E-003"},
        {" 1.2345E+000", " 1.2345E+000"},
        {" 1.2345E+307", " 12.345E+306"},
        {" 1.2E+005", " 120.E+003"},  // zeros fill the missing digits
        {"5E+001", "50E+000"},  // no point to keep
        {"1.5e+002", "150.e+000"},
        {" INF", " INF"},
        {"12.5", "12.5"},
        {"E+005", "E+005"},  // no mantissa to move,
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        engineering(text);
        EXPECT_EQ(text, c.expected) << "text \"" << c.text << "\"";
    }
}

// Zeros are dropped after a point only, and the point goes too when no digit follows it: "2.000"
// becomes "2". An exponent stays behind the shortened digits.
TEST(DecimalText, TrimZerosBeforeTheExponent) {
    const EditCase cases[] = {
        {"1.50000000000000E+000", "1.5E+000"},
        {"2.00000000000000E+003", "2E+003"},
        {" 12.3450000000000E-006", " 12.345E-006"},
        {"-1.5E+000", "-1.5E+000"},
        {"100E+003", "100E+003"},  // no point: the zeros are digits
        {"1.50", "1.5"},
        {"2.000", "2"},
        {"100", "100"},
        {"0.0", "0"},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        trimZeros(text);
        EXPECT_EQ(text, c.expected) << "text \"" << c.text << "\"";
    }
}

TEST(DecimalText, ExponentIsLetterSignAndThreeDigits) {
    EXPECT_TRUE(hasExponent("1.5E+003"));
    EXPECT_TRUE(hasExponent("1.5e-300"));
    EXPECT_FALSE(hasExponent("1.5E+03"));
    EXPECT_FALSE(hasExponent("1.5E003"));
    EXPECT_FALSE(hasExponent("12345"));
    // Shorter than the five characters of a full exponent, so it must be refused without reading
    // before the start of the text.
    EXPECT_FALSE(hasExponent("E+0"));
}

}  // namespace
