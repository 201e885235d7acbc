// The built-in functions of one and two values: det inv T rref re im I eval
// zero round. Token handlers (TokenTable.h): each works on the
// Interpreter's stack (slot t = the slot at `top` when the token starts)
// and returns 0 or
//   9  eval of something that is not a string
//   11 fewer values on the stack than the token needs
//   14 invalid parameter value (counts below 1, a string where a number is
//      needed)
//   62 a matrix over 640000 elements (or over 65535 rows or columns)
//   and the codes of the matrix library and of the tokenizer (eval).
#pragma once
#include "language/ErrorCode.h"
#include "language/Interpreter.h"
#include "language/Token.h"

namespace handlers {
// Functions of one value (slot t is replaced).
ErrorCode det(Interpreter&, const Token&, bool);
ErrorCode inv(Interpreter&, const Token&, bool);
ErrorCode transpose(Interpreter&, const Token&, bool);
ErrorCode rref(Interpreter&, const Token&, bool);
ErrorCode realPart(Interpreter&, const Token&, bool);
ErrorCode imagPart(Interpreter&, const Token&, bool);
ErrorCode identity(Interpreter&, const Token&, bool);
ErrorCode evalText(Interpreter&, const Token&, bool degrees);

// Functions of two values.
ErrorCode zero(Interpreter&, const Token&, bool);
ErrorCode round(Interpreter&, const Token&, bool);
}  // namespace handlers
