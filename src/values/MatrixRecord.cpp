// Storage rules of the Matrix record: making, sizing, copying and moving.
#include <cassert>
#include <cstdlib>
#include <cstring>

#include "values/Matrix.h"
#include "values/MatrixStorage.h"

namespace matrix_storage {

// Frees the cells but leaves rows, cols and type as they were, so a caller must set a new shape or
// discard the record afterwards.
void release(Matrix* m) {
    std::free(m->re);
    std::free(m->im);
    m->re = m->im = nullptr;
    m->capacity = 0;
}

// Makes room for at least this many cells without touching shape or type. Large enough storage is
// kept with its contents; otherwise the old cells are dropped, not copied, and the new ones are
// uninitialised.
bool reserve(Matrix* m, size_t cells) {
    if (cells == 0) cells = 1;
    if (cells > SUMORA_MAX_ELEMENTS) return false;
    if (m->re && m->im && m->capacity >= cells) return true;
    auto* re = static_cast<double*>(std::malloc(cells * sizeof(double)));
    auto* im = static_cast<double*>(std::malloc(cells * sizeof(double)));
    // Both arrays must exist before the old pair is released, so a failed call leaves the record
    // as it was.
    if (!re || !im) {
        std::free(re);
        std::free(im);
        return false;
    }
    release(m);
    m->re = re;
    m->im = im;
    m->capacity = static_cast<uint32_t>(cells);
    return true;
}

bool CellBuffer::allocate(size_t n) {
    std::free(re);
    std::free(im);
    re = im = nullptr;
    // Stays 0 until both arrays are obtained, so after a failure a caller comparing cells with its
    // need allocates again.
    cells = 0;
    if (n == 0) n = 1;
    if (n > SUMORA_MAX_ELEMENTS) return false;
    re = static_cast<double*>(std::malloc(n * sizeof(double)));
    im = static_cast<double*>(std::malloc(n * sizeof(double)));
    if (!re || !im) return false;
    cells = n;
    return true;
}

// Frees m's old arrays, so the result must be fully computed first, also when the right operand is
// the same record.
void CellBuffer::giveTo(Matrix* m, uint16_t rows, uint16_t cols, int16_t type) {
    release(m);
    exchangeWith(m, rows, cols, type);  // leaves the buffer empty
}

// The capacity travels with its arrays, since either pair may be larger than its shape needs. The
// buffer then owns m's former arrays and can reuse them for a later result.
void CellBuffer::exchangeWith(Matrix* m, uint16_t rows, uint16_t cols, int16_t type) {
    assert(re && im && cells >= size_t(rows) * cols && cells <= SUMORA_MAX_ELEMENTS);
    double* oldRe = m->re;
    double* oldIm = m->im;
    const size_t oldCells = m->capacity;
    m->re = re;
    m->im = im;
    m->capacity = static_cast<uint32_t>(cells);
    m->rows = rows;
    m->cols = cols;
    m->type = type;
    re = oldRe;
    im = oldIm;
    cells = oldCells;
}

size_t stringLength(const MatrixChar* text) {
    size_t n = 0;
    if (text)
        while (text[n]) ++n;
    return n;
}

}  // namespace matrix_storage

using namespace matrix_storage;

