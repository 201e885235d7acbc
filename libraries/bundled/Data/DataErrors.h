// The Data Library's own error codes and their messages (its string table
// holds them at their codes).
#pragma once
#include <cstdint>

#include "WideText.h"

namespace data {

enum Error : uint16_t {
    NeedsNumber = 100,
    NeedsVector = 101,
    LengthsDiffer = 102,
    EmptyData = 103,
    NeedsReal = 104,
    NeedsTwoValues = 105,
    EqualXs = 106,
    BadMarker = 107,
    NeedsText = 108,
    WrongArgumentCount = 109,
    TooLarge = 110,
    NeedsScalar = 111,
};

// The program's own codes the Library reports.
constexpr uint16_t OutOfBounds = 56;  // "Value out of bounds"

inline constexpr bundled::StringEntry ErrorMessages[] = {
    {NeedsNumber, u"Needs a numeric value"},
    {NeedsVector, u"Needs a row or column of values"},
    {LengthsDiffer, u"x and y differ in length"},
    {EmptyData, u"No values: the data is empty"},
    {NeedsReal, u"Needs real values"},
    {NeedsTwoValues, u"Needs at least 2 values"},
    {EqualXs, u"Needs x values that differ"},
    {BadMarker, u"Marker is 1, 2, 3 or 4"},
    {NeedsText, u"Needs a text in quotes"},
    {WrongArgumentCount, u"Wrong number of arguments"},
    {TooLarge, u"Result too large"},
    {NeedsScalar, u"Needs a single number"},
};

}  // namespace data
