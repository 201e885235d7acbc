// ErrorCode: 0 success; low byte the message number (below 100 the program's
// own table, 100-255 a Library's), high byte the Library number.
#pragma once
#include <cstdint>

#include "values/Matrix.h"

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
constexpr ErrorCode LibraryDivideByZero = 10;  // "Divide by zero", for Libraries; the program returns 52
constexpr ErrorCode NotEnoughParameters = 11;
constexpr ErrorCode InvalidFunctionReference = 12;
constexpr ErrorCode StackOverflow = 13;
constexpr ErrorCode InvalidParameter = 14;
constexpr ErrorCode MissingStatement = 15;
constexpr ErrorCode Overflow = 16;
// The matrix library's codes, as it returns them.
constexpr ErrorCode IncompatibleMatrices = MATRIX_INCOMPATIBLE;
constexpr ErrorCode MatrixDivisionByZero = MATRIX_DIVISION_BY_ZERO;  // "Division by zero"
constexpr ErrorCode Singular = MATRIX_SINGULAR;
constexpr ErrorCode LuFailed = MATRIX_LU_FAILED;
constexpr ErrorCode UnsupportedType = MATRIX_UNSUPPORTED_TYPE;
constexpr ErrorCode OutOfBounds = MATRIX_OUT_OF_BOUNDS;
constexpr ErrorCode CantLoadScript = 57;
constexpr ErrorCode CantImport = 58;
constexpr ErrorCode CantOpenFile = 59;
constexpr ErrorCode MatrixTooBig = 62;
constexpr ErrorCode Comment = 63;
constexpr ErrorCode CantSave = 64;

constexpr unsigned messageNumber(ErrorCode c) { return c & 0xFFu; }
constexpr unsigned libraryOf(ErrorCode c) { return (c >> 8) & 0xFFu; }
}  // namespace err
