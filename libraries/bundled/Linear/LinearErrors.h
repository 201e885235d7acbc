// The Linear Library's own error codes and their messages (its string table
// holds them at their codes).
#pragma once
#include <cstdint>

#include "WideText.h"

namespace linear {

enum Error : uint16_t {
    NeedsNumber = 100,
    NotSquare = 101,
    NotPositiveDefinite = 102,
    NotHermitian = 103,
    NoConvergence = 104,
    RowsDiffer = 105,
    BadNormType = 106,
    NeedsVector = 107,
    NotFinite = 108,
    ConstantPolynomial = 109,
    NoNullSpace = 110,
    TooLarge = 111,
    WrongArgumentCount = 112,
};

// The program's own codes the Library reports.
constexpr uint16_t Singular = 53;    // "Matrix singular or near sing."
constexpr uint16_t OutOfBounds = 56; // "Value out of bounds"

inline constexpr bundled::StringEntry ErrorMessages[] = {
    {NeedsNumber, u"Needs a numeric value"},
    {NotSquare, u"Needs a square matrix"},
    {NotPositiveDefinite, u"Matrix is not positive definite"},
    {NotHermitian, u"Needs a Hermitian matrix"},
    {NoConvergence, u"Did not converge"},
    {RowsDiffer, u"Right side needs as many rows as A"},
    {BadNormType, u"Norm type is 1, 2, \"fro\" or \"inf\""},
    {NeedsVector, u"Needs a row or column of coefficients"},
    {NotFinite, u"Needs finite values"},
    {ConstantPolynomial, u"Polynomial has no roots (degree 0)"},
    {NoNullSpace, u"No null space: columns independent"},
    {TooLarge, u"Result too large"},
    {WrongArgumentCount, u"norm takes 1 or 2 arguments"},
};

}  // namespace linear
