// Element-by-element work on the program's values for the bundled
// Libraries: reading elements as complex numbers, mapping one- and
// two-operand functions over numbers and matrices, and the stack checks of
// doOperation.
#pragma once
#include <cmath>
#include <complex>
#include <cstdint>
#include <vector>

#include "sumora_library.h"

namespace bundled {

using Complex = std::complex<double>;

// The program's own message numbers the Libraries reuse.
constexpr uint16_t NotEnoughValues = 11;      // "Not enough parameters"
constexpr uint16_t IncompatibleShapes = 51;   // "Incompatible matrices"
constexpr uint16_t OutOfBounds = 56;          // "Value out of bounds"
constexpr uint16_t UnknownFunction = 12;      // "Invalid function reference"

constexpr int StackBase = 4;  // top 4: empty; the first value is slot 5

// The result of one element: a value, or an error code (non-zero).
struct Outcome {
    Complex value;
    uint16_t error = 0;
};

// A numeric record (type 1 or 2) whose storage holds every element.
bool isNumeric(const Matrix& m);
size_t elementCount(const Matrix& m);
bool isScalar(const Matrix& m);  // numeric with one element
// Element i as a complex number; a zero imaginary part reads as +0 whatever
// its sign (negation leaves -0 behind), so branch cuts see the real axis.
Complex element(const Matrix& m, size_t i);
inline bool isReal(Complex z) { return z.imag() == 0.0; }
inline bool isInteger(double x) { return std::isfinite(x) && std::trunc(x) == x; }

// Writes values (rows x cols of them) into m. A real result keeps its
// zero imaginary parts.
uint16_t store(Matrix& m, uint16_t rows, uint16_t cols, const std::vector<Complex>& values);

// m <- f(each element). f returns an Outcome; the first error leaves m as it
// was and is returned. notNumeric is returned for strings and empty values.
template <class F>
uint16_t mapUnary(Matrix& m, uint16_t notNumeric, F f) {
    if (!isNumeric(m)) return notNumeric;
    const size_t n = elementCount(m);
    std::vector<Complex> out(n);
    for (size_t i = 0; i < n; ++i) {
        Outcome o = f(element(m, i));
        if (o.error) return o.error;
        out[i] = o.value;
    }
    return store(m, m.rows, m.cols, out);
}

// left <- f(left element, right element): element by element for equal
// shapes, a scalar against each element of a matrix on either side. 51 for
// other shapes.
template <class F>
uint16_t mapBinary(Matrix& left, const Matrix& right, uint16_t notNumeric, F f) {
    if (!isNumeric(left) || !isNumeric(right)) return notNumeric;
    const bool ls = isScalar(left), rs = isScalar(right);
    const Matrix& shape = ls ? right : left;
    if (!ls && !rs && (left.rows != right.rows || left.cols != right.cols)) return IncompatibleShapes;
    const size_t n = elementCount(shape);
    std::vector<Complex> out(n);
    for (size_t i = 0; i < n; ++i) {
        Outcome o = f(element(left, ls ? 0 : i), element(right, rs ? 0 : i));
        if (o.error) return o.error;
        out[i] = o.value;
    }
    const uint16_t rows = shape.rows, cols = shape.cols;
    const bool bothNumbers = left.type == MATRIX_NUMBER && right.type == MATRIX_NUMBER;
    uint16_t e = store(left, rows, cols, out);
    if (!e && !bothNumbers && n == 1) left.type = MATRIX_MATRIX;  // [5] op 1 stays a matrix
    return e;
}

// doOperation helpers: true when the stack holds at least n values.
inline bool hasValues(const uint16_t* top, int n) { return *top >= StackBase + n; }

// A finite value, or the code `tooLarge`.
inline Outcome finite(Complex z, uint16_t tooLarge) {
    if (!std::isfinite(z.real()) || !std::isfinite(z.imag())) return {Complex(), tooLarge};
    return {z, 0};
}

}  // namespace bundled
