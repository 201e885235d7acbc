// How the library sees an operand: what kind of value it is and its shape.
// Internal to the matrix library.
#pragma once
#include <cstddef>
#include <new>

#include "values/Matrix.h"

namespace matrix_operand {

enum class Kind { Empty, Numeric, String };

// Empty: null, type 0, no storage, no elements, or fewer cells than elements
// (a record no operation may read). String: type 3 with storage.
inline Kind kindOf(const Matrix* m) {
    if (!m || m->capacity == 0 || !m->re || !m->im) return Kind::Empty;
    if (m->type == MATRIX_STRING) return Kind::String;
    if (m->type != MATRIX_NUMBER && m->type != MATRIX_MATRIX) return Kind::Empty;
    size_t n = size_t(m->rows) * m->cols;
    if (n == 0 || n > m->capacity) return Kind::Empty;
    return Kind::Numeric;
}

inline size_t elements(const Matrix* m) { return size_t(m->rows) * m->cols; }
inline bool isScalar(const Matrix* m) { return m->rows == 1 && m->cols == 1; }

// A result keeps the type 1 only when both operands were numbers (type 1):
// a matrix stays a matrix even when it is 1x1 ([5]+1 and [1,2]*[3;4] are type 2).
inline int16_t resultType(const Matrix* a, const Matrix* b) {
    return (a->type == MATRIX_NUMBER && b->type == MATRIX_NUMBER) ? MATRIX_NUMBER : MATRIX_MATRIX;
}

// A result shape the records can hold (16-bit sides, at most SUMORA_MAX_ELEMENTS).
inline bool fits(size_t rows, size_t cols) {
    return rows <= 0xFFFF && cols <= 0xFFFF && rows * cols <= SUMORA_MAX_ELEMENTS;
}

// Runs an operation body so that nothing is thrown across the C ABI: storage
// that cannot be had (Eigen's or ours) becomes 56, like every other shortage.
template <class Body>
MatrixResult guarded(Body body) noexcept {
    try {
        return body();
    } catch (...) {
        return MATRIX_OUT_OF_BOUNDS;
    }
}

}  // namespace matrix_operand
