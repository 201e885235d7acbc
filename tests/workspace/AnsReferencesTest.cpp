/*
 * Checks how renumberAnsReferences rewrites the ANS(n) references in a line and what it returns.
 * The table cases go through check, which turns the optional removed value into a matrix or passes
 * null. The separate tests cover null text, the length limit and answers that are not plain
 * numbers. In the expected results, ANS(1) with delta -1 becomes the given answer in parentheses,
 * while other one- and two-digit references move by delta within their own width.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/Text.h"
#include "workspace/AnsReferences.h"

namespace {

struct Removed {
    double re, im;
};

// The found field is the expected return value. It is true even for a reference that cannot be
// changed, such as "ANS(x)", and false where "ANS(" does not occur in capitals.
struct Case {
    const char16_t* text;
    int delta;
    std::optional<Removed> removed;
    bool found;
    const char16_t* expected;
};

// The matrix stays owned by this function, which deletes it after the call.
void check(const Case& c) {
    SCOPED_TRACE(toUtf8(c.text) + " by " + std::to_string(c.delta));
    Matrix* answer = nullptr;
    if (c.removed) {
        answer = newMatrix(1, 1);
        copyValMatrix(answer, c.removed->re, c.removed->im);
    }
    std::u16string text = c.text;
    EXPECT_EQ(renumberAnsReferences(&text, c.delta, answer), c.found);
    EXPECT_EQ(toUtf8(text), toUtf8(c.expected));
    delMatrix(answer);
}

TEST(AnsReferences, RenumbersAndReplaces) {
    // The number of digits is kept: 10 by -1 gives 09, and a single 9 by +1 wraps to 0. With two
    // digits, 00 by -1 gives 09 and 99 by +1 gives 90. References with three digits or without a
    // closing parenthesis stay as they are.
    const Case cases[] = {
        {u"2*ANS(1)", -1, Removed{3, 4}, true, u"2*(3+4i)"},
        {u"2*ANS(1)", -1, Removed{5, 0}, true, u"2*(5)"},
        {u"ANS(1)", -1, Removed{1, -2}, true, u"(1-2i)"},
        {u"ANS(1)", -1, Removed{1.0 / 3, 0}, true, u"(0.33333333)"},
        {u"ANS(1)", -1, Removed{123456789, 0}, true, u"(1.2345679E+008)"},
        {u"ANS(1)*ANS(1)", -1, Removed{5, 0}, true, u"(5)*(5)"},
        {u"ANS(1)ANS(2)", -1, Removed{5, 0}, true, u"(5)ANS(1)"},
        {u"ANS(2)", -1, Removed{5, 0}, true, u"ANS(1)"},
        {u"ANS(1)", -1, std::nullopt, true, u"ANS(0)"},
        {u"ANS(9)", +1, std::nullopt, true, u"ANS(0)"},
        {u"ANS(9)", +1, Removed{5, 0}, true, u"ANS(0)"},
        {u"ANS(3)+ANS(12)", +1, std::nullopt, true, u"ANS(4)+ANS(13)"},
        {u"ANS(10)", -1, std::nullopt, true, u"ANS(09)"},
        {u"ANS(00)", -1, std::nullopt, true, u"ANS(09)"},
        {u"ANS(20)", -1, std::nullopt, true, u"ANS(19)"},
        {u"ANS(99)", +1, std::nullopt, true, u"ANS(90)"},
        {u"ANS(89)", +1, std::nullopt, true, u"ANS(90)"},
        {u"ANS(19)", +1, std::nullopt, true, u"ANS(20)"},
        {u"ANS(0)", -1, std::nullopt, true, u"ANS(0)"},
        {u"ANS(x)", +1, std::nullopt, true, u"ANS(x)"},
        {u"ANS(123)", +1, std::nullopt, true, u"ANS(123)"},
        {u"ANS(", +1, std::nullopt, true, u"ANS("},
        {u"ANS(1", +1, std::nullopt, true, u"ANS(1"},
        {u"ANS+1", +1, std::nullopt, false, u"ANS+1"},
        {u"ans(1)", +1, std::nullopt, false, u"ans(1)"},
        {u"", +1, std::nullopt, false, u""},
    };
    for (const Case& c : cases) check(c);
}

TEST(AnsReferences, NullTextIsNotFound) {
    EXPECT_FALSE(renumberAnsReferences(nullptr, 1, nullptr));
}

TEST(AnsReferences, ReplacedTextIsCutTo99) {
    std::u16string text(92, u'1');
    text += u"+ANS(1)";  // 99 characters
    Matrix* answer = newMatrix(1, 1);
    // Both parts need an exponent, so the replacement is much longer than the six characters of
    // "ANS(1)". After the 92 ones only seven characters fit, "+(1.234".
    copyValMatrix(answer, 1.2345678e-100, 9.87654321e200);
    EXPECT_TRUE(renumberAnsReferences(&text, -1, answer));
    EXPECT_EQ(text.size(), 99u);
    EXPECT_EQ(toUtf8(text.substr(92)), "+(1.234");
    delMatrix(answer);
}

// A string answer is not inserted, so the reference is renumbered from 1 to 0 as if no answer had
// been given.
TEST(AnsReferences, StringAnswerIsNotWrittenIntoText) {
    Matrix* answer = newMatrix(1, 1);
    copyStrMatrix(answer, u"abc");
    std::u16string text = u"2*ANS(1)";
    EXPECT_TRUE(renumberAnsReferences(&text, -1, answer));
    EXPECT_EQ(toUtf8(text), "2*ANS(0)");
    delMatrix(answer);
}

// The imaginary parts are not set here, so the expected "(7)" relies on newMatrix starting them at
// zero.
TEST(AnsReferences, MatrixAnswerGivesItsFirstElement) {
    Matrix* answer = newMatrix(2, 2);
    answer->re[0] = 7;
    answer->re[1] = 8;
    std::u16string text = u"ANS(1)";
    EXPECT_TRUE(renumberAnsReferences(&text, -1, answer));
    EXPECT_EQ(toUtf8(text), "(7)");
    delMatrix(answer);
}

}  // namespace