extern "C" {

Matrix* newMatrix(uint16_t rows, uint16_t cols) {
    auto* m = static_cast<Matrix*>(std::calloc(1, sizeof(Matrix)));
    if (!m) return nullptr;
    // A zero side gives an empty record: type 0, no arrays.
    if (rows == 0 || cols == 0) return m;
    if (resizeMatrix(m, rows, cols) != MATRIX_OK) {
        std::free(m);
        return nullptr;
    }
    std::memset(m->re, 0, sizeof(double) * rows * cols);
    std::memset(m->im, 0, sizeof(double) * rows * cols);
    return m;
}

void delMatrix(Matrix* m) {
    if (!m) return;
    release(m);
    std::free(m);
}

// Kept cells stay in their flat order and are not rearranged: 2x3 to 3x2 reads the same six values
// row by row.
MatrixResult resizeMatrix(Matrix* m, uint16_t rows, uint16_t cols) {
    if (!m) return MATRIX_OK;
    if (!reserve(m, size_t(rows) * cols)) return MATRIX_OUT_OF_BOUNDS;
    m->rows = rows;
    m->cols = cols;
    m->type = (rows == 1 && cols == 1) ? MATRIX_NUMBER : MATRIX_MATRIX;
    return MATRIX_OK;
}

MatrixResult copyStrMatrix(Matrix* m, const MatrixChar* text) {
    if (!m) return MATRIX_OK;
    size_t n = stringLength(text);
    // Four characters share one double, and the extra cell guarantees room for the terminator: 3
    // characters take 1 cell, 4 take 2.
    if (!reserve(m, n / 4 + 1)) return MATRIX_OUT_OF_BOUNDS;
    auto* chars = reinterpret_cast<MatrixChar*>(m->re);
    // The text may lie in m's own array, where it already fits, so the ranges can overlap.
    if (n) std::memmove(chars, text, n * sizeof(MatrixChar));
    chars[n] = 0;
    m->rows = m->cols = 1;
    m->type = MATRIX_STRING;
    return MATRIX_OK;
}

MatrixResult copyMatMatrix(Matrix* dst, const Matrix* src) {
    if (!dst || dst == src) return MATRIX_OK;
    if (!src || src->type == MATRIX_EMPTY || src->capacity == 0) {
        release(dst);
        dst->rows = dst->cols = 0;
        dst->type = MATRIX_EMPTY;
        return MATRIX_OK;
    }
    // A string's shape is 1x1 whatever its length, so copying by shape would cut it after four
    // characters.
    if (src->type == MATRIX_STRING)
        return copyStrMatrix(dst, reinterpret_cast<const MatrixChar*>(src->re));
    size_t n = size_t(src->rows) * src->cols;
    if (!reserve(dst, n)) return MATRIX_OUT_OF_BOUNDS;
    std::memcpy(dst->re, src->re, n * sizeof(double));
    std::memcpy(dst->im, src->im, n * sizeof(double));
    dst->rows = src->rows;
    dst->cols = src->cols;
    dst->type = src->type;
    return MATRIX_OK;
}

MatrixResult copyValMatrix(Matrix* m, double re, double im) {
    if (!m) return MATRIX_OK;
    if (!reserve(m, 1)) return MATRIX_OUT_OF_BOUNDS;
    m->rows = m->cols = 1;
    m->type = MATRIX_NUMBER;
    m->re[0] = re;
    m->im[0] = im;
    return MATRIX_OK;
}

MatrixResult packMatrix(Matrix* m) {
    if (!m || m->capacity == 0) return MATRIX_OK;
    size_t need = m->type == MATRIX_STRING
                      ? stringLength(reinterpret_cast<const MatrixChar*>(m->re)) / 4 + 1
                      : size_t(m->rows) * m->cols;
    // A size of 0 passed to realloc could free the array.
    if (need == 0) need = 1;
    if (need >= m->capacity) return MATRIX_OK;
    // A failed shrink keeps the old, larger array: either way both hold `need`.
    if (auto* re = static_cast<double*>(std::realloc(m->re, need * sizeof(double)))) m->re = re;
    if (auto* im = static_cast<double*>(std::realloc(m->im, need * sizeof(double)))) m->im = im;
    m->capacity = static_cast<uint32_t>(need);
    return MATRIX_OK;
}

void moveMatrix(Matrix* dst, Matrix* src) {
    if (!dst || dst == src) return;
    release(dst);
    if (!src) {
        std::memset(dst, 0, sizeof(Matrix));
        copyValMatrix(dst, 0.0, 0.0);
        return;
    }
    *dst = *src;
    // src gives up the arrays so that only dst frees them; the src record itself still has to be
    // deleted by its owner.
    std::memset(src, 0, sizeof(Matrix));
}

}  // extern "C"
