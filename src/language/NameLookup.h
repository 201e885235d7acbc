// Classifying what the user typed: a single character or a name to a
// TokenCode. Used by the tokenizer, the block editor and the RPN builder.
#pragma once
#include "language/Interpreter.h"
#include "language/Token.h"

// The code of an operator character: the program's own table first, then
// each Library in loading order (host->libraryChar). 0 when nobody claims it.
TokenCode lookupChar(Interpreter& in, char16_t ch);

// The code of a name (zero-terminated, compared exactly with case): keywords,
// then function blocks, then Libraries, then a workspace file in the script
// directory (upper-case first letter, fewer than 20 characters). 0 when none.
// A null name gives 0.
TokenCode lookupName(Interpreter& in, const char16_t* name);
