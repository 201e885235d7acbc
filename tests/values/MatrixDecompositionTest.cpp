// Inverse, determinant, rref and transpose, checked against facts that do not
// depend on how they are computed. Random matrices use fixed seeds.
#include <cmath>

#include <gtest/gtest.h>

#include "MatrixTestValues.h"

using namespace matrix_test;

namespace {

// Returns a separate record with the same value. Tests use it to keep an original beside the one
// that an operation overwrites.
Value copyOf(const Matrix* m) {
    Value c(newMatrix(0, 0));
    EXPECT_EQ(copyMatMatrix(c.get(), m), MATRIX_OK);
    return c;
}

// Returns the determinant and expects success. The outputs start as NaN, so if the call left them
// unset the comparisons in the tests would be false and fail.
Complex det(const Matrix* m) {
    double re = NAN, im = NAN;
    EXPECT_EQ(detMatrix(m, &re, &im), MATRIX_OK);
    return {re, im};
}

// Multiplies a random matrix by its inverse and measures the distance from the identity. The
// inverse is made in a copy, since invMatrix replaces its argument and the original is needed for
// the product.
TEST(MatrixInverse, TimesOriginalIsIdentity) {
    std::mt19937 rng(20240601);
    for (int n : {1, 2, 5, 17, 64, 200}) {
        SCOPED_TRACE(n);
        Value a = random(n, n, rng);
        Value inv = copyOf(a.get());
        ASSERT_EQ(invMatrix(inv.get()), MATRIX_OK);
        // Inversion must keep the record type, which matters at n = 1, where a number and a 1x1
        // matrix are different types.
        EXPECT_EQ(inv->type, a->type);
        ASSERT_EQ(multMatrix(a.get(), inv.get(), 0), MATRIX_OK);
        // From here a holds the product. Complex(r == c) is 1 on the diagonal and 0 elsewhere, so
        // worst becomes the largest deviation from the identity.
        double worst = 0;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) worst = std::max(worst, std::abs(at(a.get(), r, c) - Complex(r == c)));
        EXPECT_LT(worst, 1e-9);
    }
}

// Small inverses worked out by hand. [1,2;3,4] has determinant -2, so its inverse is [4,-2;-3,1] /
// -2 = [-2,1;1.5,-0.5]. A number stays a number and [4] stays a matrix.
TEST(MatrixInverse, KnownValues) {
    struct { const char* in; const char* out; } cases[] = {
        {"4", "0.25"},
        {"2i", "-0.5i"},
        {"[4]", "[0.25]"},
        {"[1,2;3,4]", "[-2,1;1.5,-0.5]"},
        {"[0,1;1,0]", "[0,1;1,0]"},   // needs a row interchange
        {"[1i,0;0,2]", "[-1i,0;0,0.5]"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.in);
        Value m = make(c.in);
        ASSERT_EQ(invMatrix(m.get()), MATRIX_OK);
        EXPECT_TRUE(sameValue(m.get(), make(c.out).get(), 1e-14));
    }
}

// Singular input gives 53, a shape that is not square gives 51, and strings and empty records give
// 55. Inverting the number 0 counts as singular, unlike dividing by 0, which gives 52. In
// [1i,2i;3i,6i] the second row is 3 times the first.
TEST(MatrixInverse, FailuresLeaveTheRecordUnchanged) {
    struct { const char* in; MatrixResult code; } cases[] = {
        {"0", 53},
        {"[0,0;0,0]", 53},
        {"[1,2;2,4]", 53},
        {"[0.1,0.2;0.3,0.6]", 53},          // singular, though rounding leaves a tiny pivot
        {"[1,2,3;4,5,6;7,8,9]", 53},
        {"[1i,2i;3i,6i]", 53},
        {"[1,2,3]", 51},
        {"[1;2]", 51},
        {"'abc'", 55},
        {"empty", 55},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.in);
        Value m = make(c.in), before = make(c.in);
        EXPECT_EQ(invMatrix(m.get()), c.code);
        // Compared with a tolerance of 0: a failed inversion must not leave half-eliminated values
        // behind.
        EXPECT_TRUE(sameValue(m.get(), before.get(), 0));
    }
    EXPECT_EQ(invMatrix(nullptr), MATRIX_UNSUPPORTED_TYPE);
}

