/*
 * Raises one stack value to the power of another, choosing by shape between a matrix power and a
 * number-by-number power. raise checks the operands and sends a square matrix with a single
 * exponent to matrixPower, and what mapBinary can pair up to power. Both routes use repeated
 * squaring for whole exponents, on complex numbers and on matrices. matrixPower computes in its
 * own records and touches the left operand only at the end.
 */
#include "Power.h"

#include <cmath>

#include "Elements.h"
#include "ScientificErrors.h"

namespace scientific {
namespace {

using bundled::element;
using bundled::elementCount;
using bundled::isInteger;
using bundled::isNumeric;
using bundled::isReal;
using bundled::isScalar;

// The exponent stays a double, so it may exceed the integer types. For i^2, k = 2 is even, p
// becomes i*i = -1, then k = 1 multiplies it into the result.
Complex integerPower(Complex z, double n) {
    double k = std::fabs(n);
    Complex result(1.0, 0.0), p = z;
    while (k > 0) {
        if (std::fmod(k, 2.0) == 1.0) result *= p;
        k = std::floor(k / 2);
        if (k > 0) p *= p;
    }
    return n < 0 ? Complex(1.0, 0.0) / result : result;
}

// a^b for two numbers.
Outcome power(Complex a, Complex b) {
    // Zero is settled first: with an exponent other than 0, only its real part decides between 0
    // and the error.
    if (a == Complex(0.0, 0.0)) {
        if (b == Complex(0.0, 0.0)) return real(1.0);
        if (b.real() > 0.0) return real(0.0);
        return fail(ZeroNegativePower);
    }
    if (isReal(a) && isReal(b)) {
        const double x = a.real(), y = b.real();
        // The real pow gives NaN for a negative base with a fractional exponent, so that case
        // takes the complex routine.
        if (x > 0.0 || isInteger(y)) return real(std::pow(x, y));
        return ok(std::pow(a, b));  // a negative base to a fraction: the principal value
    }
    // Whole powers by repeated squaring keep i^2 = -1 exact.
    if (isReal(b) && isInteger(b.real())) return ok(integerPower(a, b.real()));
    return ok(std::pow(a, b));
}

// An owned record for the intermediate powers.
struct Owned {
    Matrix* m = newMatrix(0, 0);
    // Frees the record on every early return of matrixPower; copying is deleted because two owners
    // would free it twice.
    ~Owned() { delMatrix(m); }
    Owned() = default;
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
};

uint16_t identity(Matrix& m, uint16_t n) {
    if (uint16_t e = resizeMatrix(&m, n, n)) return e;
    // Widening n first keeps the product from overflowing int for large n.
    for (size_t i = 0; i < size_t(n) * n; ++i) {
        m.re[i] = (i / n == i % n) ? 1.0 : 0.0;
        m.im[i] = 0.0;
    }
    m.type = MATRIX_MATRIX;
    return 0;
}

bool allFinite(const Matrix& m) {
    for (size_t i = 0; i < elementCount(m); ++i)
        if (!std::isfinite(m.re[i]) || !std::isfinite(m.im[i])) return false;
    return true;
}

uint16_t matrixPower(Matrix& left, const Matrix& right) {
    if (left.rows != left.cols) return NonSquarePower;
    const Complex e = element(right, 0);
    if (!isReal(e) || !isInteger(e.real())) return NonIntegerMatrixPower;
    Owned base, result;
    if (!base.m || !result.m) return bundled::OutOfBounds;
    if (uint16_t err = copyMatMatrix(base.m, &left)) return err;
    if (e.real() < 0)
        if (uint16_t err = invMatrix(base.m)) return err;
    if (uint16_t err = identity(*result.m, left.rows)) return err;
    double k = std::fabs(e.real());
    while (k > 0) {
        if (std::fmod(k, 2.0) == 1.0)
            if (uint16_t err = multMatrix(result.m, base.m, 0)) return err;
        k = std::floor(k / 2);
        // Skipping the square after the last bit saves a product and keeps an unneeded overflow
        // from being reported as TooLarge.
        if (k > 0)
            if (uint16_t err = multMatrix(base.m, base.m, 0)) return err;
        if (!allFinite(*result.m) || !allFinite(*base.m)) return TooLarge;
    }
    moveMatrix(&left, result.m);
    return 0;
}

}  // namespace

uint16_t raise(Matrix& left, const Matrix& right, bool elementWise) {
    if (!isNumeric(left) || !isNumeric(right)) return NeedsNumber;
    const bool ls = isScalar(left), rs = isScalar(right);
    // A number raised to a matrix goes on to mapBinary; two matrices get there only when
    // elementWise is set.
    if (!ls && rs && !elementWise) return matrixPower(left, right);
    if (!ls && !rs && !elementWise) return bundled::IncompatibleShapes;
    return bundled::mapBinary(left, right, NeedsNumber, power);
}

}  // namespace scientific
