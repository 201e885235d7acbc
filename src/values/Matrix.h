/*
 * The one value record of the language and the matrix library that makes,
 * copies and combines it. Plain C so that Libraries written in C can use it;
 * every operation has C linkage under its exported name.
 *
 * Record rules:
 *  - type 0 empty, 1 number (1x1), 2 matrix, 3 string.
 *  - Numeric values keep rows*cols complex elements, row-major: the real parts
 *    in re[], the imaginary parts in im[] (0 for a real element), and
 *    capacity >= rows*cols.
 *  - A string keeps zero-terminated 16-bit characters in re[], four to a cell,
 *    so n characters need n/4+1 cells; im[] is allocated alike and never read.
 *    Only type and the terminator matter for a string; rows and cols are 1.
 *  - An empty record may have capacity 0 and no arrays.
 *  - The canonical 0 is 1x1, type 1, capacity 1, re[0] = im[0] = 0.
 *  - Every record owns its arrays, allocated and released only by this
 *    library (malloc/free inside), so a record may cross the Library boundary.
 *
 * capacity is 32-bit here: the language builds matrices of up to
 * SUMORA_MAX_ELEMENTS elements, which a 16-bit count cannot describe.
 *
 * Result codes (0 success):
 *   51 incompatible shapes (or types that cannot meet, e.g. string * number)
 *   52 division by a zero scalar
 *   53 singular or nearly singular matrix
 *   55 operation not supported on the data type (strings, empty records)
 *   56 out of bounds: a result larger than SUMORA_MAX_ELEMENTS or than 16-bit
 *      rows/cols, or storage that could not be allocated
 * The library never aborts on allocation failure and never calls back.
 */
#ifndef SUMORA_VALUES_MATRIX_H
#define SUMORA_VALUES_MATRIX_H

#include <stdint.h>

