#include <gtest/gtest.h>

#include "values/Matrix.h"

namespace {

TEST(MatrixRecord, MoveLeavesSourceEmptyAndSourceCanBeReused) {
    Matrix* a = newMatrix(2, 3);
    Matrix* b = newMatrix(0, 0);
    a->re[4] = 7;
    moveMatrix(b, a);
    EXPECT_EQ(b->rows, 2);
    EXPECT_EQ(b->re[4], 7);
    EXPECT_EQ(a->type, MATRIX_EMPTY);
    EXPECT_EQ(a->capacity, 0u);
    EXPECT_EQ(a->re, nullptr);
    ASSERT_EQ(copyMatMatrix(a, b), MATRIX_OK);
    EXPECT_EQ(a->re[4], 7);
    moveMatrix(b, nullptr);
    EXPECT_EQ(b->type, MATRIX_NUMBER);
    EXPECT_EQ(b->capacity, 1u);
    EXPECT_EQ(b->re[0], 0.0);
    EXPECT_EQ(b->im[0], 0.0);
    delMatrix(a);
    delMatrix(b);
}

TEST(MatrixRecord, StringCapacityHoldsTerminator) {
    Matrix* m = newMatrix(0, 0);
    for (const char16_t* s : {u"", u"abc", u"abcd", u"abcdefgh"}) {
        ASSERT_EQ(copyStrMatrix(m, s), MATRIX_OK);
        size_t n = std::char_traits<char16_t>::length(s);
        EXPECT_GE(m->capacity, n / 4 + 1) << n;
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(m->re)), s);
    }
    delMatrix(m);
}

TEST(MatrixRecord, CopyIntoNullDestinationIsIgnored) {
    Matrix* m = newMatrix(1, 1);
    EXPECT_EQ(copyMatMatrix(nullptr, m), MATRIX_OK);
    EXPECT_EQ(copyValMatrix(nullptr, 1, 2), MATRIX_OK);
    delMatrix(m);
}

}  // namespace
