// Calls out of an evaluation: function blocks, workspace files and Library
// operations. Each runs a nested evaluation above the caller's values.
#pragma once
#include "language/ErrorCode.h"
#include "language/Interpreter.h"
#include "language/Token.h"

namespace eval {
// A code with bit 15: function block of slot bits 8-14, class 0 (no
// parameters) or 5 (parameters into the global x, y, z, restored afterwards).
// 12 "Invalid function reference" when the slot holds no block any more.
ErrorCode callFunctionBlock(Interpreter& in, TokenCode code, bool degrees);

// Token 0x0DF5: the count on top, at most 6 arguments below it (6 otherwise);
// the host runs the workspace and slot top receives its value.
ErrorCode callWorkspace(Interpreter& in, const Token& token, bool graphMode);

// Library n's doOperation; its answer c becomes ((n<<8)|c).
ErrorCode callLibrary(Interpreter& in, TokenCode code, bool degrees);
}  // namespace eval
