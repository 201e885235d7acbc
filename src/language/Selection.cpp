#include "language/Selection.h"

#include "language/EvalStack.h"

namespace eval {

ErrorCode indexBounds(const Matrix& index, int& first, int& last) {
    if (!isNumeric(index)) return err::InvalidParameter;
    first = truncToInt(index.re[0]);
    last = index.cols == 2 && index.capacity >= 2 ? truncToInt(index.re[1]) : first;
    return err::None;
}

ErrorCode selectionAt(const Interpreter& in, int first, int count, Selection& s) {
    if (count == 2) {
        if (ErrorCode error = indexBounds(in.stack[first], s.firstRow, s.lastRow)) return error;
        return indexBounds(in.stack[first + 1], s.firstCol, s.lastCol);
    }
    s.firstRow = s.lastRow = 1;
    return indexBounds(in.stack[first], s.firstCol, s.lastCol);
}

ErrorCode fitToText(Selection& s, int length) {
    if (s.firstRow != 1 || s.lastRow != 1) return err::InvalidParameter;
    if (s.firstCol < 1) {
        s.firstCol = 1;
        s.lastCol = length;
    } else if (s.lastCol > length || s.firstCol > s.lastCol) {
        return err::InvalidParameter;
    }
    return err::None;
}

ErrorCode fitToMatrix(Selection& s, long rows, long cols) {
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

}  // namespace eval
