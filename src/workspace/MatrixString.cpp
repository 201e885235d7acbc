/*
 * Copies a string value's characters out of its real array, viewed as UTF-16 units.
 */
#include "workspace/MatrixString.h"

#include "values/MatrixText.h"

std::u16string matrixString(const Matrix* value) {
    const size_t length = value ? textLength(*value) : 0;
    if (length == 0) return {};
    return std::u16string(reinterpret_cast<const char16_t*>(value->re), length);
}
