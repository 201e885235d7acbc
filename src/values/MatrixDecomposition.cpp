// Inverse and determinant: complex LU with partial pivoting (MatrixLu.h).
#include "values/Matrix.h"
#include "values/MatrixLu.h"
#include "values/MatrixOperand.h"

using namespace matrix_operand;

namespace {

// 55 for strings and empty records, 51 for a non-square matrix, else 0.
MatrixResult checkSquare(const Matrix* m) {
    Kind kind = kindOf(m);
    if (kind != Kind::Numeric) return MATRIX_UNSUPPORTED_TYPE;
    return m->rows == m->cols ? MATRIX_OK : MATRIX_INCOMPATIBLE;
}

}  // namespace

extern "C" {

MatrixResult invMatrix(Matrix* m) {
    return guarded([&]() -> MatrixResult {
        if (MatrixResult rc = checkSquare(m)) return rc;
        matrix_lu::Factors f;
        if (MatrixResult rc = matrix_lu::factor(m, f)) return rc;
        if (MatrixResult rc = matrix_lu::invert(f)) return rc;
        matrix_lu::scatter(f.lu.data(), f.lu.size(), m->re, m->im);
        return MATRIX_OK;
    });
}

MatrixResult detMatrix(const Matrix* m, double* re, double* im) {
    return guarded([&]() -> MatrixResult {
        if (MatrixResult rc = checkSquare(m)) return rc;
        matrix_lu::Factors f;
        // A singular matrix has determinant 0: that is an answer, not an error.
        matrix_lu::Complex d = 0.0;
        MatrixResult rc = matrix_lu::factor(m, f);
        if (rc == MATRIX_OK)
            d = matrix_lu::determinant(f);
        else if (rc != MATRIX_SINGULAR)
            return rc;
        if (re) *re = d.real();
        if (im) *im = d.imag();
        return MATRIX_OK;
    });
}

}  // extern "C"
