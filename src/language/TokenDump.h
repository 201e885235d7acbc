// A compact one-line text of a token array, for debugging and tests:
// codes in hexadecimal, the operand in parentheses where it matters:
//   100(2)      number literal (also argument counts): whole numbers in
//               digits, others in the shortest text that reads back the same
//   200(#2)     variable reference by index (also 505, BF5; C00 its n)
//   700("ab")   string literal
//   DF5(Name)   workspace call
// Tokens are separated by one blank; null or an empty array give "".
#pragma once
#include <string>

#include "language/Token.h"

std::string dumpTokens(const Token* tokens);
