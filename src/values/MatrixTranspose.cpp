// Plain (not conjugate) transpose; the record keeps its type.
#include <utility>

#include "values/Matrix.h"
#include "values/MatrixOperand.h"
#include "values/MatrixStorage.h"

using namespace matrix_operand;

namespace {

// Blocked so that both the reads and the writes stay within a few cache lines.
void transposeCells(const double* in, double* out, size_t rows, size_t cols) {
    constexpr size_t B = 32;
    for (size_t r0 = 0; r0 < rows; r0 += B)
        for (size_t c0 = 0; c0 < cols; c0 += B)
            for (size_t r = r0; r < rows && r < r0 + B; ++r)
                for (size_t c = c0; c < cols && c < c0 + B; ++c) out[c * rows + r] = in[r * cols + c];
}

}  // namespace

extern "C" MatrixResult transMatrix(Matrix* m) {
    return guarded([&]() -> MatrixResult {
        if (kindOf(m) != Kind::Numeric) return MATRIX_UNSUPPORTED_TYPE;
        if (m->rows > 1 && m->cols > 1) {
            matrix_storage::CellBuffer out;
            if (!out.allocate(elements(m))) return MATRIX_OUT_OF_BOUNDS;
            transposeCells(m->re, out.re, m->rows, m->cols);
            transposeCells(m->im, out.im, m->rows, m->cols);
            out.giveTo(m, m->cols, m->rows, m->type);
        } else {
            // A row or a column keeps its cells in the same order.
            std::swap(m->rows, m->cols);
        }
        return MATRIX_OK;
    });
}
