/*
 * Checks parseNumber, which reads a double from the start of a UTF-16 text and ignores what
 * follows the number. Tables cover accepted forms, overflow and texts with no number, which give
 * zero. Two further tests pair it with printNumber: one reads printed values back, the other runs
 * both under a locale with a decimal comma.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "format/FormatSettings.h"
#include "format/NumberPrinter.h"
#include "format/ValueText.h"
#include "platform/Text.h"

namespace {

struct ParseCase {
    const char16_t* text;
    double expected;
};

void expectParses(const ParseCase& c) {
    double got = parseNumber(c.text);
    // NaN is unequal even to itself, so an equality check could not pass for it.
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(got)) << "text \"" << toUtf8(c.text) << "\" gave " << got;
    } else {
        EXPECT_EQ(got, c.expected) << "text \"" << toUtf8(c.text) << "\"";
    }
}

const double inf = std::numeric_limits<double>::infinity();

TEST(ParseNumber, ReadsTheNumberAtTheStart) {
    const ParseCase cases[] = {
        {u"12.5", 12.5},
        {u"  12.5xyz", 12.5},
        {u"\t\n 7", 7},
        {u"-3e2", -300},
        {u"+.5", 0.5},
        {u"5.", 5},
        {u"1.5E+003", 1500},
        {u"2.0E-012", 2e-12},
        {u"5.00000E+010", 5e10},
        {u"1e", 1},      // an exponent without digits is not part of it
        {u"1e+", 1},
        {u"1,5", 1},
        {u"-18", -18},
        {u"0x1F", 31},
        {u"12\u00B0", 12},
        {u"1e400", inf},
        {u"-1e400", -inf},
        {u"1e-400", 0},
        {u"inf", inf},
        {u"-Infinity", -inf},
        {u"NaN", std::numeric_limits<double>::quiet_NaN()},
    };
    for (const auto& c : cases) expectParses(c);
}

TEST(ParseNumber, NoNumberGivesZero) {
    const ParseCase cases[] = {
        {u"", 0}, {u"abc", 0}, {u".", 0}, {u"-", 0}, {u"+e5", 0},
        {u"   ", 0}, {u"\u00B012", 0}, {u"\uFF11", 0},  // full-width digit one
    };
    for (const auto& c : cases) expectParses(c);
}

TEST(ParseNumber, StopsAtAnEmbeddedTerminator) {
    std::u16string text = u"12";
    // The terminator is appended on its own because building the string from a literal pointer
    // would stop at it and lose the 34.
    text += u'\0';
    text += u"34";
    EXPECT_EQ(parseNumber(text), 12);
}

TEST(ParseNumber, ReadsBackWhatThePrinterWrites) {
    // Seventeen significant digits are enough to restore a double exactly, so the comparison needs
    // no tolerance.
    for (double x : {1.0 / 3, -18.0, 1e-300, 6.02214076e23, 0.1}) {
        std::u16string text = printNumber(std::u16string_view(u"%.17G"), x);
        EXPECT_EQ(parseNumber(text), x) << toUtf8(text);
    }
}

// The window program takes the user's locale; a field still reads "1.5" as
// 1.5 and the printer still writes a point.
TEST(ParseNumber, IgnoresTheProcessLocale) {
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"};
    const char* chosen = nullptr;
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    std::string previous = std::setlocale(LC_ALL, nullptr);
    for (const char* name : names)
        if (std::setlocale(LC_ALL, name) != nullptr) {
            chosen = name;
            break;
        }
    if (chosen == nullptr) GTEST_SKIP() << "no locale with a decimal comma installed";
    double parsed = parseNumber(u"1.5");
    std::u16string printed = printNumber(std::u16string_view(u"%0.3f"), 1.5);
    // The old locale returns before the checks, so a failed check cannot leave the changed one to
    // later tests.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(parsed, 1.5) << chosen;
    EXPECT_EQ(printed, u"1.500") << chosen;
}

}  // namespace
