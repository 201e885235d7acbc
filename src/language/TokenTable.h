// The program's own token codes as data: what makes each one, its class and
// argument count, what its operand holds, and a short description. The name
// lookup, the character lookup and the token dump read these tables.
#pragma once
#include <span>

#include "language/Token.h"

// What a token's operand carries (for dumps and tools).
enum class OperandKind {
    None,           // always 0
    Number,         // a literal value or an argument count
    VariableIndex,  // a variable index (-100: the previous answer)
    BlockIndex,     // the block to continue at, filled in when blocks are linked
    AnswerNumber,   // n of ANS(n)
    OwnedText,      // a string the token array owns
    SharedName,     // a workspace name shared by every copy, never released
};

struct TokenInfo {
    TokenCode code;
    const char16_t* keyword;  // the name that gives this code, or null
    unsigned tokenClass;      // equals tc::tokenClass(code)
    unsigned argCount;        // equals tc::argCount(code)
    OperandKind operand;
    const char* description;
};

// Every code the program knows (function blocks not included: they are
// 0x8000/0x8005 + 256*slot).
std::span<const TokenInfo> tokenTable();

// The entry of a program code, or null (Library codes, function blocks, 0).
const TokenInfo* findTokenInfo(TokenCode code);

// The fixed character table of lookupChar.
struct CharCode {
    char16_t ch;
    TokenCode code;
};
std::span<const CharCode> charTable();
