// The names, operators and error codes of the Scientific Library.
//
// Codes: bits 0-3 class, 4-7 argument count, 8-15 the code's number.
// Functions are class 5 with their argument count so the program checks the
// "(" and the number of arguments; pi is an operand (class 0); ^ a higher
// two-operand operator (class 3, grouped from the left); ! a postfix operator
// (class 4); < and > compare like + and - bind (class 1).
#pragma once
#include <cstdint>

namespace scientific {

enum Code : uint16_t {
    Sin = 0x0115, Cos = 0x0215, Tan = 0x0315, Asin = 0x0415, Acos = 0x0515, Atan = 0x0615,
    Sinh = 0x0715, Cosh = 0x0815, Tanh = 0x0915, Asinh = 0x0A15, Acosh = 0x0B15, Atanh = 0x0C15,
    Exp = 0x0D15, Ln = 0x0E15, Log = 0x0F15, Sqrt = 0x1015, Abs = 0x1115, Arg = 0x1215,
    Conj = 0x1315, Floor = 0x1415, Ceil = 0x1515, Int = 0x1615, Frac = 0x1715,
    Mod = 0x1825, Eq = 0x1925, Ne = 0x1A25, Lt = 0x1B25, Le = 0x1C25, Gt = 0x1D25, Ge = 0x1E25,
    Min = 0x1F25, Max = 0x2025,
    Pi = 0x2100,
    Power = 0x2203,
    Factorial = 0x2304,
    Less = 0x2401,
    Greater = 0x2501,
};

// Error codes of our own (messages in the string table).
enum Error : uint16_t {
    NeedsNumber = 100,
    LogOfZero = 101,
    InfiniteAngle = 102,
    InfiniteValue = 103,
    NegativeFactorial = 104,
    TooLarge = 105,
    ModuloByZero = 106,
    ZeroNegativePower = 107,
    NeedsReal = 108,
    NonSquarePower = 109,
    NonIntegerMatrixPower = 110,
};

}  // namespace scientific
