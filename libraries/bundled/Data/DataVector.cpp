/*
 * Converts between stack matrices and plain C++ values for the Library's functions. The readers
 * test type first, then shape, then realness, and return an error code or 0; the real-vector
 * reader builds on the complex one. The writers replace the matrix's contents, so operands must be
 * copied out before a result goes into the same slot.
 */
#include "DataVector.h"

#include "DataErrors.h"

namespace data {

uint16_t readVector(const Matrix& m, std::vector<Complex>& out) {
    if (m.type == MATRIX_STRING) return NeedsNumber;
    if (!bundled::isNumeric(m)) return EmptyData;
    if (m.rows != 1 && m.cols != 1) return NeedsVector;
    const size_t n = bundled::elementCount(m);
    out.resize(n);
    for (size_t i = 0; i < n; ++i) out[i] = bundled::element(m, i);
    return 0;
}

uint16_t readRealVector(const Matrix& m, std::vector<double>& out) {
    std::vector<Complex> values;
    if (uint16_t e = readVector(m, values)) return e;
    // Resized before the elements are tested, so after NeedsReal the output is partly filled and
    // counts only when 0 is returned.
    out.resize(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        if (!bundled::isReal(values[i])) return NeedsReal;
        out[i] = values[i].real();
    }
    return 0;
}

uint16_t readRealScalar(const Matrix& m, double& out) {
    if (m.type == MATRIX_STRING) return NeedsNumber;
    if (!bundled::isNumeric(m)) return EmptyData;
    if (bundled::elementCount(m) != 1) return NeedsScalar;
    const Complex z = bundled::element(m, 0);
    if (!bundled::isReal(z)) return NeedsReal;
    out = z.real();
    return 0;
}

uint16_t readText(const Matrix& m, std::u16string& out) {
    if (m.type != MATRIX_STRING || !m.re) return NeedsText;
    out.clear();
    for (const auto* c = reinterpret_cast<const char16_t*>(m.re); *c; ++c) out.push_back(*c);
    return 0;
}

// values must hold rows * cols elements at most, in the matrix's element order, because the loop
// runs over values and does not look at the new shape.
uint16_t writeValues(Matrix& m, uint16_t rows, uint16_t cols, const std::vector<Complex>& values, bool number) {
    if (uint16_t e = resizeMatrix(&m, rows, cols)) return e;
    for (size_t i = 0; i < values.size(); ++i) {
        m.re[i] = values[i].real();
        m.im[i] = values[i].imag();
    }
    // resizeMatrix makes every 1 x 1 a number.
    if (!number) m.type = MATRIX_MATRIX;
    return 0;
}

uint16_t writeNumber(Matrix& m, Complex value) { return copyValMatrix(&m, value.real(), value.imag()); }

}  // namespace data
