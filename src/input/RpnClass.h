// How the RPN builder classifies what it combines: the operator text a key
// hands it, and the outermost operation of a compiled text.
#pragma once
#include <string_view>

#include "language/Interpreter.h"
#include "language/Token.h"

namespace rpnclass {
constexpr int Separator = -1;   // "," and "|"
constexpr int Literal = -2;     // a text opening a string or index literal
constexpr int Assignment = -3;  // "="
constexpr int PrefixLetter = -4;  // "V:" and the like
constexpr int ChangeSign = -5;  // line feed: change the sign of T
constexpr int Insert = 0;       // typed into the entry as it is
constexpr int Postfix = 4;
constexpr int Function = 5;
constexpr int NameWithParen = 9;
constexpr int Braces = 11;
constexpr int Tightest = 50;    // an operand: binds tighter than any operator
}  // namespace rpnclass

// The class of operator text `op` (the table of rpnclass and, for other
// texts, the class nibble of the code lookupChar or lookupName gives, which
// asks the Libraries too). `argCount` receives the arguments of a function
// (class 5): its code's count, or for a function block 2 when it takes two
// parameters and 1 otherwise. An empty text is class 0.
int operatorClass(Interpreter& in, std::u16string_view op, int& argCount);

// The class of the outermost operation of a compiled token array: its last
// token's, looking at most 100 tokens far. Null, empty, an operand last or
// no end within 100 tokens give rpnclass::Tightest.
int topLevelClass(const Token* tokens);
