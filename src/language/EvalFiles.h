// save("name") and load("name"[, "variable"]): the variables to and from a
// workspace file of the script directory, through the host. Token handlers
// (TokenTable.h): each works on the Interpreter's stack and returns 0, 8
// without a string name, 11 for too few values, or the host's codes (save
// 64, load 59).
#pragma once
#include "language/ErrorCode.h"
#include "language/Interpreter.h"
#include "language/Token.h"

namespace handlers {
ErrorCode save(Interpreter&, const Token&, bool);
ErrorCode load(Interpreter&, const Token&, bool);
}  // namespace handlers
