// The four arithmetic operations as tables: left op right [flag] -> code, value.
#include <gtest/gtest.h>

#include "MatrixTestValues.h"

using namespace matrix_test;

namespace {

// One row of a table. The operands and the expected value are text that make() turns into records,
// and elementWise is handed on as the last argument of the operation.
struct Case {
    const char* left;
    char op;  // + - * /
    const char* right;
    bool elementWise;
    MatrixResult code;
    const char* expected;  // the value of left afterwards: the result, or left unchanged on failure
};

// Runs one operation, which writes its result into a. Any op other than +, - and * falls through
// to division, so a mistyped operator in a table would be tested as a division.
MatrixResult apply(char op, Matrix* a, const Matrix* b, bool flag) {
    switch (op) {
        case '+': return addMatrix(a, b, flag);
        case '-': return subMatrix(a, b, flag);
        case '*': return multMatrix(a, b, flag);
        default: return divMatrix(a, b, flag);
    }
}

// Runs one row and compares the code, the left operand and the right operand. The right text is
// parsed twice, because b itself goes into the call and a separate record is needed to show that
// it came back unchanged. The result may differ by rounding, but the right side is compared with a
// tolerance of 0.
void check(const Case& c) {
    SCOPED_TRACE(std::string(c.elementWise ? "V: " : "") + c.left + " " + c.op + " " + c.right);
    Value a = make(c.left), b = make(c.right), want = make(c.expected);
    Value rightBefore = make(c.right);
    EXPECT_EQ(apply(c.op, a.get(), b.get(), c.elementWise), c.code);
    EXPECT_TRUE(sameValue(a.get(), want.get(), 1e-14));
    EXPECT_TRUE(sameValue(b.get(), rightBefore.get(), 0)) << "right operand changed";
}

// Plain numbers, real and complex. For example (5+5i)/(3-1i) = (5+5i)(3+1i)/10 = (10+20i)/10 =
// 1+2i. A zero divisor gives 52 with or without the flag, also for 0/0, and the left number stays
// as it was.
const Case kScalars[] = {
    {"2", '+', "3", false, 0, "5"},
    {"2", '-', "3", false, 0, "-1"},
    {"2", '*', "3", false, 0, "6"},
    {"3", '/', "2", false, 0, "1.5"},
    {"1+2i", '+', "3-1i", false, 0, "4+1i"},
    {"1+2i", '-', "3-1i", false, 0, "-2+3i"},
    {"1+2i", '*', "3-1i", false, 0, "5+5i"},
    {"5+5i", '/', "3-1i", false, 0, "1+2i"},
    {"4i", '*', "4i", false, 0, "-16"},
    {"1", '/', "2i", false, 0, "-0.5i"},
    {"7", '/', "0", false, 52, "7"},
    {"7", '/', "0", true, 52, "7"},
    {"2i", '/', "0+0i", false, 52, "2i"},
    {"0", '/', "0", false, 52, "0"},
    // A 1x1 matrix stays a matrix; two numbers give a number.
    {"[5]", '+', "1", false, 0, "[6]"},
    {"1", '+', "[5]", false, 0, "[6]"},
    {"[2]", '*', "[3]", false, 0, "[6]"},
    {"[6]", '/', "[3]", false, 0, "[2]"},
};

// Matrix with matrix. Sums and flagged operations need equal shapes; a plain product needs as many
// left columns as right rows; right division needs a square divisor with the left side's column
// count. Otherwise the code is 51, while 53 means a singular divisor and 52 a zero element in a
// flagged division. In [1i,2;3,4] * [5,6i;7,8] the first row is 1i*5 + 2*7 = 14+5i and 1i*6i + 2*8
// = 10. The row [4,6] / [2,0] shows that a zero found late must not leave the first element
// already halved.
const Case kMatrices[] = {
    {"[1,2;3,4]", '+', "[10,20;30,40]", false, 0, "[11,22;33,44]"},
    {"[1,2;3,4]", '-', "[10,20;30,40]", false, 0, "[-9,-18;-27,-36]"},
    {"[1+1i,2]", '+', "[1i,-2i]", false, 0, "[1+2i,2-2i]"},
    {"[1,2;3,4]", '*', "[5,6;7,8]", false, 0, "[19,22;43,50]"},
    {"[1,2;3,4]", '*', "[5,6;7,8]", true, 0, "[5,12;21,32]"},
    {"[1i,2;3,4]", '*', "[5,6i;7,8]", false, 0, "[14+5i,10;43,32+18i]"},
    {"[1i,2;3,4]", '*', "[5,6;7,8]", false, 0, "[14+5i,16+6i;43,50]"},
    {"[1,2;3,4]", '*', "[5i,6;7,8i]", false, 0, "[14+5i,6+16i;28+15i,18+32i]"},
    {"[1+1i,2-1i]", '*', "[3-2i;1+4i]", false, 0, "[11+8i]"},  // a 1x1 product stays type 2
    {"[1,2,3]", '*', "[1;1;1]", false, 0, "[6]"},
    {"[1;2]", '*', "[3,4]", false, 0, "[3,4;6,8]"},
    {"[1,2,3]", '*', "[1,2,3]", false, 51, "[1,2,3]"},
    {"[1,2,3]", '*', "[1,2,3]", true, 0, "[1,4,9]"},
    {"[1,2;3,4]", '+', "[1,2,3]", false, 51, "[1,2;3,4]"},
    {"[1,2;3,4]", '-', "[1;2]", false, 51, "[1,2;3,4]"},
    {"[1,2]", '*', "[1,2;3,4;5,6]", true, 51, "[1,2]"},
    {"[1,2]", '/', "[1,2;3,4;5,6]", true, 51, "[1,2]"},
    // Right division: A / B = A * inv(B).
    {"[19,22;43,50]", '/', "[5,6;7,8]", false, 0, "[1,2;3,4]"},
    {"[14+5i,10;43,32+18i]", '/', "[5,6i;7,8]", false, 0, "[1i,2;3,4]"},
    {"[1,0,0;0,1,0]", '/', "[2,0,0;0,4,0;0,0,8]", false, 0, "[0.5,0,0;0,0.25,0]"},
    {"[1,2]", '/', "[1,2;2,4]", false, 53, "[1,2]"},
    {"[1,2]", '/', "[1,2,3;4,5,6]", false, 51, "[1,2]"},
    {"[1,2,3]", '/', "[1,2;3,4]", false, 51, "[1,2,3]"},
    {"[4,6]", '/', "[2,3]", true, 0, "[2,2]"},
    {"[4,6]", '/', "[2,0]", true, 52, "[4,6]"},
    {"[1+1i,2i]", '/', "[1-1i,2]", true, 0, "[1i,1i]"},
};

// One operand is a number or a 1x1 matrix, and the result takes the shape of the other, so a
// scalar on the left has to grow. Operand order still counts: 1 - [1,2;3,4] is [0,-1;-2,-3].
// Without the flag, 2 / [2,0;0,4] is 2 * [0.5,0;0,0.25] = [1,0;0,0.5], so the zeros in the divisor
// do no harm there, whereas with the flag a zero element gives 52.
const Case kBroadcast[] = {
    {"[1,2;3,4]", '+', "10", false, 0, "[11,12;13,14]"},
    {"10", '+', "[1,2;3,4]", false, 0, "[11,12;13,14]"},
    {"[1,2;3,4]", '-', "1", false, 0, "[0,1;2,3]"},
    {"1", '-', "[1,2;3,4]", false, 0, "[0,-1;-2,-3]"},
    {"[1,2;3,4]", '*', "1i", false, 0, "[1i,2i;3i,4i]"},
    {"2", '*', "[1,2;3,4]", false, 0, "[2,4;6,8]"},
    {"2", '*', "[1,2;3,4]", true, 0, "[2,4;6,8]"},
    {"[2,4]", '/', "2", false, 0, "[1,2]"},
    {"[2,4]", '/', "2", true, 0, "[1,2]"},
    {"[2,4]", '/', "0", false, 52, "[2,4]"},
    {"[2,4]", '/', "0", true, 52, "[2,4]"},
    {"[2,4]", '/', "[0]", false, 52, "[2,4]"},
    // A scalar over a matrix: element by element with the flag, s*inv(B) without.
    {"8", '/', "[2,4]", true, 0, "[4,2]"},
    {"8", '/', "[2,0]", true, 52, "8"},
    {"2", '/', "[2,0;0,4]", false, 0, "[1,0;0,0.5]"},
    {"1i", '/', "[0,1;1,0]", false, 0, "[0,1i;1i,0]"},
    {"1", '/', "[1,2;2,4]", false, 53, "1"},
    {"1", '/', "[1,2]", false, 51, "1"},
    {"[3]", '+', "[1,2]", false, 0, "[4,5]"},
};

// Strings: + joins two strings; a string never meets a number (51); every other
// use of strings (55) and every empty operand (55) is refused.
const Case kTypes[] = {
    {"'ab'", '+', "'cde'", false, 0, "'abcde'"},
    {"''", '+', "'x'", false, 0, "'x'"},
    {"'abcd'", '+', "''", true, 0, "'abcd'"},
    {"'ab'", '+', "1", false, 51, "'ab'"},
    {"1", '+', "'ab'", false, 51, "1"},
    {"[1,2]", '*', "'ab'", false, 51, "[1,2]"},
    {"'ab'", '/', "2", false, 51, "'ab'"},
    {"'ab'", '-', "'a'", false, 55, "'ab'"},
    {"'ab'", '*', "'a'", false, 55, "'ab'"},
    {"'ab'", '/', "'a'", true, 55, "'ab'"},
    {"empty", '+', "1", false, 55, "empty"},
    {"1", '*', "empty", false, 55, "1"},
    {"'ab'", '+', "empty", false, 55, "'ab'"},
    {"empty", '/', "empty", false, 55, "empty"},
};

TEST(MatrixArithmetic, Scalars) {
    for (const Case& c : kScalars) check(c);
}
TEST(MatrixArithmetic, Matrices) {
    for (const Case& c : kMatrices) check(c);
}
TEST(MatrixArithmetic, ScalarBroadcasting) {
    for (const Case& c : kBroadcast) check(c);
}
TEST(MatrixArithmetic, StringsAndEmptyRecords) {
    for (const Case& c : kTypes) check(c);
}

// A null operand on either side, or on both, is refused with the same code as an empty record in
// the table above.
TEST(MatrixArithmetic, NullOperandsAreEmpty) {
    Value a = make("[1,2]");
    EXPECT_EQ(addMatrix(a.get(), nullptr, 0), MATRIX_UNSUPPORTED_TYPE);
    EXPECT_EQ(multMatrix(nullptr, a.get(), 0), MATRIX_UNSUPPORTED_TYPE);
    EXPECT_EQ(divMatrix(nullptr, nullptr, 1), MATRIX_UNSUPPORTED_TYPE);
}

// Passes one record as both operands, so an operation must not read elements it has already
// overwritten. For [1,2;3,4] squared the first row is 7, 10; if 7 were stored before the second
// element was worked out, that element would become 7*2 + 2*4 = 22. The right text is left blank
// in these rows because the loop does not use it, and check() does not fit since it builds two
// separate records.
TEST(MatrixArithmetic, OperandMayBeItsOwnRightSide) {
    for (const Case& c : std::initializer_list<Case>{
             {"[1,2;3,4]", '+', "", false, 0, "[2,4;6,8]"},
             {"[1,2;3,4]", '-', "", false, 0, "[0,0;0,0]"},
             {"[1,2;3,4]", '*', "", false, 0, "[7,10;15,22]"},
             {"[1i,2;3,4]", '*', "", false, 0, "[5,8+2i;12+3i,22]"},
             {"[1,2;3,4]", '*', "", true, 0, "[1,4;9,16]"},
             {"[1,2;3,4]", '/', "", false, 0, "[1,0;0,1]"},
             {"[1i,2;3,4]", '/', "", true, 0, "[1,1;1,1]"},
             {"'ab'", '+', "", false, 0, "'abab'"},
         }) {
        SCOPED_TRACE(std::string(c.left) + " " + c.op + " itself");
        Value a = make(c.left), want = make(c.expected);
        EXPECT_EQ(apply(c.op, a.get(), a.get(), c.elementWise), c.code);
        EXPECT_TRUE(sameValue(a.get(), want.get(), 1e-14));
    }
}

TEST(MatrixArithmetic, EmptyDestinationIsAllocated) {
    // Rule: the library allocates whatever an empty destination needs.
    Value a(newMatrix(0, 0)), b = make("[1,2]");
    ASSERT_EQ(copyMatMatrix(a.get(), b.get()), MATRIX_OK);
    Value s = make("3");
    Value big = make("[1,2,3;4,5,6]");
    // The left number 3 is both an input and the destination, so its value has to survive the
    // growth to six elements: 3+1 = 4 up to 3+6 = 9.
    ASSERT_EQ(addMatrix(s.get(), big.get(), 0), MATRIX_OK);  // 1x1 grows to 2x3
    EXPECT_TRUE(sameValue(s.get(), make("[4,5,6;7,8,9]").get()));
    EXPECT_GE(s->capacity, 6u);
}

TEST(MatrixArithmetic, ProductLargerThanTheRecordLimitIs56) {
    // 1000x1 * 1x1000 would have 10^6 elements, over the 640000 limit.
    Value col(newMatrix(1000, 1)), row(newMatrix(1, 1000));
    EXPECT_EQ(multMatrix(col.get(), row.get(), 0), MATRIX_OUT_OF_BOUNDS);
    // The refused product must leave the left operand with its old shape of 1000x1.
    EXPECT_EQ(col->rows, 1000);
    EXPECT_EQ(col->cols, 1);
    // 800x1 * 1x800 = 640000 elements is still allowed.
    Value c2(newMatrix(800, 1)), r2(newMatrix(1, 800));
    EXPECT_EQ(multMatrix(c2.get(), r2.get(), 0), MATRIX_OK);
    EXPECT_EQ(c2->rows, 800);
    EXPECT_EQ(c2->cols, 800);
}

TEST(MatrixArithmetic, RandomComplexProductMatchesDefinition) {
    // Small products and large ones take different roads through BLAS; the
    // large shape also grows the left operand's storage, the small ones after
    // it reuse arrays of other sizes that earlier products left behind, and a
    // square operand also multiplies itself (a*a) on each road.
    struct { int rows, inner, cols; bool self; } shapes[] = {
        {7, 5, 9, false}, {120, 140, 150, false}, {30, 20, 40, false}, {2, 3, 1, false},
        {40, 40, 40, true}, {130, 130, 130, true}};
    // The fixed seed gives the generator the same sequence on each run, so a failure can be
    // repeated.
    std::mt19937 rng(1234);
    for (const auto& shape : shapes) {
        // inner is the column count of the left operand and the row count of the right one: 7, 5,
        // 9 means 7x5 times 5x9, giving 7x9.
        const int rows = shape.rows, inner = shape.inner, cols = shape.cols;
        SCOPED_TRACE(std::to_string(rows) + "x" + std::to_string(inner) + " * " + std::to_string(inner) + "x" +
                     std::to_string(cols) + (shape.self ? " (itself)" : ""));
        Value a = random(rows, inner, rng), b = random(inner, cols, rng), want(newMatrix(rows, cols));
        // In the self case b is still generated, which keeps the random sequence moving, but the
        // product reads a on both sides.
        Matrix* right = shape.self ? a.get() : b.get();
        // The reference is summed straight from the definition before multMatrix runs, because the
        // call overwrites a and, in the self case, the right operand with it.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                Complex s = 0;
                for (int k = 0; k < inner; ++k) s += at(a.get(), r, k) * at(right, k, c);
                // Elements are stored row by row: in the 7x9 result, row 2, column 3 is at 2*9 + 3
                // = 21.
                want->re[r * cols + c] = s.real();
                want->im[r * cols + c] = s.imag();
            }
        ASSERT_EQ(multMatrix(a.get(), right, 0), MATRIX_OK);
        // The tolerance leaves room for a different order of summation, which changes the last
        // digits.
        EXPECT_TRUE(sameValue(a.get(), want.get(), 1e-13));
    }
}

// Checks that (a*b)/b gives a back. a is (n+2) x n and b is n x n, so the product keeps a's shape
// and the division has a square divisor; n = 40 uses a 42x40 left side.
TEST(MatrixArithmetic, RightDivisionUndoesTheProduct) {
    std::mt19937 rng(99);
    for (int n : {1, 3, 40, 120}) {
        SCOPED_TRACE(n);
        Value a = random(n + 2, n, rng), b = random(n, n, rng), a0(newMatrix(0, 0));
        // Marks the 1x1 divisor as a matrix and not as a number, the same difference as between
        // [5] and 5 in the tables.
        if (n == 1) b->type = MATRIX_MATRIX;
        // Both operations write into a, so the starting value must be saved first.
        copyMatMatrix(a0.get(), a.get());
        ASSERT_EQ(multMatrix(a.get(), b.get(), 0), MATRIX_OK);
        ASSERT_EQ(divMatrix(a.get(), b.get(), 0), MATRIX_OK);
        // Looser than the product test, because the errors of a multiplication and of a division
        // by a random matrix add up.
        EXPECT_TRUE(sameValue(a.get(), a0.get(), 1e-9));
    }
}

}  // namespace
