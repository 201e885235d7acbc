// Reading parts of a value: index ranges, extraction with "[ ]" after a
// value, subscripted reads of variables and of the previous answer. The
// handlers are token handlers (TokenTable.h): each works on the
// Interpreter's stack and returns 0 or
//   6  an index range with no or more than two indexes
//   11 fewer values on the stack than the token needs
//   14 invalid parameter value (bad indexes, a string where a number is
//      needed)
//   62 a selection over 65535 columns
#pragma once
#include "language/ErrorCode.h"
#include "language/Interpreter.h"
#include "language/Token.h"
#include "values/Matrix.h"

// The selection rows r1..r2, columns c1..c2 of source (indexes from 1) into
// destination. String source: r1 = r2 = 1, c1 below 1 the whole text; 14 for
// c2 past the end or c1 > c2. Numeric source: r1 below 1 all rows, c1 below 1
// all columns; r1 = r2 = 1 is a linear selection counting all elements in
// row-major order; 14 for indexes past the end or reversed; 62 when the
// selection has more than 65535 columns. destination must not be source.
ErrorCode extract(const Matrix& source, int r1, int r2, int c1, int c2, Matrix& destination);

namespace handlers {
ErrorCode indexRange(Interpreter&, const Token&, bool);
ErrorCode extractRange(Interpreter&, const Token&, bool);
ErrorCode subscriptRead(Interpreter&, const Token&, bool);
}  // namespace handlers
