/*
 * Measures the text in place, viewing the doubles as 16-bit characters, so nothing is copied.
 */
#include "values/MatrixText.h"

size_t textLength(const Matrix& m) {
    if (m.type != MATRIX_STRING || m.capacity == 0 || !m.re) return 0;
    const auto* text = reinterpret_cast<const char16_t*>(m.re);
    const size_t limit = size_t(m.capacity) * CharsPerCell;
    size_t n = 0;
    while (n < limit && text[n]) ++n;
    return n;
}
