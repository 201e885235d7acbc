// Building matrices from stack values: mat(e1..ek, p, q), matrix literals
// {..|..}, ranges a:b and the whole-range mark. Token handlers
// (TokenTable.h): each works on the Interpreter's stack and returns 0 or
//   4  a matrix literal of no rows
//   11 fewer values on the stack than the token needs
//   13 mat reaching past the stack limit
//   14 invalid parameter value (counts below 1, a string where a number is
//      needed)
//   62 a matrix over 640000 elements (or over 65535 rows or columns)
#pragma once
#include "language/ErrorCode.h"
#include "language/Interpreter.h"
#include "language/Token.h"

namespace handlers {
ErrorCode mat(Interpreter&, const Token&, bool);
ErrorCode matrixLiteral(Interpreter&, const Token&, bool);
ErrorCode range(Interpreter&, const Token&, bool);
ErrorCode wholeRange(Interpreter&, const Token&, bool);
}  // namespace handlers
