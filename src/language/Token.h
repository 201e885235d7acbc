// A compiled element of a line, and the layout of its code word.
//   bits 0-3 class, 4-7 argument count, 8-15 code number (bit 15: function
//   block, bits 8-14 its slot), 16-19 Library number.
#pragma once
#include <cstdint>

using TokenCode = uint32_t;

struct Token {
    TokenCode code;     // 0 ends a token array
    uint32_t reserved;  // always 0
    union {
        double number;    // literals, variable indexes, jump targets, ANS(n)
        char16_t* text;   // 0x0700 (owned) and 0x0DF5 (shared, never released)
    } operand;
};
static_assert(sizeof(Token) == 16, "Token is a 16-byte record");

namespace tc {
constexpr unsigned tokenClass(TokenCode c) { return c & 0xFu; }
constexpr unsigned argCount(TokenCode c) { return (c >> 4) & 0xFu; }
constexpr unsigned libraryNumber(TokenCode c) { return (c >> 16) & 0xFu; }
constexpr bool isFunctionBlock(TokenCode c) { return libraryNumber(c) == 0 && (c & 0x8000u); }
constexpr unsigned functionSlot(TokenCode c) { return (c >> 8) & 0x7Fu; }

// Classes.
constexpr unsigned Operand = 0, Additive = 1, Multiplicative = 2, Higher = 3,
                   Postfix = 4, Function = 5, Paren = 6, ElementWiseClass = 9;
// Argument-count nibble values with a meaning of their own.
constexpr unsigned AnyCount = 15;  // the tokenizer appends the count

// The program's own codes.
constexpr TokenCode End = 0x0000;
constexpr TokenCode Number = 0x0100;
constexpr TokenCode Add = 0x0101;
constexpr TokenCode Multiply = 0x0102;
constexpr TokenCode OpenParen = 0x0106;
constexpr TokenCode For = 0x0145;
constexpr TokenCode IndexRange = 0x01F5;
constexpr TokenCode Variable = 0x0200;
constexpr TokenCode Subtract = 0x0201;
constexpr TokenCode Divide = 0x0202;
constexpr TokenCode Mat = 0x0205;
constexpr TokenCode CloseParen = 0x0206;
constexpr TokenCode Round = 0x0225;
constexpr TokenCode ImaginaryUnit = 0x0300;
constexpr TokenCode Negate = 0x0302;
constexpr TokenCode NegateHigh = 0x0305;
constexpr TokenCode Inv = 0x0315;
constexpr TokenCode MatrixLiteral = 0x03F5;
constexpr TokenCode Separator = 0x0400;
constexpr TokenCode Extract = 0x0402;
constexpr TokenCode Det = 0x0415;
constexpr TokenCode RowBar = 0x0500;
constexpr TokenCode Assign = 0x0505;
constexpr TokenCode Transpose = 0x0515;
constexpr TokenCode MatrixEnd = 0x0600;
constexpr TokenCode Eval = 0x0615;
constexpr TokenCode String = 0x0700;
constexpr TokenCode Re = 0x0715;
constexpr TokenCode Im = 0x0815;
constexpr TokenCode Ignored = 0x0900;
constexpr TokenCode Identity = 0x0915;
constexpr TokenCode ElementWise = 0x0999;
constexpr TokenCode Ans = 0x0A00;
constexpr TokenCode Rref = 0x0A15;
constexpr TokenCode Zero = 0x0A25;
constexpr TokenCode WholeRange = 0x0B00;
constexpr TokenCode Return = 0x0B15;
constexpr TokenCode SubscriptRead = 0x0BF5;
constexpr TokenCode AnswerText = 0x0C00;
constexpr TokenCode While = 0x0C15;
constexpr TokenCode Else = 0x0D00;
constexpr TokenCode If = 0x0D15;
constexpr TokenCode WorkspaceCall = 0x0DF5;
constexpr TokenCode EndStatement = 0x0E00;
constexpr TokenCode Local = 0x0E15;
constexpr TokenCode Range = 0x0F00;
constexpr TokenCode AnsBack = 0x0F15;
constexpr TokenCode Save = 0x1015;
constexpr TokenCode Load = 0x10F5;
constexpr TokenCode Func = 0x1115;
constexpr TokenCode Global = 0x1215;
constexpr TokenCode ContIfGraphing = 0x13F5;
constexpr TokenCode FunctionBlock = 0x8000;        // + 256*slot, no parameters
constexpr TokenCode FunctionBlockCall = 0x8005;    // + 256*slot, with parameters

// The operand value of 0x0BF5 that stands for the previous answer.
constexpr double PreviousAnswer = -100.0;
// The tokenizer's range mark: ':' between two values.
constexpr char16_t RangeMark = 2;
}  // namespace tc
