/*
 * Checks how Matrix records are created, resized, copied, moved, packed and freed, mostly by
 * looking directly at their fields. The tests hold raw pointers, so what newMatrix returns has to
 * go back through delMatrix. A record's type goes with its shape: 0x0 is empty and has no arrays,
 * 1x1 is a number, and larger shapes are matrices. Strings keep their text in the re array, which
 * is why the tests cast that pointer to read characters.
 */
#include <gtest/gtest.h>

#include "values/Matrix.h"

namespace {

// The value passes to b and a is left without arrays, yet a can still be the destination of a
// later copy.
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
    // A null source gives the number 0. An empty source record instead makes the destination
    // empty, as MoveEdgeCases shows.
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
        // Four characters fit in one cell, and the terminator needs room too. "abc" takes 3/4 + 1
        // = 1 cell, while "abcd" takes 4/4 + 1 = 2, because its terminator starts a second cell.
        EXPECT_GE(m->capacity, n / 4 + 1) << n;
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(m->re)), s);
    }
    delMatrix(m);
}

// Copying into a null destination does nothing and still reports success.
TEST(MatrixRecord, CopyIntoNullDestinationIsIgnored) {
    Matrix* m = newMatrix(1, 1);
    EXPECT_EQ(copyMatMatrix(nullptr, m), MATRIX_OK);
    EXPECT_EQ(copyValMatrix(nullptr, 1, 2), MATRIX_OK);
    delMatrix(m);
}

}  // namespace

namespace {

TEST(MatrixRecord, NewMatrixShapes) {
    Matrix* zero = newMatrix(1, 1);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->type, MATRIX_NUMBER);
    EXPECT_EQ(zero->capacity, 1u);
    EXPECT_EQ(zero->re[0], 0.0);
    EXPECT_EQ(zero->im[0], 0.0);
    Matrix* empty = newMatrix(0, 0);
    EXPECT_EQ(empty->type, MATRIX_EMPTY);
    EXPECT_EQ(empty->capacity, 0u);
    EXPECT_EQ(empty->re, nullptr);
    EXPECT_EQ(empty->im, nullptr);
    Matrix* m = newMatrix(2, 3);
    EXPECT_EQ(m->type, MATRIX_MATRIX);
    EXPECT_GE(m->capacity, 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m->re[i] + m->im[i], 0.0);
    // 1000 * 1000 is 1000000 elements against a limit of 640000. The result is null, so there is
    // nothing to free.
    EXPECT_EQ(newMatrix(1000, 1000), nullptr);  // over the element limit
    delMatrix(zero);
    delMatrix(empty);
    delMatrix(m);
    delMatrix(nullptr);
}

// One record passes through all the shapes in turn, growing, shrinking to a number and growing to
// exactly 640000 elements, so the type must be set again on each call.
TEST(MatrixRecord, ResizeSetsShapeTypeAndRoom) {
    Matrix* m = newMatrix(0, 0);
    struct { uint16_t rows, cols; int16_t type; } cases[] = {
        {3, 4, MATRIX_MATRIX}, {1, 1, MATRIX_NUMBER}, {800, 800, MATRIX_MATRIX}, {1, 5, MATRIX_MATRIX},
    };
    for (auto c : cases) {
        ASSERT_EQ(resizeMatrix(m, c.rows, c.cols), MATRIX_OK) << c.rows << "x" << c.cols;
        EXPECT_EQ(m->rows, c.rows);
        EXPECT_EQ(m->cols, c.cols);
        EXPECT_EQ(m->type, c.type);
        EXPECT_GE(m->capacity, uint32_t(c.rows) * c.cols);
        m->re[size_t(c.rows) * c.cols - 1] = 1;  // the last cell is writable
        m->im[size_t(c.rows) * c.cols - 1] = 1;
    }
    // Past the limit (and past 16-bit products): 56 and the record is unchanged.
    EXPECT_EQ(resizeMatrix(m, 801, 800), MATRIX_OUT_OF_BOUNDS);
    // The true product is 4294836225. Cut to 16 bits it would be 1 and slip under the limit, so
    // the check needs a wider type.
    EXPECT_EQ(resizeMatrix(m, 65535, 65535), MATRIX_OUT_OF_BOUNDS);
    // Still the 1x5 shape from the last resize that succeeded.
    EXPECT_EQ(m->rows, 1);
    EXPECT_EQ(m->cols, 5);
    EXPECT_EQ(resizeMatrix(nullptr, 2, 2), MATRIX_OK);
    delMatrix(m);
}

