// The answer tokens: ANS, ANS(n) and the answer-as-text token of Library
// text commands. Token handlers (TokenTable.h): each works on the
// Interpreter's stack and returns 0, 11 for too few values or 14 for an
// n that is not a number, is below 1 (ANS(0)) or reaches before the first
// block.
#pragma once
#include "language/ErrorCode.h"
#include "language/Interpreter.h"
#include "language/Token.h"

namespace handlers {
ErrorCode answer(Interpreter&, const Token&, bool);
ErrorCode answerBack(Interpreter&, const Token&, bool);
ErrorCode answerText(Interpreter&, const Token&, bool);
}  // namespace handlers
