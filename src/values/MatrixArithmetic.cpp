// The four arithmetic entry points: operand checks, element-wise work with
// scalar broadcasting, string joining; the matrix product and right division
// live in MatrixProduct.cpp. The rules are tabled in Matrix.h.
#include <cstring>

#include "values/CellArithmetic.h"
#include "values/Matrix.h"
#include "values/MatrixOperand.h"
#include "values/MatrixProduct.h"
#include "values/MatrixStorage.h"

using namespace matrix_operand;

namespace {

enum class Op { Add, Sub, Mul, Div };

// The checks every operation makes first, in this order: an empty record on
// either side -> 55; two strings -> 55 (addMatrix joins them before asking);
// a string with a number -> 51. 0 means both operands are numeric.
MatrixResult checkNumeric(const Matrix* left, const Matrix* right) {
    Kind a = kindOf(left), b = kindOf(right);
    if (a == Kind::Empty || b == Kind::Empty) return MATRIX_UNSUPPORTED_TYPE;
    if (a == Kind::String && b == Kind::String) return MATRIX_UNSUPPORTED_TYPE;
    if (a == Kind::String || b == Kind::String) return MATRIX_INCOMPATIBLE;
    return MATRIX_OK;
}

template <Op op>
inline void combine(double ar, double ai, double br, double bi, double& cr, double& ci) {
    if constexpr (op == Op::Add) {
        cell::add(ar, ai, br, bi, cr, ci);
    } else if constexpr (op == Op::Sub) {
        cell::subtract(ar, ai, br, bi, cr, ci);
    } else if constexpr (op == Op::Mul) {
        cell::multiply(ar, ai, br, bi, cr, ci);
    } else {
        cell::divide(ar, ai, br, bi, cr, ci);
    }
}

// out[i] = a[i*sa] op b[i*sb] with strides 0 (a broadcast scalar) or 1. The
// output may be a's arrays (stride 1); a broadcast scalar is read beforehand.
template <Op op>
void run(const double* are, const double* aim, size_t sa, const double* bre, const double* bim, size_t sb,
         double* ore, double* oim, size_t n) {
    for (size_t i = 0; i < n; ++i)
        combine<op>(are[i * sa], aim[i * sa], bre[i * sb], bim[i * sb], ore[i], oim[i]);
}

template <Op op>
MatrixResult elementWise(Matrix* left, const Matrix* right) {
    const bool sameShape = left->rows == right->rows && left->cols == right->cols;
    const bool scalarRight = isScalar(right), scalarLeft = isScalar(left);
    if (!sameShape && !scalarRight && !scalarLeft) return MATRIX_INCOMPATIBLE;
    if constexpr (op == Op::Div) {
        // A zero divisor, be it the scalar or one element, is 52 as 1/0 is:
        // element-wise division must agree with scalar division.
        for (size_t i = 0, n = elements(right); i < n; ++i)
            if (right->re[i] == 0 && right->im[i] == 0) return MATRIX_DIVISION_BY_ZERO;
    }
    const int16_t type = resultType(left, right);
    if (sameShape || scalarRight) {
        // The result has left's shape and is written over left's cells.
        run<op>(left->re, left->im, 1, right->re, right->im, sameShape ? 1 : 0, left->re, left->im,
                elements(left));
        left->type = type;
        return MATRIX_OK;
    }
    // A scalar on the left spreads over right's shape.
    const double sr = left->re[0], si = left->im[0];
    const size_t n = elements(right);
    if (left->capacity >= n && left != right) {
        run<op>(&sr, &si, 0, right->re, right->im, 1, left->re, left->im, n);
    } else {
        matrix_storage::CellBuffer out;
        if (!out.allocate(n)) return MATRIX_OUT_OF_BOUNDS;
        run<op>(&sr, &si, 0, right->re, right->im, 1, out.re, out.im, n);
        out.giveTo(left, right->rows, right->cols, type);
    }
    left->rows = right->rows;
    left->cols = right->cols;
    left->type = type;
    return MATRIX_OK;
}

// left <- left's text followed by right's. 56 past the record size limit.
MatrixResult join(Matrix* left, const Matrix* right) {
    const auto* a = reinterpret_cast<const MatrixChar*>(left->re);
    const auto* b = reinterpret_cast<const MatrixChar*>(right->re);
    const size_t na = matrix_storage::stringLength(a), nb = matrix_storage::stringLength(b);
    const size_t length = na + nb;
    matrix_storage::CellBuffer out;
    if (!out.allocate(length / 4 + 1)) return MATRIX_OUT_OF_BOUNDS;
    auto* text = reinterpret_cast<MatrixChar*>(out.re);
    std::memcpy(text, a, na * sizeof(MatrixChar));
    std::memcpy(text + na, b, nb * sizeof(MatrixChar));
    text[length] = 0;
    out.giveTo(left, 1, 1, MATRIX_STRING);
    return MATRIX_OK;
}

}  // namespace

extern "C" {

MatrixResult addMatrix(Matrix* left, const Matrix* right, uint8_t) {
    return guarded([&]() -> MatrixResult {
        if (kindOf(left) == Kind::String && kindOf(right) == Kind::String) return join(left, right);
        if (MatrixResult rc = checkNumeric(left, right)) return rc;
        return elementWise<Op::Add>(left, right);
    });
}

MatrixResult subMatrix(Matrix* left, const Matrix* right, uint8_t) {
    return guarded([&]() -> MatrixResult {
        if (MatrixResult rc = checkNumeric(left, right)) return rc;
        return elementWise<Op::Sub>(left, right);
    });
}

MatrixResult multMatrix(Matrix* left, const Matrix* right, uint8_t elementWiseFlag) {
    return guarded([&]() -> MatrixResult {
        if (MatrixResult rc = checkNumeric(left, right)) return rc;
        if (elementWiseFlag || isScalar(left) || isScalar(right)) return elementWise<Op::Mul>(left, right);
        return matrix_product::multiply(left, right);
    });
}

MatrixResult divMatrix(Matrix* left, const Matrix* right, uint8_t elementWiseFlag) {
    return guarded([&]() -> MatrixResult {
        if (MatrixResult rc = checkNumeric(left, right)) return rc;
        if (elementWiseFlag || isScalar(right)) return elementWise<Op::Div>(left, right);
        return matrix_product::divide(left, right);
    });
}

}  // extern "C"
