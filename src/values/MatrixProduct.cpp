// Matrix product on the split real/imaginary arrays, and right division.
//
// The product works on the two real arrays of each operand directly (Eigen
// maps, handed to BLAS dgemm): (Ar + iAi)(Br + iBi) = ArBr - AiBi + i(ArBi + AiBr),
// skipping the products of an all-zero imaginary part, so a real product costs
// one real multiplication and nothing is gathered.
#include "values/MatrixProduct.h"

#include <algorithm>
#include <complex>

#include <Eigen/Dense>

#include "values/MatrixLu.h"
#include "values/MatrixOperand.h"
#include "values/MatrixStorage.h"

using namespace matrix_operand;

namespace matrix_product {
namespace {

using Real = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
using ConstMap = Eigen::Map<const Real>;
using Map = Eigen::Map<Real>;

bool allZero(const double* cells, size_t n) {
    return std::all_of(cells, cells + n, [](double x) { return x == 0.0; });
}

}  // namespace

MatrixResult multiply(Matrix* left, const Matrix* right) {
    if (left->cols != right->rows) return MATRIX_INCOMPATIBLE;
    const size_t rows = left->rows, inner = left->cols, cols = right->cols;
    if (!fits(rows, cols)) return MATRIX_OUT_OF_BOUNDS;
    matrix_storage::CellBuffer out;
    if (!out.allocate(rows * cols)) return MATRIX_OUT_OF_BOUNDS;

    ConstMap ar(left->re, rows, inner), ai(left->im, rows, inner);
    ConstMap br(right->re, inner, cols), bi(right->im, inner, cols);
    Map cr(out.re, rows, cols), ci(out.im, rows, cols);
    const bool leftReal = allZero(left->im, rows * inner);
    const bool rightReal = allZero(right->im, inner * cols);
    cr.noalias() = ar * br;
    if (leftReal && rightReal) {
        ci.setZero();
    } else if (leftReal) {
        ci.noalias() = ar * bi;
    } else if (rightReal) {
        ci.noalias() = ai * br;
    } else {
        cr.noalias() -= ai * bi;
        ci.noalias() = ar * bi;
        ci.noalias() += ai * br;
    }
    out.giveTo(left, uint16_t(rows), uint16_t(cols), resultType(left, right));
    return MATRIX_OK;
}

MatrixResult divide(Matrix* left, const Matrix* right) {
    if (right->rows != right->cols) return MATRIX_INCOMPATIBLE;
    const bool scalarLeft = isScalar(left);
    if (!scalarLeft && left->cols != right->rows) return MATRIX_INCOMPATIBLE;

    matrix_lu::Factors f;
    if (MatrixResult rc = matrix_lu::factor(right, f)) return rc;
    const size_t n = right->rows;

    if (scalarLeft) {
        // s / B = s * inv(B): the result has B's shape.
        const matrix_lu::Complex s(left->re[0], left->im[0]);
        if (MatrixResult rc = matrix_lu::invert(f)) return rc;
        for (auto& x : f.lu) x *= s;
        matrix_storage::CellBuffer out;
        if (!out.allocate(n * n)) return MATRIX_OUT_OF_BOUNDS;
        matrix_lu::scatter(f.lu.data(), n * n, out.re, out.im);
        out.giveTo(left, uint16_t(n), uint16_t(n), resultType(left, right));
        return MATRIX_OK;
    }

    // X B = A  <=>  B^T X^T = A^T; A's row-major cells are A^T column-major.
    const size_t count = elements(left);
    matrix_lu::ComplexBuffer rhs;
    matrix_lu::gather(left->re, left->im, count, rhs);
    if (MatrixResult rc = matrix_lu::solve(f, rhs.data(), left->rows)) return rc;
    matrix_lu::scatter(rhs.data(), count, left->re, left->im);
    left->type = resultType(left, right);
    return MATRIX_OK;
}

}  // namespace matrix_product
