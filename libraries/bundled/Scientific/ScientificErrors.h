// The Scientific Library's own error codes, their messages (its string
// table holds them at their codes) and the element outcomes that carry them.
#pragma once
#include <cstdint>

#include "Elements.h"
#include "WideText.h"

namespace scientific {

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

inline constexpr bundled::StringEntry ErrorMessages[] = {
    {NeedsNumber, u"Needs a numeric value"},
    {LogOfZero, u"Logarithm of zero"},
    {InfiniteAngle, u"Infinite at this angle"},
    {InfiniteValue, u"Infinite at this value"},
    {NegativeFactorial, u"Factorial of a negative integer"},
    {TooLarge, u"Result too large"},
    {ModuloByZero, u"Modulo by zero"},
    {ZeroNegativePower, u"Zero to a negative power"},
    {NeedsReal, u"Needs a real value"},
    {NonSquarePower, u"Power of a non-square matrix"},
    {NonIntegerMatrixPower, u"Matrix power must be an integer"},
};

// The program's own "Wrong # of parameters".
constexpr uint16_t WrongParameterCount = 6;

using bundled::Complex;
using bundled::Outcome;

// A finite value (TooLarge otherwise), a real one, an error.
inline Outcome ok(Complex z) { return bundled::finite(z, TooLarge); }
inline Outcome real(double x) { return ok(Complex(x, 0.0)); }
inline Outcome fail(uint16_t error) { return {Complex(), error}; }

}  // namespace scientific