// Repeats the singular case at a size where rounding builds up over many elimination steps. The
// last row is made a combination of two others, so the rank is below 150.
TEST(MatrixInverse, LargeSingularMatrixIs53) {
    std::mt19937 rng(5);
    Value m = random(150, 150, rng);
    for (int c = 0; c < 150; ++c) {  // row 149 = row 3 + 2i * row 7
        Complex z = at(m.get(), 3, c) + Complex(0, 2) * at(m.get(), 7, c);
        m->re[149 * 150 + c] = z.real();
        m->im[149 * 150 + c] = z.imag();
    }
    EXPECT_EQ(invMatrix(m.get()), MATRIX_SINGULAR);
    // The refused inversion left m as it was, so the same record can be used again. Starting from
    // 7 shows that detMatrix really stores the zeros.
    double re = 7, im = 7;
    EXPECT_EQ(detMatrix(m.get(), &re, &im), MATRIX_OK);
    // Exact comparison: a matrix judged singular has the determinant 0 itself, not a tiny
    // remainder of rounding.
    EXPECT_EQ(re, 0.0);
    EXPECT_EQ(im, 0.0);
}

// Determinants worked out by hand. [1i,2;3,4] gives 1i*4 - 2*3 = -6+4i, and the last matrix is the
// identity with its outer rows exchanged, which flips the sign to -1.
TEST(MatrixDeterminant, KnownValues) {
    struct { const char* in; Complex d; } cases[] = {
        {"5", 5.0},
        {"[1,2;3,4]", -2.0},
        {"[0,1;1,0]", -1.0},
        {"[1i,2;3,4]", Complex(-6, 4)},
        {"[2,0,0;0,3,0;0,0,4]", 24.0},
        {"[0,0,1;0,1,0;1,0,0]", -1.0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.in);
        Value m = make(c.in), before = make(c.in);
        EXPECT_LT(std::abs(det(m.get()) - c.d), 1e-13);
        EXPECT_TRUE(sameValue(m.get(), before.get(), 0)) << "det changed its operand";
    }
}

// A singular matrix is an error for the inverse but not for the determinant, which succeeds with
// the value 0. Shape and type errors use the same codes as the inverse.
TEST(MatrixDeterminant, ErrorCodes) {
    struct { const char* in; MatrixResult code; } cases[] = {
        {"0", 0}, {"[1,2;2,4]", 0}, {"[1,2,3]", 51}, {"'ab'", 55}, {"empty", 55},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.in);
        Value m = make(c.in);
        double re = 7, im = 7;
        EXPECT_EQ(detMatrix(m.get(), &re, &im), c.code);
        if (c.code == 0) {
            EXPECT_EQ(re, 0.0) << "a singular matrix has determinant 0";
        }
    }
}

// Checks det(a*b) = det(a) * det(b) for random matrices.
TEST(MatrixDeterminant, IsMultiplicative) {
    std::mt19937 rng(77);
    for (int n : {2, 9, 50, 200}) {
        SCOPED_TRACE(n);
        Value a = random(n, n, rng), b = random(n, n, rng);
        // Scaled so that det(A B) stays far from overflow (|det| grows like sqrt(n!)).
        Value s = makeNumber(1.5 / std::sqrt(double(n)));
        // Multiplying by a number s changes an n x n determinant by the factor s^n, so both
        // operands are scaled before any determinant is taken. For n = 9 the factor is 1.5/3 =
        // 0.5.
        ASSERT_EQ(multMatrix(a.get(), s.get(), 0), MATRIX_OK);
        ASSERT_EQ(multMatrix(b.get(), s.get(), 0), MATRIX_OK);
        // Both determinants have to be taken now, because the next product overwrites a.
        Complex da = det(a.get()), db = det(b.get());
        ASSERT_EQ(multMatrix(a.get(), b.get(), 0), MATRIX_OK);
        Complex dab = det(a.get());
        // The bound is relative to the determinant, whose size changes widely with n.
        EXPECT_LT(std::abs(dab - da * db), 1e-9 * std::abs(dab));
    }
}

