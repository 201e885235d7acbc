/*
 * Checks the short text that formatShort makes from a Matrix holding a string, a number or a
 * matrix. Each test fills a record through copyStrMatrix, copyValMatrix or resizeMatrix and
 * compares the text for a given maxLen. That limit works differently by kind: strings are cut to
 * maxLen - 1 characters, numbers are shown whole, and matrices stop taking elements once the text
 * has grown past maxLen + 20.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "format/ValueText.h"
#include "platform/Text.h"

namespace {

// Owns a Matrix for one test.
struct Value {
    Matrix* m;
    Value() : m(newMatrix(0, 0)) {}
    ~Value() { delMatrix(m); }
    // A copy would hold the same pointer, and both destructors would then delete one matrix.
    Value(const Value&) = delete;
    Value& operator=(const Value&) = delete;
};

// Cells are given row by row, and there must be no more of them than rows * cols because the loop
// does not check. A failed ASSERT leaves only this helper, so the calling test goes on.
void setMatrix(Matrix* m, uint16_t rows, uint16_t cols,
               std::initializer_list<std::pair<double, double>> cells) {
    ASSERT_EQ(resizeMatrix(m, rows, cols), MATRIX_OK);
    m->type = MATRIX_MATRIX;
    size_t i = 0;
    for (auto [re, im] : cells) {
        m->re[i] = re;
        m->im[i] = im;
        ++i;
    }
}

void expectShort(const Matrix* m, int maxLen, const char16_t* expected, const char* what) {
    // Both sides are turned into UTF-8 so that a failure message shows readable text.
    EXPECT_EQ(toUtf8(formatShort(m, maxLen)), toUtf8(expected)) << what << " maxLen " << maxLen;
}

TEST(FormatShort, NoValueGivesEmptyText) {
    expectShort(nullptr, 20, u"", "null");
    Value empty;
    expectShort(empty.m, 20, u"", "empty record");
}

TEST(FormatShort, Strings) {
    struct Case {
        const char16_t* text;
        int maxLen;
        const char16_t* expected;
    };
    const Case cases[] = {
        {u"hello", 20, u"hello"},
        {u" hello", 20, u"hello"},     // one leading blank is dropped
        {u"  two", 20, u" two"},       // only one
        {u"hello", 4, u"hel"},         // cut to maxLen-1
        {u"hello", 6, u"hello"},
        {u"hello", 1, u""},
        {u"hello", 0, u""},
        {u"hello", -5, u""},
        {u"", 20, u""},
        {u"\u00E9t\u00E9 \u20AC", 20, u"\u00E9t\u00E9 \u20AC"},
    };
    // One record serves all cases, so each copy must fully replace the text before it, including a
    // longer one.
    Value v;
    for (const auto& c : cases) {
        ASSERT_EQ(copyStrMatrix(v.m, c.text), MATRIX_OK);
        expectShort(v.m, c.maxLen, c.expected, toUtf8(c.text).c_str());
    }
}

TEST(FormatShort, StringWithoutTerminatorStaysInsideItsCells) {
    Value v;
    ASSERT_EQ(copyStrMatrix(v.m, u"abc"), MATRIX_OK);
    auto* chars = reinterpret_cast<char16_t*>(v.m->re);
    // A double cell holds four 16-bit characters, so this fills the whole capacity and overwrites
    // the terminator. The reader then has only the capacity to stop it, as the limit of 1000 is
    // meant to be larger.
    for (uint32_t i = 0; i < v.m->capacity * 4; ++i) chars[i] = u'x';
    EXPECT_EQ(formatShort(v.m, 1000).size(), v.m->capacity * 4);
}

TEST(FormatShort, Numbers) {
    struct Case {
        double re, im;
        const char16_t* expected;
    };
    const Case cases[] = {
        {1.5, 0, u"1.5"},
        {0, 0, u"0"},
        {-2, 0, u"-2"},
        {1e6, 0, u"1E+006"},
        {1.0 / 3, 0, u"0.333333"},
        {1, 2, u"1+2i"},
        {1, -2.5, u"1-2.5i"},
        {0, 1, u"0+1i"},
        {1e-7, 1e7, u"1E-007+1E+007i"},
    };
    Value v;
    for (const auto& c : cases) {
        ASSERT_EQ(copyValMatrix(v.m, c.re, c.im), MATRIX_OK);
        // The limit of 5 must not shorten a number: 0.333333 has 8 characters and still appears
        // whole.
        expectShort(v.m, 5, c.expected, "number");
    }
}

TEST(FormatShort, MatricesInBraces) {
    Value v;
    setMatrix(v.m, 2, 2, {{1, 0}, {2, 0}, {3, 0}, {4, 0}});
    expectShort(v.m, 60, u"{1,2|3,4}", "2x2");
    setMatrix(v.m, 3, 1, {{1, 0}, {2, 0}, {3, 0}});
    expectShort(v.m, 60, u"{1|2|3}", "3x1");
    setMatrix(v.m, 1, 2, {{1, 2}, {3, -4}});
    expectShort(v.m, 60, u"{1+2i,3-4i}", "complex 1x2");
    setMatrix(v.m, 1, 1, {{5, 0}});
    expectShort(v.m, 60, u"{5}", "1x1 of type 2");
    setMatrix(v.m, 2, 2, {{0.5, 0}, {1e6, 0}, {-1, 0}, {0, 1}});
    expectShort(v.m, 60, u"{0.5,1E+006|-1,0+1i}", "mixed");
}

TEST(FormatShort, LongMatrixStopsPastMaxLenPlusTwenty) {
    Value v;
    ASSERT_EQ(resizeMatrix(v.m, 1, 100), MATRIX_OK);
    v.m->type = MATRIX_MATRIX;
    for (int i = 0; i < 100; ++i) {
        v.m->re[i] = i + 1;
        v.m->im[i] = 0;
    }
    // Elements are added while the text is at most 30 characters long.
    expectShort(v.m, 10, u"{1,2,3,4,5,6,7,8,9,10,11,12,13}", "1x100");
    std::u16string text = formatShort(v.m, 40);
    // The limit here is 60. Nine one-digit elements with separators and the opening brace take 19
    // characters, and each later one takes 3, so the 23rd brings the text to 19 + 14 * 3 = 61.
    EXPECT_GT(text.size(), 60u);
    EXPECT_LE(text.size(), 40u + 20u + 1u + 13u) << toUtf8(text);
    EXPECT_EQ(text.back(), u'}');
}

TEST(FormatShort, LongMatrixOverSeveralRows) {
    Value v;
    ASSERT_EQ(resizeMatrix(v.m, 10, 3), MATRIX_OK);
    v.m->type = MATRIX_MATRIX;
    for (int i = 0; i < 30; ++i) {
        v.m->re[i] = 100 + i;
        v.m->im[i] = 0;
    }
    // 4 characters an element: the text is 25 long after six elements, so a
    // seventh still goes in, and then no more rows.
    expectShort(v.m, 5, u"{100,101,102|103,104,105|106}", "10x3");
}

TEST(FormatShort, EmptyMatrixShowsEmptyBraces) {
    Value v;
    ASSERT_EQ(resizeMatrix(v.m, 2, 2), MATRIX_OK);
    v.m->type = MATRIX_MATRIX;
    // Setting rows to zero after the resize keeps the matrix type with no elements to show. That
    // gives braces, while the untouched record from newMatrix(0, 0) gives empty text.
    v.m->rows = 0;
    expectShort(v.m, 20, u"{}", "0x2");
}

}  // namespace
