// The Programmer Library's entry points: and, or, xor, not, shl, shr on
// unsigned 32-bit values (element by element on matrices), and bin, oct
// giving the binary and octal digits of one value as a string.
#include <cmath>
#include <string>
#include <string_view>

#include "Elements.h"
#include "KeyPage.h"
#include "ProgrammerCodes.h"
#include "WideText.h"
#include "sumora_library.h"

namespace {

using namespace programmer;
using bundled::Complex;
using bundled::Outcome;

// Pairs a function name with the code that doOperation switches on.
struct Name {
    std::u16string_view name;
    uint16_t code;
};

// GetStrOperator searches this table. A new function needs a row here, a case in doOperation, a
// help row in Strings and, if it is to have a key, a row in Keys.
const Name Names[] = {
    {u"and", And}, {u"or", Or}, {u"xor", Xor}, {u"not", Not},
    {u"shl", Shl}, {u"shr", Shr}, {u"bin", Bin}, {u"oct", Oct},
};

// Error messages and help texts share one table: errors sit at their own codes, help at the id
// SUMORA_HELP_STRING makes from a function code. GetLibraryString finds both kinds with the same
// lookup.
const bundled::StringEntry Strings[] = {
    {NeedsNumber, u"Needs a numeric value"},
    {NotUnsigned32, u"Not an unsigned 32-bit value"},
    {NegativeShift, u"Shift count is negative"},
    {NeedsReal, u"Needs a real value"},
    {NeedsOneValue, u"Needs a single value"},
    {SUMORA_HELP_STRING(And), u"and(a,b) bitwise AND of two unsigned 32-bit values"},
    {SUMORA_HELP_STRING(Or), u"or(a,b) bitwise OR of two unsigned 32-bit values"},
    {SUMORA_HELP_STRING(Xor), u"xor(a,b) bitwise exclusive OR of two unsigned 32-bit values"},
    {SUMORA_HELP_STRING(Not), u"not(a) inverts the 32 bits of a"},
    {SUMORA_HELP_STRING(Shl), u"shl(a,n) a shifted left by n bits; bits past 32 are lost"},
    {SUMORA_HELP_STRING(Shr), u"shr(a,n) a shifted right by n bits"},
    {SUMORA_HELP_STRING(Bin), u"bin(a) the binary digits of a, as a string"},
    {SUMORA_HELP_STRING(Oct), u"oct(a) the octal digits of a, as a string"},
};

// Level 2: the operations; level 3: the hexadecimal digits and prefix;
// level 4: the two halves of a value (in RPN entry they act on the operand,
// in algebraic entry they open the call).
const bundled::KeyDef Keys[] = {
    {2, '1', "and", u"and(", u"and"},
    {2, '2', "or", u"or(", u"or"},
    {2, '3', "xor", u"xor(", u"xor"},
    {2, '4', "not", u"not(", u"not"},
    {2, '5', "shl", u"shl(", u"shl"},
    {2, '6', "shr", u"shr(", u"shr"},
    {2, '7', "bin", u"bin(", u"bin"},
    {2, '8', "oct", u"oct(", u"oct"},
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

// MapKeyboard and LoadBMP both read this page, so what a key types and what the legend shows come
// from the same rows.
const bundled::KeyPage Page{Keys, sizeof Keys / sizeof Keys[0], "Prog"};

// 2^32 - 1, which a double holds exactly, so the range test in toUnsigned has no rounding at its
// upper edge.
constexpr double MaxUnsigned = 4294967295.0;

// A value as the hexadecimal format reads it: the fraction dropped, in
// 0..2^32-1.
bool toUnsigned(Complex z, uint32_t& out, uint16_t& error) {
    // Truncating before the range test decides the edges: 4294967295.9 becomes 4294967295 and is
    // accepted, and -0.5 becomes -0, which passes t >= 0 and gives 0, while -1 is refused. The
    // test is written as a negated "in range" so that a NaN, for which both comparisons are false,
    // is refused too.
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

// Works on one pair of elements; doOperation passes it to mapBinary for the five two-operand
// codes. The first operand must be an unsigned 32-bit value for all of them, but the second is
// read differently for shifts.
Outcome bitwise(uint16_t code, Complex a, Complex b) {
    uint32_t x = 0, y = 0;
    uint16_t error = 0;
    if (!toUnsigned(a, x, error)) return {Complex(), error};
    if (code == Shl || code == Shr) {
        if (!bundled::isReal(b)) return {Complex(), NeedsReal};
        // The count does not go through toUnsigned, so a negative one gets its own error and one
        // beyond 32 bits still gives 0 instead of NotUnsigned32. A count of -0.5 truncates to zero
        // and shifts nothing.
        const double n = std::trunc(b.real());
        if (n < 0) return {Complex(), NegativeShift};
        if (n >= 32) return {Complex(0.0, 0.0), 0};  // every bit shifted out
        // C++ leaves a shift by the full width of the type undefined, so counts of 32 and more
        // must have returned before this point.
        const unsigned s = unsigned(n);
        return {Complex(double(code == Shl ? uint32_t(x << s) : uint32_t(x >> s)), 0.0), 0};
    }
    if (!toUnsigned(b, y, error)) return {Complex(), error};
    // Any code other than And and Or is taken as Xor here, so a new two-operand code needs its own
    // branch.
    const uint32_t r = code == And ? (x & y) : code == Or ? (x | y) : (x ^ y);
    return {Complex(double(r), 0.0), 0};
}

// Replaces the value in m by its digit string. The digit is formed as '0' plus the remainder,
// which limits base to 10 at most.
uint16_t digits(Matrix& m, unsigned base) {
    if (!bundled::isNumeric(m)) return NeedsNumber;
    if (!bundled::isScalar(m)) return NeedsOneValue;
    uint32_t x = 0;
    uint16_t error = 0;
    if (!toUnsigned(bundled::element(m, 0), x, error)) return error;
    std::u16string text;
    // Remainders come lowest digit first, so each goes in at the front: 6 in base 2 gives "0",
    // "10", "110". Testing x after the body makes 0 give "0" and not an empty string.
    do {
        text.insert(text.begin(), char16_t(u'0' + x % base));
        x /= base;
    } while (x);
    return copyStrMatrix(&m, text.c_str());
}

}  // namespace

extern "C" {

// Gives 0 for every argument; the functions are found by name through GetStrOperator.
SUMORA_EXPORT uint16_t GetOperator(int) { return 0; }

SUMORA_EXPORT uint16_t GetStrOperator(const uint16_t* name) {
    for (const Name& n : Names)
        if (bundled::sameName(name, n.name)) return n.code;
    // No function has the code 0, so it can stand for a name that is not in the table.
    return 0;
}

// *top is the index of the last operand, and results overwrite the operand lowest on the stack.
// One-operand functions therefore leave *top as it is.
SUMORA_EXPORT uint16_t doOperation(uint16_t code, int, int, Matrix* stack, uint16_t* top, const SumoraHostApi*) {
    switch (code) {
    case Not:
        if (!bundled::hasValues(top, 1)) return bundled::NotEnoughValues;
        return bundled::mapUnary(stack[*top], NeedsNumber, [](Complex z) {
            uint32_t x = 0;
            uint16_t error = 0;
            if (!toUnsigned(z, x, error)) return Outcome{Complex(), error};
            // The cast keeps the inverted value unsigned, so not(0) is 4294967295 and not -1.
            return Outcome{Complex(double(uint32_t(~x)), 0.0), 0};
        });
    case Bin:
    case Oct:
        if (!bundled::hasValues(top, 1)) return bundled::NotEnoughValues;
        return digits(stack[*top], code == Bin ? 2 : 8);
    case And:
    case Or:
    case Xor:
    case Shl:
    case Shr: {
        if (!bundled::hasValues(top, 2)) return bundled::NotEnoughValues;
        uint16_t error = bundled::mapBinary(stack[*top - 1], stack[*top], NeedsNumber,
                                            [code](Complex a, Complex b) { return bitwise(code, a, b); });
        // The result is in the left operand's place, so the right one is dropped, but only on
        // success; after an error *top still counts both.
        if (!error) --*top;
        return error;
    }
    default:
        return bundled::UnknownFunction;
    }
}

// Ignores its arguments and returns 0.
SUMORA_EXPORT uint16_t doGraph(const double*, SumoraPlotRecord*, int*, uint16_t, int, int, Matrix*, uint16_t*,
                               const SumoraHostApi*) {
    return 0;
}

SUMORA_EXPORT uint32_t MapKeyboard(uint32_t keyCode, SumoraEditControl* edit, const SumoraHostApi*) {
    return bundled::typeKey(Page, keyCode, edit);
}

SUMORA_EXPORT int LoadBMP(SumoraPixelBuffer* buffer) { return bundled::drawLegend(Page, buffer) ? 1 : 0; }

SUMORA_EXPORT const uint16_t* GetLibraryString(unsigned id) { return bundled::findString(Strings, id); }

SUMORA_EXPORT int GetNameBitmap(SumoraPixelBuffer* buffer) { return bundled::drawName("Programmer", buffer); }

}  // extern "C"
