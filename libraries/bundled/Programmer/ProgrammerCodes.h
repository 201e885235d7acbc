// The names and error codes of the Programmer Library: bitwise operations
// on unsigned 32-bit values, read as the hexadecimal format shows numbers
// (the fraction dropped; the value must lie in 0..4294967295).
#pragma once
#include <cstdint>

namespace programmer {

enum Code : uint16_t {
    And = 0x0125,
    Or = 0x0225,
    Xor = 0x0325,
    Not = 0x0415,
    Shl = 0x0525,
    Shr = 0x0625,
    Bin = 0x0715,
    Oct = 0x0815,
};

enum Error : uint16_t {
    NeedsNumber = 100,
    NotUnsigned32 = 101,
    NegativeShift = 102,
    NeedsReal = 103,
    NeedsOneValue = 104,
};

}  // namespace programmer
