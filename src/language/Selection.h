// Which parts of a value an index picks, as indexing reads them and
// assignment writes them: rows and columns, a run of elements counted over
// the whole value in row-major order (row 1 alone), or characters of a text.
// Indexes count from 1 and are inclusive. The helpers every subscript runs
// through are inline: each read and write of an element pays for them.
#pragma once
#include "language/ErrorCode.h"
#include "language/EvalStack.h"
#include "language/Interpreter.h"
#include "values/Matrix.h"

namespace eval {

struct Selection {
    int firstRow = 1, lastRow = 1, firstCol = 1, lastCol = 1;

    // Row 1 alone: the columns count all elements in row-major order.
    bool linear() const { return firstRow == 1 && lastRow == 1; }
    bool reversed() const { return firstCol > lastCol || firstRow > lastRow; }
};

// The range an index value stands for: a number a gives a..a, a value with
// two columns [a, b] gives a..b (truncated). 14 for a string or empty value.
inline ErrorCode indexBounds(const Matrix& index, int& first, int& last) {
    if (!isNumeric(index)) return err::InvalidParameter;
    first = truncToInt(index.re[0]);
    last = index.cols == 2 && index.capacity >= 2 ? truncToInt(index.re[1]) : first;
    return err::None;
}

// The selection of the index values in slots first..first+count-1: two
// values give rows and columns, one value (or any other count) row 1 and the
// columns. 14 as indexBounds.
inline ErrorCode selectionAt(const Interpreter& in, int first, int count, Selection& s) {
    if (count == 2) {
        if (ErrorCode error = indexBounds(in.stack[first], s.firstRow, s.lastRow)) return error;
        return indexBounds(in.stack[first + 1], s.firstCol, s.lastCol);
    }
    s.firstRow = s.lastRow = 1;
    return indexBounds(in.stack[first], s.firstCol, s.lastCol);
}

// Fits s to a text of `length` characters; a first column below 1 takes the
// whole text. 14 unless it selects row 1 alone, and for a last column past
// the end or before the first.
ErrorCode fitToText(Selection& s, int length);

// Fits s to a rows x cols matrix; a first row (column) below 1 takes every
// row (column). 14 for an index past the end (for a linear selection, past
// the last element). Reversed indexes are left for the caller to refuse.
inline ErrorCode fitToMatrix(Selection& s, long rows, long cols) {
    if (s.firstRow < 1) {
        s.firstRow = 1;
        s.lastRow = int(rows);
    }
    if (s.firstCol < 1) {
        s.firstCol = 1;
        s.lastCol = int(cols);
    }
    if (s.linear() ? s.lastCol > rows * cols : s.lastCol > cols || s.lastRow > rows)
        return err::InvalidParameter;
    return err::None;
}

// Calls visit(cell, k) for each element a fitted selection holds of a matrix
// with `cols` columns, in row-major order: the element's cell in the matrix
// and its place in the selection, from 0.
template <class Visit>
void forEachCell(const Selection& s, long cols, Visit visit) {
    long k = 0;
    for (long row = s.firstRow - 1; row < s.lastRow; ++row)
        for (long col = s.firstCol - 1; col < s.lastCol; ++col, ++k) visit(row * cols + col, k);
}

}  // namespace eval
