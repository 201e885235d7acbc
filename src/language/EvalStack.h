// Small helpers the token handlers share: reading numbers off stack slots,
// checking that enough values are there, and pushing into slots that keep
// their storage (a push is a copy into an existing record, so evaluating a
// scalar line allocates nothing).
#pragma once
#include <cassert>
#include <climits>
#include <cmath>

#include "language/ErrorCode.h"
#include "language/Interpreter.h"
#include "language/Token.h"
#include "values/Matrix.h"
#include "values/MatrixText.h"

namespace eval {

// The first slot that holds a value: slot StackBase (4) is the empty bottom.
constexpr int FirstValueSlot = Interpreter::StackBase + 1;

// The largest matrix the language builds, and the largest row or column count
// a record can describe.
constexpr double MaxElements = SUMORA_MAX_ELEMENTS;
constexpr int MaxDimension = 65535;

// Handlers reach the slots only after hasValues or roomForPush, so the index
// is a slot even when a Library left top outside them.
inline Matrix& topSlot(Interpreter& in) {
    assert(in.top < Interpreter::StackSlots);
    return in.stack[in.top];
}
inline Matrix& slot(Interpreter& in, int index) {
    assert(index >= 0 && index < Interpreter::StackSlots);
    return in.stack[index];
}

// True when the top `count` values are real values (slots 5..top). A token
// that needs more values than that fails with 11 before it writes anything,
// so results never depend on what an earlier line left in slot 4.
inline bool hasValues(const Interpreter& in, int count) {
    return int(in.top) - count + 1 >= FirstValueSlot && in.top < Interpreter::StackSlots;
}

// A record with cells to write a number into.
inline bool hasStorage(const Matrix& m) { return m.capacity > 0 && m.re && m.im; }
inline bool isNumeric(const Matrix& m) { return (m.type == MATRIX_NUMBER || m.type == MATRIX_MATRIX) && hasStorage(m); }
inline bool isString(const Matrix& m) { return m.type == MATRIX_STRING && m.capacity > 0 && m.re; }
inline const char16_t* textOf(const Matrix& m) { return reinterpret_cast<const char16_t*>(m.re); }
inline char16_t* textOf(Matrix& m) { return reinterpret_cast<char16_t*>(m.re); }
inline size_t elementCount(const Matrix& m) { return size_t(m.rows) * m.cols; }

// Truncation towards zero, clamped to the int range (NaN gives 0), so no
// user value can make a conversion undefined.
inline int truncToInt(double x) {
    if (!(x == x)) return 0;
    if (x >= double(INT_MAX)) return INT_MAX;
    if (x <= double(INT_MIN)) return INT_MIN;
    return int(x);
}

// The real part of the first element. Strings and empty records have no
// number: the handlers answer 14 for them.
inline bool realOf(const Matrix& m, double& out) {
    if (!isNumeric(m)) return false;
    out = m.re[0];
    return true;
}
inline bool intOf(const Matrix& m, int& out) {
    double x;
    if (!realOf(m, x)) return false;
    out = truncToInt(x);
    return true;
}

// dst, which has storage, becomes the number re + im*i.
inline void writeNumber(Matrix& dst, double re, double im) {
    dst.rows = dst.cols = 1;
    dst.type = MATRIX_NUMBER;
    dst.re[0] = re;
    dst.im[0] = im;
}

// dst becomes the number re + im*i. A record that already has storage only
// gets its cells written (what copyValMatrix does too), which keeps a scalar
// line free of library calls; otherwise the library makes the storage.
inline ErrorCode setNumber(Matrix& dst, double re, double im) {
    if (!hasStorage(dst)) return copyValMatrix(&dst, re, im);
    writeNumber(dst, re, im);
    return err::None;
}

// Negation of one cell: 0 - x rather than -x, so that negating 0 never
// shows as -0.
inline void negateCell(double& re, double& im) {
    re = 0.0 - re;
    im = 0.0 - im;
}

// dst becomes a copy of src; an absent or empty src gives the number 0, so a
// stack slot is never left empty. Codes of the matrix library.
ErrorCode copyValue(Matrix& dst, const Matrix* src);
inline ErrorCode assignCopy(Matrix& dst, const Matrix* src) {
    if (src && src->type == MATRIX_NUMBER && src->capacity && src != &dst)
        return setNumber(dst, src->re[0], src->im[0]);
    return copyValue(dst, src);
}

// Pushes (top rises by one, the new top slot receives the value). 13 when no
// slot is left.
inline bool roomForPush(const Interpreter& in) { return int(in.top) + 1 < Interpreter::StackSlots; }
inline ErrorCode pushNumber(Interpreter& in, double re, double im = 0.0) {
    if (!roomForPush(in)) return err::StackOverflow;
    ++in.top;
    return setNumber(topSlot(in), re, im);
}
inline ErrorCode pushCopy(Interpreter& in, const Matrix* src) {
    if (!roomForPush(in)) return err::StackOverflow;
    ++in.top;
    return assignCopy(topSlot(in), src);
}
ErrorCode pushText(Interpreter& in, const char16_t* text);

// Reads a count value on top (argument counts appended by the tokenizer):
// `count` receives it; 6 when it is negative, 11 when the stack holds fewer
// than `count` values below it.
ErrorCode readCount(const Interpreter& in, int& count);

// A matrix record used only for the duration of one call; released however
// the call ends.
struct TempMatrix {
    Matrix m{};
    TempMatrix() = default;
    TempMatrix(const TempMatrix&) = delete;
    TempMatrix& operator=(const TempMatrix&) = delete;
    ~TempMatrix() { copyMatMatrix(&m, nullptr); }
};

}  // namespace eval