#ifdef __cplusplus
typedef char16_t MatrixChar;
extern "C" {
#else
typedef uint_least16_t MatrixChar;
#endif

enum {
    MATRIX_EMPTY = 0,
    MATRIX_NUMBER = 1,
    MATRIX_MATRIX = 2,
    MATRIX_STRING = 3
};

enum {
    MATRIX_OK = 0,
    MATRIX_INCOMPATIBLE = 51,
    MATRIX_DIVISION_BY_ZERO = 52,
    MATRIX_SINGULAR = 53,
    MATRIX_LU_FAILED = 54,
    MATRIX_UNSUPPORTED_TYPE = 55,
    MATRIX_OUT_OF_BOUNDS = 56
};

/* The largest matrix the language builds (identity, zero, literals, mat). */
#define SUMORA_MAX_ELEMENTS 640000u

typedef struct Matrix {
    uint16_t rows;
    uint16_t cols;
    int16_t type;
    double* re;
    double* im;
    uint32_t capacity;
} Matrix;

typedef uint16_t MatrixResult;

/* A new 1x1 zero (rows, cols 1,1) or an empty record (0,0); other shapes give
 * a zero-filled matrix. Owned by the caller, released with delMatrix.
 * Returns NULL when storage cannot be had. */
Matrix* newMatrix(uint16_t rows, uint16_t cols);
/* Releases the record and its arrays; NULL is ignored. */
void delMatrix(Matrix* m);

/* m becomes numeric rows x cols (type 2, or 1 for 1x1) with room for every
 * element; existing cells are kept only as raw storage, callers write the
 * cells they use. 56 when rows*cols exceeds SUMORA_MAX_ELEMENTS or the
 * storage cannot be had (m unchanged). NULL m does nothing. */
MatrixResult resizeMatrix(Matrix* m, uint16_t rows, uint16_t cols);
/* m becomes the string text (copied), rows = cols = 1. NULL text gives the
 * empty string. 56 past SUMORA_MAX_ELEMENTS cells (4 characters each). */
MatrixResult copyStrMatrix(Matrix* m, const MatrixChar* text);
/* dst becomes a deep copy of src. Does nothing (0) when dst is NULL; a NULL
 * or empty src makes dst empty. */
MatrixResult copyMatMatrix(Matrix* dst, const Matrix* src);
/* m becomes the number re + im*i (type 1). Does nothing when m is NULL. */
MatrixResult copyValMatrix(Matrix* m, double re, double im);
/* Trims spare capacity; the value is unchanged. */
MatrixResult packMatrix(Matrix* m);

/* left <- left op right; right is never changed and may be left itself.
 * On any failure left is unchanged. Terms: "s" a numeric 1x1 (type 1, or a
 * type-2 1x1), "M" a numeric r x c, "str" a string, "empty" a null record, a
 * type-0 record, one without storage or with fewer cells than rows*cols.
 *
 *   operands (either order)     + -            *               /
 *   --------------------------  -------------  --------------  ------------------
 *   empty with anything         55             55              55
 *   str with str                + joins, - 55  55              55
 *   str with s or M             51             51              51
 *   s  op s                     element        element         element; 52 if right is 0
 *   M  op s                     each element   each element    each element; 52 if s is 0
 *   s  op M                     each element   each element    flag: s/each, 52 on a 0 element
 *                                                              no flag: s*inv(M): 51 M not
 *                                                              square, 53 M singular
 *   M(rxc) op M(rxc)            element-wise   flag: element   flag: element, 52 on a 0 element
 *                                              no flag: below  no flag: below
 *   M(rxk) * M(kxc), no flag    -              product (r x c) -
 *   M(rxn) / M(nxn), no flag    -              -               solves X*B = A (LU, no inverse);
 *                                                              53 B singular
 *   any other shapes            51             51              51
 *
 * A zero divisor is 52 whether it is the scalar or one element of an
 * element-wise division (V: 1/[1,0] agrees with 1/0); no inf/nan is made.
 * Result type: 1 only when both operands are type 1; otherwise 2, also for a
 * 1x1 result ([5]+1, [1,2]*[3;4] are type-2 1x1). A result over
 * SUMORA_MAX_ELEMENTS elements (e.g. a 1000x1 * 1x1000 product), over 16-bit
 * sides, or whose storage cannot be had is 56. The element-wise flag matters
 * only for * and /. "Singular": see invMatrix. */
MatrixResult addMatrix(Matrix* left, const Matrix* right, uint8_t elementWise);
MatrixResult subMatrix(Matrix* left, const Matrix* right, uint8_t elementWise);
MatrixResult multMatrix(Matrix* left, const Matrix* right, uint8_t elementWise);
MatrixResult divMatrix(Matrix* left, const Matrix* right, uint8_t elementWise);

/* m <- plain (not conjugate) transpose, inverse, reduced row echelon form;
 * the type is kept. Strings and empty records give 55 (m unchanged).
 * invMatrix: 51 when not square; 53 when singular: complex LU with partial
 *   pivoting finds a pivot |u_kk| <= n * DBL_EPSILON * (largest |a_kj| of
 *   row k, |z| taken as max(|re|,|im|)) — zero within rounding, independent
 *   of row scaling — or a zero row.
 * rrefMatrix: Gauss-Jordan with partial pivoting; entries at or below
 *   max(rows,cols) * DBL_EPSILON * ||m||_inf count as zero, so rank-deficient
 *   input gives exact zero rows; pivots are exactly 1. */
MatrixResult transMatrix(Matrix* m);
MatrixResult invMatrix(Matrix* m);
MatrixResult rrefMatrix(Matrix* m);
/* Determinant into *re, *im (either may be NULL; untouched on failure): the
 * LU of invMatrix; exactly 0 when singular by the same test (never 53),
 * 51 when not square, 55 for strings and empty records. m is not changed. */
MatrixResult detMatrix(const Matrix* m, double* re, double* im);

/* Moves src's value into dst without copying: dst's arrays are released,
 * dst takes src's fields and src becomes empty. With src NULL dst becomes the
 * canonical 0. dst and src must differ. */
void moveMatrix(Matrix* dst, Matrix* src);

#ifdef __cplusplus
}
#endif

#endif
