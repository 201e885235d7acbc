// The Programmer Library: and, or, xor, not, shl, shr on unsigned 32-bit
// values, read as the hexadecimal format shows numbers (the fraction
// dropped; the value must lie in 0..4294967295), element by element on
// matrices; bin and oct give the binary and octal digits of one value as a
// string. Each function is claimed, dispatched, explained and put on a key
// by its row of the table below.
#include <cmath>
#include <string>

#include "Elements.h"
#include "LibraryTable.h"
#include "WideText.h"

namespace programmer {
namespace {

using bundled::Complex;
using bundled::Function;
using bundled::functionCode;
using bundled::Operands;
using bundled::Outcome;

enum Error : uint16_t {
    NeedsNumber = 100,
    NotUnsigned32 = 101,
    NegativeShift = 102,
    NeedsReal = 103,
    NeedsOneValue = 104,
};

const bundled::StringEntry ErrorMessages[] = {
    {NeedsNumber, u"Needs a numeric value"},
    {NotUnsigned32, u"Not an unsigned 32-bit value"},
    {NegativeShift, u"Shift count is negative"},
    {NeedsReal, u"Needs a real value"},
    {NeedsOneValue, u"Needs a single value"},
};

constexpr double MaxUnsigned = 4294967295.0;

Outcome fail(uint16_t error) { return {Complex(), error}; }
Outcome value(uint32_t x) { return {Complex(double(x), 0.0), 0}; }

// A value as the hexadecimal format reads it: the fraction dropped, in
// 0..2^32-1.
bool toUnsigned(Complex z, uint32_t& out, uint16_t& error) {
    const double t = std::trunc(z.real());
    error = 0;
    if (!bundled::isReal(z))
        error = NeedsReal;
    else if (!(t >= 0.0 && t <= MaxUnsigned))
        error = NotUnsigned32;
    else
        out = uint32_t(t);
    return error == 0;
}

Outcome fnNot(Complex z, bool) {
    uint32_t x = 0;
    uint16_t error = 0;
    if (!toUnsigned(z, x, error)) return fail(error);
    return value(uint32_t(~x));
}

template <uint32_t (*F)(uint32_t, uint32_t)>
Outcome bitwise(Complex a, Complex b) {
    uint32_t x = 0, y = 0;
    uint16_t error = 0;
    if (!toUnsigned(a, x, error) || !toUnsigned(b, y, error)) return fail(error);
    return value(F(x, y));
}

uint32_t bitAnd(uint32_t x, uint32_t y) { return x & y; }
uint32_t bitOr(uint32_t x, uint32_t y) { return x | y; }
uint32_t bitXor(uint32_t x, uint32_t y) { return x ^ y; }

// Bits shifted past either end are lost; a count of 32 or more leaves 0.
template <bool Left>
Outcome shift(Complex a, Complex b) {
    uint32_t x = 0;
    uint16_t error = 0;
    if (!toUnsigned(a, x, error)) return fail(error);
    if (!bundled::isReal(b)) return fail(NeedsReal);
    const double n = std::trunc(b.real());
    if (n < 0) return fail(NegativeShift);
    if (n >= 32) return value(0);
    const unsigned s = unsigned(n);
    return value(Left ? uint32_t(x << s) : uint32_t(x >> s));
}

template <unsigned Base>
uint16_t digits(const Operands& o) {
    if (!bundled::hasValues(o.top, 1)) return bundled::NotEnoughValues;
    Matrix& m = o.stack[*o.top];
    if (!bundled::isNumeric(m)) return NeedsNumber;
    if (!bundled::isScalar(m)) return NeedsOneValue;
    uint32_t x = 0;
    uint16_t error = 0;
    if (!toUnsigned(bundled::element(m, 0), x, error)) return error;
    std::u16string text;
    do {
        text.insert(text.begin(), char16_t(u'0' + x % Base));
        x /= Base;
    } while (x);
    return copyStrMatrix(&m, text.c_str());
}

template <Outcome (*F)(Complex, bool)>
constexpr bundled::Operation unary = bundled::unaryOperation<F, NeedsNumber>;
template <Outcome (*F)(Complex, Complex)>
constexpr bundled::Operation binary = bundled::binaryOperation<F, NeedsNumber>;

// Keys: level 2 the operations; level 3 the hexadecimal digits and prefix
// (below); level 4 the two halves of a value.
const Function Functions[] = {
    {u"and", 0, functionCode(0x01, 2), binary<bitwise<bitAnd>>, {2, '1'},
     u"and(a,b) bitwise AND of two unsigned 32-bit values"},
    {u"or", 0, functionCode(0x02, 2), binary<bitwise<bitOr>>, {2, '2'},
     u"or(a,b) bitwise OR of two unsigned 32-bit values"},
    {u"xor", 0, functionCode(0x03, 2), binary<bitwise<bitXor>>, {2, '3'},
     u"xor(a,b) bitwise exclusive OR of two unsigned 32-bit values"},
    {u"not", 0, functionCode(0x04, 1), unary<fnNot>, {2, '4'},
     u"not(a) inverts the 32 bits of a"},
    {u"shl", 0, functionCode(0x05, 2), binary<shift<true>>, {2, '5'},
     u"shl(a,n) a shifted left by n bits; bits past 32 are lost"},
    {u"shr", 0, functionCode(0x06, 2), binary<shift<false>>, {2, '6'},
     u"shr(a,n) a shifted right by n bits"},
    {u"bin", 0, functionCode(0x07, 1), digits<2>, {2, '7'},
     u"bin(a) the binary digits of a, as a string"},
    {u"oct", 0, functionCode(0x08, 1), digits<8>, {2, '8'},
     u"oct(a) the octal digits of a, as a string"},
};

// Keys that type digits or an expression rather than one function; the
// halves in RPN entry act on the operand, in algebraic entry open the call.
const bundled::KeyDef OtherKeys[] = {
    {2, '9', "0x", u"0x", u"0x"},
    {3, '1', "A", u"A", u"A"},
    {3, '2', "B", u"B", u"B"},
    {3, '3', "C", u"C", u"C"},
    {3, '4', "D", u"D", u"D"},
    {3, '5', "E", u"E", u"E"},
    {3, '6', "F", u"F", u"F"},
    {3, '9', "0x", u"0x", u"0x"},
    {4, '1', "lo16", u"and(", u"and(@,0xFFFF)"},
    {4, '2', "hi16", u"shr(", u"shr(@,16)"},
};

}  // namespace
}  // namespace programmer

const bundled::LibraryTable& bundled::thisLibrary() {
    static const LibraryTable table(programmer::Functions, programmer::ErrorMessages, programmer::OtherKeys, "Prog",
                                    "Programmer");
    return table;
}
