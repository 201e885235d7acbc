// Reduced row echelon form by Gauss-Jordan elimination with partial pivoting.
//
// Tolerance: an entry counts as zero when |x| <= max(rows, cols) * DBL_EPSILON
// * ||A||_inf (largest row sum of |a_ij|). A column whose best remaining pivot
// is that small gets no pivot, and its entries below the pivot rows are set to
// exactly 0, so rank-deficient input yields clean zero rows. Pivots are exactly
// 1 and the rest of a pivot column exactly 0. The record keeps its type.
#include <algorithm>
#include <cfloat>
#include <complex>

#include <Eigen/Dense>

#include "values/Matrix.h"
#include "values/MatrixOperand.h"

using namespace matrix_operand;

namespace {

using Complex = std::complex<double>;
using RowMajor = Eigen::Matrix<Complex, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

void reduce(RowMajor& a) {
    const Eigen::Index rows = a.rows(), cols = a.cols();
    const double tol =
        double(std::max(rows, cols)) * DBL_EPSILON * a.cwiseAbs().rowwise().sum().maxCoeff();
    Eigen::Index r = 0;
    for (Eigen::Index c = 0; c < cols && r < rows; ++c) {
        Eigen::Index p = 0;
        double best = a.col(c).tail(rows - r).cwiseAbs().maxCoeff(&p);
        p += r;
        if (best <= tol) {
            a.col(c).tail(rows - r).setZero();
            continue;
        }
        if (p != r) a.row(p).swap(a.row(r));
        const Eigen::Index width = cols - c;
        a.row(r).tail(width) /= a(r, c);
        a(r, c) = 1.0;
        for (Eigen::Index i = 0; i < rows; ++i) {
            if (i == r) continue;
            const Complex f = a(i, c);
            if (f == Complex(0.0)) continue;
            a.row(i).tail(width) -= f * a.row(r).tail(width);
            a(i, c) = 0.0;
        }
        ++r;
    }
}

}  // namespace

extern "C" MatrixResult rrefMatrix(Matrix* m) {
    return guarded([&]() -> MatrixResult {
        if (kindOf(m) != Kind::Numeric) return MATRIX_UNSUPPORTED_TYPE;
        const Eigen::Index rows = m->rows, cols = m->cols, n = rows * cols;
        RowMajor a(rows, cols);
        for (Eigen::Index i = 0; i < n; ++i) a.data()[i] = Complex(m->re[i], m->im[i]);
        reduce(a);
        for (Eigen::Index i = 0; i < n; ++i) {
            m->re[i] = a.data()[i].real();
            m->im[i] = a.data()[i].imag();
        }
        return MATRIX_OK;
    });
}
