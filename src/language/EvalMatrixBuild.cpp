// Building matrices from stack values: mat(e1..ek, p, q), matrix literals
// {..|..}, ranges a:b and the whole-range mark.
#include "language/EvalMatrixBuild.h"

#include <cmath>
#include <utility>

#include "language/EvalStack.h"

namespace handlers {

using namespace eval;

namespace {

// The p x q matrix from the first elements of the k = p*q slots below the
// two size values; top becomes the first element slot, which receives it.
ErrorCode buildFromSlots(Interpreter& in, double rowsValue, double colsValue) {
    const int p = truncToInt(rowsValue), q = truncToInt(colsValue);
    if (p < 1 || q < 1) return err::InvalidParameter;
    const double k = double(p) * q;
    if (k > MaxElements || p > MaxDimension || q > MaxDimension) return err::MatrixTooBig;
    const int count = int(k);
    const int first = int(in.top) - count - 1;
    // The first element must be a value, not the empty bottom slot.
    if (first < FirstValueSlot) return err::NotEnoughParameters;
    if (first + count >= Interpreter::StackLimit) return err::StackOverflow;
    for (int i = 0; i < count; ++i)
        if (!isNumeric(in.stack[first + i])) return err::InvalidParameter;

    Matrix& built = in.scratch;
    if (ErrorCode error = resizeMatrix(&built, uint16_t(p), uint16_t(q))) return error;
    for (int i = 0; i < count; ++i) {
        built.re[i] = in.stack[first + i].re[0];
        built.im[i] = in.stack[first + i].im[0];
    }
    in.top = uint16_t(first);
    // The slot takes the built matrix and the scratch the slot's old storage:
    // nothing is copied and both keep their arrays.
    std::swap(built, topSlot(in));
    return err::None;
}

}  // namespace

ErrorCode mat(Interpreter& in, const Token&, bool) {
    if (!hasValues(in, 2)) return err::NotEnoughParameters;
    double p = 0.0, q = 0.0;
    if (!realOf(in.stack[in.top - 1], p) || !realOf(topSlot(in), q)) return err::InvalidParameter;
    return buildFromSlots(in, p, q);
}

ErrorCode matrixLiteral(Interpreter& in, const Token&, bool) {
    if (!hasValues(in, 2)) return err::NotEnoughParameters;
    double rows = 0.0, count = 0.0;
    if (!realOf(in.stack[in.top - 1], rows) || !realOf(topSlot(in), count)) return err::InvalidParameter;
    if (truncToInt(rows) == 0) return err::Syntax;
    // Rows of unequal length are not refused: the column count is truncated
    // and the matrix takes the last elements.
    return buildFromSlots(in, rows, count / std::trunc(rows));
}

ErrorCode range(Interpreter& in, const Token&, bool) {
    if (!hasValues(in, 2)) return err::NotEnoughParameters;
    int a = 0, b = 0;
    if (!intOf(in.stack[in.top - 1], a) || !intOf(topSlot(in), b)) return err::InvalidParameter;
    --in.top;
    Matrix& v = topSlot(in);
    if (ErrorCode error = resizeMatrix(&v, 1, 2)) return error;
    v.re[0] = a;
    v.re[1] = b;
    v.im[0] = v.im[1] = 0.0;
    return err::None;
}

ErrorCode wholeRange(Interpreter& in, const Token&, bool) { return pushNumber(in, -1.0); }

}  // namespace handlers
