// Run-time actions of the script statements. A statement only records where
// the script runner continues (in.nextBlock, -1 to stop); its jump target is
// the token's operand, filled in when the blocks are linked. RETURN and
// CONTIFGRAPHING hand a value to in.returnHolder (when a call designated one).
// Codes: 4 a new FOR variable name over 10 characters, 11 too few values,
// 14 invalid parameter value (a FOR step of 0, a non-string name or
// declaration, a condition that is not a number).
#pragma once
#include <cstdint>

#include "language/ErrorCode.h"
#include "language/EvalStack.h"
#include "language/Interpreter.h"
#include "language/Token.h"

namespace handlers {
ErrorCode ifStatement(Interpreter&, const Token&, bool);
ErrorCode elseStatement(Interpreter&, const Token&, bool);
ErrorCode whileStatement(Interpreter&, const Token&, bool);
ErrorCode endStatement(Interpreter&, const Token&, bool);
ErrorCode forStatement(Interpreter&, const Token&, bool);
ErrorCode returnStatement(Interpreter&, const Token&, bool);
ErrorCode contIfGraphing(Interpreter&, const Token&, bool);
ErrorCode declaration(Interpreter&, const Token&, bool);  // LOCAL and GLOBAL
ErrorCode funcStatement(Interpreter&, const Token&, bool);

// What FOR(name,a,b,c) does once a, b and c are read as numbers: the loop
// variable named by the text nameValue (made as a global when new) becomes a
// on the first pass (loopFlag clear) or steps by b, and the run continues
// after the END once it has passed c. `variable` receives the loop
// variable's record, the statement's value. 4 or 14 as above, also for a
// loop variable the body made a text.
ErrorCode forStep(Interpreter& in, const Token& token, const Matrix& nameValue, double a, double b, double c,
                  Matrix*& variable);

// Where a statement sends the run: its operand, truncated and clamped to the
// block index range.
inline int16_t jumpTarget(const Token& token) {
    const int target = eval::truncToInt(token.operand.number);
    return int16_t(target < INT16_MIN ? INT16_MIN : target > INT16_MAX ? INT16_MAX : target);
}

}  // namespace handlers