TEST(MatrixDeterminant, TriangularIsProductOfDiagonal) {
    std::mt19937 rng(3);
    for (int n : {3, 30, 200}) {
        for (bool upper : {true, false}) {
            SCOPED_TRACE(testing::Message() << n << (upper ? " upper" : " lower"));
            Value m = random(n, n, rng);
            Complex product = 1;
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c) {
                    // Small off-diagonal entries: a random triangular matrix with
                    // O(1) entries is exponentially ill-conditioned in n.
                    m->re[r * n + c] /= n;
                    m->im[r * n + c] /= n;
                    // Clears the part below the diagonal for an upper matrix and the part above it
                    // for a lower one.
                    if (upper ? c < r : c > r) m->re[r * n + c] = m->im[r * n + c] = 0;
                    // The factor n in the next lines cancels the division above, so the diagonal
                    // is built from the original random entry. With n = 30 and a real part of 0.4,
                    // the stored value is 0.0133, and 0.5 * 30 * 0.0133 gives a modulus of 1.2.
                    if (r == c) {
                        // Diagonal of modulus near 1 keeps the product representable.
                        Complex z = std::polar(1.0 + 0.5 * n * m->re[r * n + c], 3.0 * n * m->im[r * n + c]);
                        m->re[r * n + c] = z.real();
                        m->im[r * n + c] = z.imag();
                        product *= z;
                    }
                }
            EXPECT_LT(std::abs(det(m.get()) - product), 1e-10 * std::abs(product));
        }
    }
}

TEST(MatrixDeterminant, HugeIntermediateProductsDoNotOverflow) {
    // diag(1e200, 1e200, 1e-200, 1e-200): the running product would pass 1e400.
    Value m = make("[1e200,0,0,0;0,1e200,0,0;0,0,1e-200,0;0,0,0,1e-200]");
    // A double ends near 1.8e308, so multiplying the diagonal in order would reach infinity after
    // two factors and stay there, although the true product is 1.
    EXPECT_LT(std::abs(det(m.get()) - 1.0), 1e-12);
}

// Rank, pivot columns and the echelon structure of an rref result.
struct Echelon {
    int rank = 0;
    // The column of the leading 1 in each nonzero row, from top to bottom.
    std::vector<int> pivots;
};

// Checks that m is in reduced row echelon form and collects its pivots. For [1,0,1;0,1,2;0,0,0] it
// returns rank 2 and pivots 0 and 1. The comparisons are exact, so rref has to store true ones and
// zeros in the pivot columns. A violation is reported, but the walk goes on to the last row.
Echelon checkEchelon(const Matrix* m) {
    Echelon e;
    // Starts at -1 so that a first pivot in column 0 counts as moving right.
    int lastPivot = -1;
    bool zeroRowSeen = false;
    for (int r = 0; r < m->rows; ++r) {
        int lead = -1;
        for (int c = 0; c < m->cols && lead < 0; ++c)
            if (at(m, r, c) != Complex(0)) lead = c;
        // No nonzero element was found. Such rows must come last, so the flag makes a later
        // nonzero row fail.
        if (lead < 0) {
            zeroRowSeen = true;
            continue;
        }
        EXPECT_FALSE(zeroRowSeen) << "nonzero row " << r << " below a zero row";
        EXPECT_GT(lead, lastPivot) << "row " << r;
        EXPECT_EQ(at(m, r, lead), Complex(1)) << "pivot of row " << r;
        for (int i = 0; i < m->rows; ++i)
            if (i != r) {
                EXPECT_EQ(at(m, i, lead), Complex(0)) << "pivot column " << lead << " row " << i;
            }
        lastPivot = lead;
        e.pivots.push_back(lead);
        ++e.rank;
    }
    return e;
}

// Reduced forms worked out by hand. For [1,2,3;4,5,6], row 2 minus 4 times row 1 is [0,-3,-6],
// which scales to [0,1,2]; taking twice that from row 1 leaves [1,0,-1]. In the complex case the
// first row is 1i times the second, so one row vanishes.
TEST(MatrixRref, KnownValues) {
    struct { const char* in; const char* out; } cases[] = {
        {"[1,2;3,4]", "[1,0;0,1]"},
        {"[1,2;2,4]", "[1,2;0,0]"},
        {"[0,0;0,0]", "[0,0;0,0]"},
        {"[0,1,2;0,2,4;1,0,1]", "[1,0,1;0,1,2;0,0,0]"},
        {"[2,4,6]", "[1,2,3]"},
        {"[1i,1;1,-1i]", "[1,-1i;0,0]"},
        {"[1,2,3;4,5,6]", "[1,0,-1;0,1,2]"},
        {"5", "1"},
        {"0", "0"},
        {"[0.1,0.2;0.3,0.6]", "[1,2;0,0]"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.in);
        Value m = make(c.in);
        ASSERT_EQ(rrefMatrix(m.get()), MATRIX_OK);
        EXPECT_TRUE(sameValue(m.get(), make(c.out).get(), 1e-14));
    }
    for (const char* in : {"'ab'", "empty"}) {
        Value m = make(in);
        EXPECT_EQ(rrefMatrix(m.get()), MATRIX_UNSUPPORTED_TYPE) << in;
    }
}

