// Compiling one line of text into a Token array in evaluation order.
#pragma once
#include <cstddef>

#include "language/ErrorCode.h"
#include "language/Interpreter.h"
#include "language/Token.h"

// Compiles `text` (zero-terminated; null counts as empty). On 0, *out is the
// new array owned by the caller (release with releaseTokens), or null for an
// empty line. On any other code *out is null and nothing is left allocated.
// Codes: 1 unknown symbol, bad number; 2 missing quote; 4 syntax; 5
// parenthesis; 6 argument count; 7 too long (over 200 characters or tokens,
// or brackets nested deeper than 40 levels); 56 no storage for the output;
// 63 comment line. A hexadecimal literal beyond 32 bits is error 1. A first
// assignment to a new name creates that global variable (even when a later
// step fails). Uses in.workBuffer and in.scratchTokens; not reentrant on the
// same Interpreter (a host answering a lookup must not compile).
ErrorCode tokenize(Interpreter& in, const char16_t* text, Token** out);

// Releases the owned text of every string literal and then the array. The
// names of workspace calls are shared and stay. Null is ignored.
void releaseTokens(Token* tokens);

// Tokens before the ending 0 token; 0 for null.
size_t tokenCount(const Token* tokens);
