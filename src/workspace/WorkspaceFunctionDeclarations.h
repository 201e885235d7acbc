// The declarations of a workspace function, collected while it loads: the
// statements LOCAL, FUNC and GLOBAL whose argument is a string literal (the
// token before the statement's is a 0x700 string).
//
// The string's names: the parts between commas when it holds a comma or the
// statement is FUNC; otherwise each of its characters is a one-letter name.
// Empty parts name nothing and are passed over.
//   LOCAL, FUNC  with a list of names: each name the lookup does not find, or
//                finds only as a global, becomes a local of the function (cut
//                to 10 characters). With a string of letters (LOCAL only):
//                each letter not yet declared by the function becomes a local.
//   FUNC         also maps its names, in order, to the function's parameters:
//                the local slot each name now looks up to goes into the first
//                paramMap entry still unmapped; at most six are mapped.
//   GLOBAL       each name the lookup does not find is made a global variable.
#pragma once
#include "language/Interpreter.h"
#include "language/Token.h"
#include "workspace/WorkspaceFunction.h"

// Handles the declarations among `tokens` (null: none) with the function as the
// active local table during the lookups; the active table is restored.
void collectDeclarations(Interpreter& in, WorkspaceFunction& function, const Token* tokens);