TEST(MatrixRref, RankDeficientRandomMatrixHasItsRankAndPivots) {
    // A = B * C with B m x k, C k x n (random complex) has rank k; with C's
    // columns 0..k-1 made the identity, the pivots are exactly columns 0..k-1.
    std::mt19937 rng(11);
    struct { int m, n, k; } shapes[] = {{6, 6, 3}, {40, 60, 25}, {200, 200, 120}, {30, 200, 30}, {120, 80, 1}};
    for (auto s : shapes) {
        SCOPED_TRACE(testing::Message() << s.m << "x" << s.n << " rank " << s.k);
        Value b = random(s.m, s.k, rng), c = random(s.k, s.n, rng);
        // Overwrites the leading k x k block of c with the identity; c has n columns, so the row
        // stride is s.n.
        for (int i = 0; i < s.k; ++i)
            for (int j = 0; j < s.k; ++j) {
                c->re[i * s.n + j] = i == j;
                c->im[i * s.n + j] = 0;
            }
        // b grows from m x k to the m x n product and is then reduced in place, while c stays as
        // the expected answer.
        ASSERT_EQ(multMatrix(b.get(), c.get(), 0), MATRIX_OK);
        ASSERT_EQ(rrefMatrix(b.get()), MATRIX_OK);
        Echelon e = checkEchelon(b.get());
        EXPECT_EQ(e.rank, s.k);
        for (int i = 0; i < int(e.pivots.size()); ++i) EXPECT_EQ(e.pivots[i], i);
        // The rows below the pivot block are C's rows: rref(B C) = [C; 0].
        double worst = 0;
        // Compares the first k rows with c. The rows below need no check here, because
        // checkEchelon and the rank have already shown them to be zero.
        for (int i = 0; i < s.k; ++i)
            for (int j = 0; j < s.n; ++j) worst = std::max(worst, std::abs(at(b.get(), i, j) - at(c.get(), i, j)));
        EXPECT_LT(worst, 1e-8);
    }
}

// With 50 rows and 90 columns the rank can be at most 50. The first 50 columns of a random matrix
// are practically sure to be independent, so the pivots should fill columns 0 to 49 without a gap.
TEST(MatrixRref, WideFullRankMatrixPivotsOnTheFirstColumns) {
    std::mt19937 rng(12);
    Value m = random(50, 90, rng);
    ASSERT_EQ(rrefMatrix(m.get()), MATRIX_OK);
    Echelon e = checkEchelon(m.get());
    EXPECT_EQ(e.rank, 50);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(e.pivots[i], i);
}

// Elements move but keep their sign: the 2i in row 0, column 1 arrives in row 1, column 0 as 2i,
// not as -2i.
TEST(MatrixTranspose, IsPlainNotConjugate) {
    struct { const char* in; const char* out; } cases[] = {
        {"[1,2i;3,4;5,6]", "[1,3,5;2i,4,6]"},
        {"[1,2,3i]", "[1;2;3i]"},
        {"[1;2]", "[1,2]"},
        {"2i", "2i"},
        {"[7]", "[7]"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.in);
        Value m = make(c.in);
        ASSERT_EQ(transMatrix(m.get()), MATRIX_OK);
        EXPECT_TRUE(sameValue(m.get(), make(c.out).get(), 0));
    }
    std::mt19937 rng(4);
    Value r = random(70, 45, rng), twice = copyOf(r.get());
    ASSERT_EQ(transMatrix(twice.get()), MATRIX_OK);
    // The last element of the 70x45 matrix must become the last one of the 45x70 transpose.
    EXPECT_EQ(at(twice.get(), 44, 69), at(r.get(), 69, 44));
    ASSERT_EQ(transMatrix(twice.get()), MATRIX_OK);
    // Transposing twice only moves values, so the original must come back with no rounding at all.
    EXPECT_TRUE(sameValue(twice.get(), r.get(), 0));
    for (const char* in : {"'ab'", "empty"}) {
        Value m = make(in);
        EXPECT_EQ(transMatrix(m.get()), MATRIX_UNSUPPORTED_TYPE) << in;
    }
}

}  // namespace
