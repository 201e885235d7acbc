/*
 * Checks, reads and writes the program's numeric records for mapUnary and mapBinary. Those gather
 * results in a separate vector and call store only once every element has succeeded, so a failing
 * element leaves the operand unchanged.
 */
#include "Elements.h"

namespace bundled {

// Widened before multiplying, since 65535 x 65535 does not fit an int.
size_t elementCount(const Matrix& m) { return size_t(m.rows) * size_t(m.cols); }

bool isNumeric(const Matrix& m) {
    return (m.type == MATRIX_NUMBER || m.type == MATRIX_MATRIX) && m.re && m.im && elementCount(m) > 0 &&
           m.capacity >= elementCount(m);
}

bool isScalar(const Matrix& m) { return isNumeric(m) && elementCount(m) == 1; }

Complex element(const Matrix& m, size_t i) {
    const double im = m.im[i];
    return Complex(m.re[i], im == 0.0 ? 0.0 : im);
}

uint16_t store(Matrix& m, uint16_t rows, uint16_t cols, const std::vector<Complex>& values) {
    // A numeric record that already has the right shape is refilled in place, without a resize.
    if (m.rows != rows || m.cols != cols || !isNumeric(m)) {
        // Saved first, because the resize may change the type.
        const int16_t type = m.type;
        if (uint16_t e = resizeMatrix(&m, rows, cols)) return e;
        // A 1x1 matrix stays a matrix; resize makes every 1x1 a number.
        if (rows == 1 && cols == 1 && type == MATRIX_MATRIX) m.type = MATRIX_MATRIX;
    }
    for (size_t i = 0; i < values.size(); ++i) {
        m.re[i] = values[i].real();
        m.im[i] = values[i].imag();
    }
    return 0;
}

}  // namespace bundled