TEST(MatrixRecord, CopyIsDeep) {
    Matrix* src = newMatrix(2, 2);
    src->re[3] = 4;
    src->im[1] = -2;
    Matrix* dst = newMatrix(0, 0);
    ASSERT_EQ(copyMatMatrix(dst, src), MATRIX_OK);
    EXPECT_NE(dst->re, src->re);
    EXPECT_NE(dst->im, src->im);
    // Changing the source after the copy shows whether the two records share an array; dst must
    // still hold 4.
    src->re[3] = 0;
    EXPECT_EQ(dst->re[3], 4);
    EXPECT_EQ(dst->im[1], -2);
    EXPECT_EQ(dst->type, MATRIX_MATRIX);
    // A string copies its text; an empty or null source makes dst empty.
    copyStrMatrix(src, u"hello");
    ASSERT_EQ(copyMatMatrix(dst, src), MATRIX_OK);
    EXPECT_EQ(dst->type, MATRIX_STRING);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(dst->re)), u"hello");
    Matrix* empty = newMatrix(0, 0);
    ASSERT_EQ(copyMatMatrix(dst, empty), MATRIX_OK);
    EXPECT_EQ(dst->type, MATRIX_EMPTY);
    EXPECT_EQ(dst->capacity, 0u);
    // Gives dst a value again, so that the copy from null has something to clear.
    copyValMatrix(dst, 1, 2);
    ASSERT_EQ(copyMatMatrix(dst, nullptr), MATRIX_OK);
    EXPECT_EQ(dst->type, MATRIX_EMPTY);
    // Copying a record onto itself keeps it.
    ASSERT_EQ(copyMatMatrix(src, src), MATRIX_OK);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(src->re)), u"hello");
    delMatrix(src);
    delMatrix(dst);
    delMatrix(empty);
}

// Storing a value turns a 3x3 matrix into a 1x1 number. Null text is stored as a string of length
// zero with its terminator, which is not the same as an empty record.
TEST(MatrixRecord, CopyValueAndNullText) {
    Matrix* m = newMatrix(3, 3);
    ASSERT_EQ(copyValMatrix(m, 2.5, -1), MATRIX_OK);
    EXPECT_EQ(m->type, MATRIX_NUMBER);
    EXPECT_EQ(m->rows, 1);
    EXPECT_EQ(m->cols, 1);
    EXPECT_EQ(m->re[0], 2.5);
    EXPECT_EQ(m->im[0], -1);
    ASSERT_EQ(copyStrMatrix(m, nullptr), MATRIX_OK);
    EXPECT_EQ(m->type, MATRIX_STRING);
    EXPECT_EQ(reinterpret_cast<const char16_t*>(m->re)[0], u'\0');
    delMatrix(m);
}

// Shrinking from 20x20 to 2x4 leaves the 400 cells in place, and packMatrix then cuts them to the
// 8 in use. Index 7 is row 0, column 7 before the resize and row 1, column 3 after it, the last
// cell that packing must keep.
TEST(MatrixRecord, PackTrimsButKeepsTheValue) {
    Matrix* m = newMatrix(20, 20);
    m->re[7] = 3;
    m->im[7] = 4;
    ASSERT_EQ(resizeMatrix(m, 2, 4), MATRIX_OK);
    EXPECT_GE(m->capacity, 400u);
    ASSERT_EQ(packMatrix(m), MATRIX_OK);
    EXPECT_EQ(m->capacity, 8u);
    EXPECT_EQ(m->re[7], 3);
    EXPECT_EQ(m->im[7], 4);
    copyStrMatrix(m, u"abcdefghijk");  // 11 characters fit in the old cells
    ASSERT_EQ(packMatrix(m), MATRIX_OK);
    // 11/4 + 1 = 3 cells, exactly enough for 11 characters and the terminator.
    EXPECT_EQ(m->capacity, 11u / 4 + 1);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(m->re)), u"abcdefghijk");
    EXPECT_EQ(packMatrix(nullptr), MATRIX_OK);
    Matrix* empty = newMatrix(0, 0);
    EXPECT_EQ(packMatrix(empty), MATRIX_OK);
    EXPECT_EQ(empty->capacity, 0u);
    delMatrix(m);
    delMatrix(empty);
}

TEST(MatrixRecord, MoveEdgeCases) {
    // Moving over a destination that holds a value replaces it.
    Matrix* dst = newMatrix(4, 4);
    Matrix* src = newMatrix(0, 0);
    copyStrMatrix(src, u"abc");
    moveMatrix(dst, src);
    EXPECT_EQ(dst->type, MATRIX_STRING);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(dst->re)), u"abc");
    EXPECT_EQ(src->type, MATRIX_EMPTY);
    EXPECT_EQ(src->rows, 0);
    EXPECT_EQ(src->cols, 0);
    // Moving an empty record gives an empty destination (readers make it 0).
    moveMatrix(dst, src);
    EXPECT_EQ(dst->type, MATRIX_EMPTY);
    EXPECT_EQ(dst->capacity, 0u);
    // An emptied source takes a value again, and arithmetic allocates for it.
    Matrix* two = newMatrix(1, 1);
    copyValMatrix(two, 2, 0);
    // While src is empty, arithmetic refuses it as an operand; it needs a value from copyValMatrix
    // first.
    EXPECT_EQ(addMatrix(src, two, 0), MATRIX_UNSUPPORTED_TYPE);
    ASSERT_EQ(copyValMatrix(src, 1, 0), MATRIX_OK);
    ASSERT_EQ(addMatrix(src, two, 0), MATRIX_OK);
    EXPECT_EQ(src->re[0], 3);
    // A null destination is ignored; the source keeps its value.
    moveMatrix(nullptr, src);
    EXPECT_EQ(src->re[0], 3);
    delMatrix(dst);
    delMatrix(src);
    delMatrix(two);
}

}  // namespace
