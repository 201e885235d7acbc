// Internal storage helpers shared by the matrix library's files.
#pragma once
#include <cstddef>

#include "values/Matrix.h"

namespace matrix_storage {
// Frees both arrays; capacity becomes 0. Shape and type are left alone.
void release(Matrix* m);
// Makes room for `cells` cells (at least one) in re and im. Existing contents
// are not kept when the arrays must grow. False when storage cannot be had;
// m is then unchanged.
bool reserve(Matrix* m, size_t cells);
// Characters before the terminator; 0 for null.
size_t stringLength(const MatrixChar* text);
}  // namespace matrix_storage
