// The program's own token codes as data, one row per operation: what makes
// it, its class and argument count, what its operand holds, the handler the
// evaluator runs and a short description. The name lookup, the character
// lookup, the token dump and the evaluator's dispatch read these tables.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "language/ErrorCode.h"
#include "language/Token.h"

struct Interpreter;

// What every built-in token handler looks like: the token's operand is read
// from `token`, the values from in.stack/in.top.
using TokenHandler = ErrorCode (*)(Interpreter& in, const Token& token, bool degrees);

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
    TokenHandler handler;  // null for the marks the ordering pass consumes
    const char* description;
};

// Every code of the table is below this.
constexpr TokenCode TokenTableCodes = 0x1400;

namespace token_table {
extern const TokenInfo rows[];
extern const std::array<uint8_t, TokenTableCodes> rowOfCode;  // row + 1, 0: none
}  // namespace token_table

// Every code the program knows (function blocks not included: they are
// 0x8000/0x8005 + 256*slot).
std::span<const TokenInfo> tokenTable();

// The entry of a program code, or null (Library codes, function blocks, 0),
// in constant time: the evaluator dispatches through it.
inline const TokenInfo* findTokenInfo(TokenCode code) {
    if (code >= TokenTableCodes) return nullptr;
    const uint8_t row = token_table::rowOfCode[code];
    return row ? &token_table::rows[row - 1] : nullptr;
}

// The fixed character table of lookupChar.
struct CharCode {
    char16_t ch;
    TokenCode code;
};
std::span<const CharCode> charTable();
