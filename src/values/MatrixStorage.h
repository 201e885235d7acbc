// Internal storage helpers shared by the matrix library's files.
//
// Storage rules (every file of the library keeps them):
//  - re and im are malloc'd by this library and released only here or in
//    delMatrix, so a record may cross the Library boundary.
//  - capacity counts the cells of EACH array; both arrays always have it.
//  - Records never hold more than SUMORA_MAX_ELEMENTS cells (strings
//    included), so 16-bit shapes and 32-bit counts never overflow.
#pragma once
#include <cstddef>
#include <cstdlib>

#include "values/Matrix.h"

namespace matrix_storage {
// Frees both arrays; capacity becomes 0. Shape and type are left alone.
void release(Matrix* m);
// Makes room for `cells` cells (at least one) in re and im. Existing contents
// are not kept when the arrays must grow. False when storage cannot be had
// or `cells` exceeds SUMORA_MAX_ELEMENTS; m is then unchanged.
bool reserve(Matrix* m, size_t cells);
// Characters before the terminator; 0 for null.
size_t stringLength(const MatrixChar* text);

// Two fresh cell arrays for a result computed beside its operands. Owns them
// until handed to a record with giveTo (which releases the record's old ones).
class CellBuffer {
public:
    CellBuffer() = default;
    CellBuffer(const CellBuffer&) = delete;
    CellBuffer& operator=(const CellBuffer&) = delete;
    ~CellBuffer() {
        std::free(re);
        std::free(im);
    }
    // False when the storage cannot be had or `cells` is over the limit.
    bool allocate(size_t cells);
    // m takes the arrays with the given shape and type; the buffer is empty after.
    void giveTo(Matrix* m, uint16_t rows, uint16_t cols, int16_t type);
    // The same, but the buffer takes m's old arrays (none when m had none),
    // so that a buffer kept between results allocates only to grow.
    void exchangeWith(Matrix* m, uint16_t rows, uint16_t cols, int16_t type);

    double* re = nullptr;
    double* im = nullptr;
    size_t cells = 0;
};
}  // namespace matrix_storage
