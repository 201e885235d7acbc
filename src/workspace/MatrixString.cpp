#include "workspace/MatrixString.h"

std::u16string matrixString(const Matrix* value) {
    if (!value || value->type != MATRIX_STRING || !value->re) return {};
    const auto* chars = reinterpret_cast<const char16_t*>(value->re);
    const size_t limit = size_t(value->capacity) * (sizeof(double) / sizeof(char16_t));
    size_t n = 0;
    while (n < limit && chars[n]) ++n;
    return std::u16string(chars, n);
}
