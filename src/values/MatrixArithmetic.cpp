// The four arithmetic operations of the matrix library (placeholder bodies).
#include "values/Matrix.h"

extern "C" {
MatrixResult addMatrix(Matrix*, const Matrix*, uint8_t) { return MATRIX_UNSUPPORTED_TYPE; }
MatrixResult subMatrix(Matrix*, const Matrix*, uint8_t) { return MATRIX_UNSUPPORTED_TYPE; }
MatrixResult multMatrix(Matrix*, const Matrix*, uint8_t) { return MATRIX_UNSUPPORTED_TYPE; }
MatrixResult divMatrix(Matrix*, const Matrix*, uint8_t) { return MATRIX_UNSUPPORTED_TYPE; }
}
