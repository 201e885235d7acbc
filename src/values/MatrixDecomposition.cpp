// Transpose, inverse, determinant and row reduction (placeholder bodies).
#include "values/Matrix.h"

extern "C" {
MatrixResult transMatrix(Matrix*) { return MATRIX_UNSUPPORTED_TYPE; }
MatrixResult invMatrix(Matrix*) { return MATRIX_UNSUPPORTED_TYPE; }
MatrixResult rrefMatrix(Matrix*) { return MATRIX_UNSUPPORTED_TYPE; }
MatrixResult detMatrix(const Matrix*, double*, double*) { return MATRIX_UNSUPPORTED_TYPE; }
}
