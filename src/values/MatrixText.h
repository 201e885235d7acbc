// The text a string value (type 3) holds: characters in its real array, four
// to a cell, up to the terminator or the end of the record's cells.
#pragma once
#include <cstddef>

#include "values/Matrix.h"

// Characters a cell of the real array holds.
inline constexpr size_t CharsPerCell = sizeof(double) / sizeof(char16_t);

// The characters before the terminator, never counted past the record's
// cells, so a text that fills them without one ends there. 0 for a value
// that is not a string with storage.
size_t textLength(const Matrix& m);
