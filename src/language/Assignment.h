// Reading a variable (token 0x0200) and assignment (token 0x0505), whole or
// into a part of the variable. The operand is the variable index.
//   readVariable: pushes a copy (an empty variable first becomes 0); 14 for
//     an index that names no record (8192, or a local with no call running).
//   assign: stack = index arguments, the value, then their count n.
//     n = 1 replaces the whole variable; otherwise the index arguments select
//     rows/columns (n = 3) or elements in row-major order, and the variable
//     keeps its shape. The value stays on the stack as the result.
//     14 bad target (8192 or ANS), indexes past the end, reversed, or a text
//        of another length; 51 a string into a numeric variable, a number
//        into a string variable, or a value of the wrong shape; 11 too few
//        values.
#pragma once
#include "language/ErrorCode.h"
#include "language/Interpreter.h"
#include "language/Token.h"
#include "values/Matrix.h"

namespace handlers {
ErrorCode readVariable(Interpreter&, const Token&, bool);
ErrorCode assign(Interpreter&, const Token&, bool);
}  // namespace handlers

namespace eval {
// The record of variable index v for reading (an empty record becomes 0), or
// null when v names none (8192, ANS's -100, a local with no call running).
Matrix* variableForRead(Interpreter& in, double operand);
}  // namespace eval
