// Reading parts of a value: index ranges, extraction with "[ ]" after a
// value, subscripted reads of variables and of the previous answer.
#include "language/EvalIndexing.h"

#include <string>
#include <utility>

#include "language/Assignment.h"
#include "language/EvalStack.h"
#include "language/LanguageHost.h"
#include "language/Selection.h"

using namespace eval;

// Selection s starts as the raw arguments; fitToText or fitToMatrix turns the "whole" marks (below
// 1) into real bounds, so everything after works from s and not from r1..c2.
ErrorCode extract(const Matrix& source, int r1, int r2, int c1, int c2, Matrix& destination) {
    Selection s{r1, r2, c1, c2};
    if (source.type == MATRIX_STRING) {
        if (ErrorCode error = fitToText(s, int(textLength(source)))) return error;
        // The characters as a text of their own.
        std::u16string part(textOf(source) + (s.firstCol - 1), size_t(s.lastCol - s.firstCol + 1));
        return copyStrMatrix(&destination, part.c_str());
    }
    if (!isNumeric(source)) return err::InvalidParameter;
    const long rows = source.rows, cols = source.cols;
    if (ErrorCode error = fitToMatrix(s, rows, cols)) return error;
    if (s.reversed()) return err::InvalidParameter;
    // The header's rows and cols are checked against the storage, since forEachCell's cell numbers
    // index re and im directly.
    if (size_t(rows * cols) > source.capacity) return err::InvalidParameter;
    const long outRows = long(s.lastRow) - s.firstRow + 1, outCols = long(s.lastCol) - s.firstCol + 1;
    // A linear selection of a large matrix can be wider than a record allows.
    if (outCols > MaxDimension) return err::MatrixTooBig;
    // Resized only after every check on the selection, so a refused one leaves destination as it
    // was. Bounds are inclusive: rows 2..4 give 4 - 2 + 1 = 3 rows.
    if (ErrorCode error = resizeMatrix(&destination, uint16_t(outRows), uint16_t(outCols))) return error;
    forEachCell(s, cols, [&](long cell, long to) {
        destination.re[to] = source.re[cell];
        destination.im[to] = source.im[cell];
    });
    return err::None;
}

namespace handlers {

namespace {

// Extracts into the scratch value and, on success, hands it to slot `target`
// without copying (the scratch takes the slot's old storage).
ErrorCode extractInto(Interpreter& in, const Matrix& source, const Selection& s, int target) {
    // The scratch is needed because source may be the target slot itself, as in extractRange, and
    // extract must not write over what it reads. On failure the slot keeps its value.
    if (ErrorCode error = extract(source, s.firstRow, s.lastRow, s.firstCol, s.lastCol, in.scratch)) return error;
    std::swap(in.scratch, in.stack[target]);
    return err::None;
}

}  // namespace

ErrorCode indexRange(Interpreter& in, const Token&, bool) {
    if (!hasValues(in, 1)) return err::NotEnoughParameters;
    double countValue = 0.0;
    if (!realOf(topSlot(in), countValue)) return err::InvalidParameter;
    const int n = truncToInt(countValue);
    if (n < 1 || n > 2) return err::WrongParameterCount;
    if (!hasValues(in, n + 1)) return err::NotEnoughParameters;
    // Top moves to the first index: with top = 8 and n = 2 the indexes are in slots 6 and 7, and
    // top becomes 6. The value in slot 5 stays below for extractRange.
    in.top = uint16_t(in.top - n);
    Selection s;
    if (ErrorCode error = selectionAt(in, in.top, n, s)) return error;
    Matrix& range = topSlot(in);
    if (ErrorCode error = resizeMatrix(&range, 2, 2)) return error;
    // The order extractRange reads back: rows in the first line of the 2x2 matrix, columns in the
    // second. The indexes are already in s, because the resize reuses the first index's slot.
    const int bounds[4] = {s.firstRow, s.lastRow, s.firstCol, s.lastCol};
    for (int i = 0; i < 4; ++i) {
        range.re[i] = bounds[i];
        range.im[i] = 0.0;
    }
    return err::None;
}

ErrorCode extractRange(Interpreter& in, const Token&, bool) {
    if (!hasValues(in, 2)) return err::NotEnoughParameters;
    const Matrix& range = topSlot(in);
    if (!isNumeric(range) || elementCount(range) < 4 || range.capacity < 4) return err::InvalidParameter;
    int b[4];
    // The bounds are copied out before top drops to the value being indexed, whose slot then
    // receives the part.
    for (int i = 0; i < 4; ++i) b[i] = truncToInt(range.re[i]);
    --in.top;
    return extractInto(in, topSlot(in), Selection{b[0], b[1], b[2], b[3]}, in.top);
}

ErrorCode subscriptRead(Interpreter& in, const Token& token, bool) {
    int n = 0;
    if (ErrorCode error = readCount(in, n)) return error;
    const Matrix* source;
    if (token.operand.number == tc::PreviousAnswer) {
        const int index = in.host->ansIndex();
        // With no previous block the pointer stays null and assignCopy makes it the number 0, so
        // the subscripts then apply to a 1x1 value. The copy goes to ansScratch because
        // extractInto already uses scratch as its destination.
        const Matrix* answer =
            index >= 0 && index < in.host->blockCount() ? in.host->blockAnswer(index) : nullptr;
        if (ErrorCode error = assignCopy(in.ansScratch, answer)) return error;
        source = &in.ansScratch;
    } else {
        source = variableForRead(in, token.operand.number);
        if (!source) return err::InvalidParameter;
    }
    // Unlike extractRange, no source value lies on the stack, so the result replaces the first
    // index: top = 7 with n = 2 becomes 5.
    in.top = uint16_t(in.top - n);
    Selection s;
    if (ErrorCode error = selectionAt(in, in.top, n, s)) return error;
    return extractInto(in, *source, s, in.top);
}

}  // namespace handlers
