// ErrorCode: 0 success; low byte the message number (below 100 the program's
// own table, 100-255 a Library's), high byte the Library number.
#pragma once
#include <cstdint>

using ErrorCode = uint16_t;

namespace err {
constexpr ErrorCode None = 0;
constexpr ErrorCode UnrecognizedSymbol = 1;
constexpr ErrorCode MissingQuote = 2;
constexpr ErrorCode InvalidEquationNumber = 3;
constexpr ErrorCode Syntax = 4;
constexpr ErrorCode MissingParenthesis = 5;
constexpr ErrorCode WrongParameterCount = 6;
constexpr ErrorCode TooLong = 7;
constexpr ErrorCode RequiresString = 8;
constexpr ErrorCode IncompatibleTypes = 9;
constexpr ErrorCode DivideByZero = 10;
constexpr ErrorCode NotEnoughParameters = 11;
constexpr ErrorCode InvalidFunctionReference = 12;
constexpr ErrorCode StackOverflow = 13;
constexpr ErrorCode InvalidParameter = 14;
constexpr ErrorCode MissingStatement = 15;
constexpr ErrorCode Overflow = 16;
constexpr ErrorCode IncompatibleMatrices = 51;
constexpr ErrorCode DivisionByZero = 52;
constexpr ErrorCode Singular = 53;
constexpr ErrorCode LuFailed = 54;
constexpr ErrorCode UnsupportedType = 55;
constexpr ErrorCode OutOfBounds = 56;
constexpr ErrorCode CantLoadScript = 57;
constexpr ErrorCode CantImport = 58;
constexpr ErrorCode CantOpenFile = 59;
constexpr ErrorCode MatrixTooBig = 62;
constexpr ErrorCode Comment = 63;
constexpr ErrorCode CantSave = 64;

constexpr unsigned messageNumber(ErrorCode c) { return c & 0xFFu; }
constexpr unsigned libraryOf(ErrorCode c) { return (c >> 8) & 0xFFu; }
}  // namespace err
