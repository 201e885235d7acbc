// Matrix product on the split real/imaginary arrays, and right division.
//
// When one operand is real (an all-zero imaginary part), the product works on
// the real arrays directly (Eigen maps, handed to BLAS dgemm): a real product
// costs one real multiplication, a real times a complex one two. When both
// are complex, small products take four real multiplications and large ones
// one zgemm (see complexProduct).
#include "values/MatrixProduct.h"

#include <algorithm>
#include <complex>

#include <Eigen/Dense>
#include <cblas.h>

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

// From this many multiply-adds on, a complex product runs as one zgemm on
// interleaved copies of the operands; below it, as four real products on the
// records' own arrays, which skip the copies (bench_matrix_product: the four
// are ~20% faster at n = 50, zgemm ~5% faster at n = 150, even at 200).
constexpr size_t kZgemmFrom = size_t(128) * 128 * 128;

// ArBr - AiBi + i(ArBi + AiBr) into re and im, each sum accumulated by BLAS in place.
void fourRealProducts(const Matrix* left, const Matrix* right, double* re, double* im) {
    const blasint m = blasint(left->rows), k = blasint(left->cols), n = blasint(right->cols);
    cblas_dgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, m, n, k, 1, left->re, k, right->re, n, 0, re, n);
    cblas_dgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, m, n, k, -1, left->im, k, right->im, n, 1, re, n);
    cblas_dgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, m, n, k, 1, left->re, k, right->im, n, 0, im, n);
    cblas_dgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, m, n, k, 1, left->im, k, right->re, n, 1, im, n);
}

// left <- left * right for two complex operands. The scratch arrays stay with
// the thread between products (fresh pages would cost more than the work at
// most sizes), so a product allocates nothing once warm: the four real
// products write into a split pair that then trades places with left's
// arrays; zgemm works in one interleaved array (at most three records'
// worth, ~31 MB) whose result is split straight into left's arrays.
MatrixResult complexProduct(Matrix* left, const Matrix* right) {
    const size_t rows = left->rows, inner = left->cols, cols = right->cols;
    const int16_t type = resultType(left, right);
    if (rows * inner * cols < kZgemmFrom) {
        thread_local matrix_storage::CellBuffer result;
        if (result.cells < rows * cols && !result.allocate(rows * cols)) return MATRIX_OUT_OF_BOUNDS;
        fourRealProducts(left, right, result.re, result.im);
        result.exchangeWith(left, uint16_t(rows), uint16_t(cols), type);
        return MATRIX_OK;
    }
    thread_local matrix_lu::ComplexBuffer scratch;
    const size_t need = rows * inner + inner * cols + rows * cols;
    if (scratch.size() < need) scratch.resize(need);
    matrix_lu::Complex* c = scratch.data();
    matrix_lu::Complex* a = c + rows * cols;
    matrix_lu::Complex* b = a + rows * inner;
    matrix_lu::gather(left->re, left->im, rows * inner, a);
    matrix_lu::gather(right->re, right->im, inner * cols, b);
    const matrix_lu::Complex one = 1, zero = 0;
    const blasint m = blasint(rows), k = blasint(inner), n = blasint(cols);
    cblas_zgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, m, n, k, &one, a, k, b, n, &zero, c, n);
    if (!matrix_storage::reserve(left, rows * cols)) return MATRIX_OUT_OF_BOUNDS;
    matrix_lu::scatter(c, rows * cols, left->re, left->im);
    left->rows = uint16_t(rows);
    left->cols = uint16_t(cols);
    left->type = type;
    return MATRIX_OK;
}

}  // namespace

MatrixResult multiply(Matrix* left, const Matrix* right) {
    if (left->cols != right->rows) return MATRIX_INCOMPATIBLE;
    const size_t rows = left->rows, inner = left->cols, cols = right->cols;
    if (!fits(rows, cols)) return MATRIX_OUT_OF_BOUNDS;
    const bool leftReal = allZero(left->im, rows * inner);
    const bool rightReal = allZero(right->im, inner * cols);
    if (!leftReal && !rightReal) return complexProduct(left, right);

    matrix_storage::CellBuffer out;
    if (!out.allocate(rows * cols)) return MATRIX_OUT_OF_BOUNDS;
    ConstMap ar(left->re, rows, inner), ai(left->im, rows, inner);
    ConstMap br(right->re, inner, cols), bi(right->im, inner, cols);
    Map cr(out.re, rows, cols), ci(out.im, rows, cols);
    cr.noalias() = ar * br;
    if (leftReal && rightReal) {
        ci.setZero();
    } else if (leftReal) {
        ci.noalias() = ar * bi;
    } else {
        ci.noalias() = ai * br;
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
