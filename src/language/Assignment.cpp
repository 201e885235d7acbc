#include "language/Assignment.h"

#include <cstring>

#include "language/EvalStack.h"
#include "language/Selection.h"
#include "language/Variables.h"

namespace eval {

Matrix* variableForRead(Interpreter& in, double operand) {
    // The operand is an index the tokenizer wrote; anything that is not one
    // of the two tables' indexes (8192, ANS's -100) names no record.
    if (!(operand >= 0.0 && operand < double(var::NotFound))) return nullptr;
    return readableVariable(in, int(operand));
}

}  // namespace eval

namespace handlers {

using namespace eval;

ErrorCode readVariable(Interpreter& in, const Token& token, bool) {
    Matrix* value = variableForRead(in, token.operand.number);
    if (!value) return err::InvalidParameter;
    return pushCopy(in, value);
}

namespace {

// Characters M..E of the text r (1-based, same length as the value) become
// the value's characters.
ErrorCode assignText(Matrix& r, const Matrix& value, Selection s) {
    if (!isString(r)) return err::IncompatibleMatrices;
    if (ErrorCode error = fitToText(s, int(textLength(r)))) return error;
    const int valueLength = int(textLength(value));
    if (s.lastCol - s.firstCol + 1 != valueLength) return err::InvalidParameter;
    if (s.reversed()) return err::InvalidParameter;
    std::memcpy(textOf(r) + (s.firstCol - 1), textOf(value), size_t(valueLength) * sizeof(char16_t));
    return err::None;
}

// The elements of the selection, row by row, take the value's elements in
// order; r keeps its shape.
ErrorCode assignElements(Matrix& r, const Matrix& value, Selection s) {
    // A string variable has no rows and columns to select from.
    if (!isNumeric(r)) return err::IncompatibleMatrices;
    const long rows = r.rows, cols = r.cols;
    if (ErrorCode error = fitToMatrix(s, rows, cols)) return error;
    const long valueCount = long(elementCount(value));
    if (s.linear() ? valueCount != long(s.lastCol) - s.firstCol + 1
                   : long(value.rows) != long(s.lastRow) - s.firstRow + 1 ||
                         long(value.cols) != long(s.lastCol) - s.firstCol + 1)
        return err::IncompatibleMatrices;
    if (s.reversed()) return err::InvalidParameter;
    if (size_t(rows * cols) > r.capacity || size_t(valueCount) > value.capacity) return err::InvalidParameter;
    forEachCell(s, cols, [&](long cell, long from) {
        r.re[cell] = value.re[from];
        r.im[cell] = value.im[from];
    });
    return err::None;
}

}  // namespace

ErrorCode assign(Interpreter& in, const Token& token, bool) {
    // ANS (operand -100) is an answer, not a variable: it cannot be assigned.
    Matrix* r = variableForRead(in, token.operand.number);
    if (!r) return err::InvalidParameter;

    int n = 0;
    if (ErrorCode error = readCount(in, n)) return error;
    if (n < 1) return err::WrongParameterCount;
    in.top = uint16_t(in.top - n);
    const Matrix& value = in.stack[in.top + n - 1];

    if (n == 1) return assignCopy(*r, &value);  // slot top already holds the value

    Selection s;
    if (ErrorCode error = selectionAt(in, in.top, n - 1, s)) return error;

    ErrorCode error = value.type == MATRIX_STRING ? assignText(*r, value, s)
                      : isNumeric(value)          ? assignElements(*r, value, s)
                                                  : ErrorCode(err::InvalidParameter);
    if (error) return error;
    return assignCopy(topSlot(in), &value);
}

}  // namespace handlers
