// The Scientific Library's entry points: trigonometric, hyperbolic,
// exponential and rounding functions, pi, powers, factorials and
// comparisons, element by element on matrices.
#include <string_view>

#include "Elements.h"
#include "KeyPage.h"
#include "MatrixPower.h"
#include "ScientificCodes.h"
#include "ScientificKeys.h"
#include "ScientificMath.h"
#include "ScientificStrings.h"
#include "WideText.h"
#include "sumora_library.h"

namespace {

using namespace scientific;

// Ties a spelled name to the operation code that doOperation later receives. The text is a view of
// a literal, so it needs no ownership.
struct Name {
    std::u16string_view name;
    uint16_t code;
};

// "e" is not claimed: a one-letter name would hide every variable called e;
// exp(1) gives it.
const Name Names[] = {
    {u"sin", Sin},     {u"cos", Cos},     {u"tan", Tan},     {u"asin", Asin},   {u"acos", Acos},
    {u"atan", Atan},   {u"sinh", Sinh},   {u"cosh", Cosh},   {u"tanh", Tanh},   {u"asinh", Asinh},
    {u"acosh", Acosh}, {u"atanh", Atanh}, {u"exp", Exp},     {u"ln", Ln},       {u"log", Log},
    {u"sqrt", Sqrt},   {u"abs", Abs},     {u"arg", Arg},     {u"conj", Conj},   {u"floor", Floor},
    {u"ceil", Ceil},   {u"int", Int},     {u"frac", Frac},   {u"mod", Mod},     {u"eq", Eq},
    {u"ne", Ne},       {u"lt", Lt},       {u"le", Le},       {u"gt", Gt},       {u"ge", Ge},
    {u"min", Min},     {u"max", Max},     {u"pi", Pi},
};

// Named apart from Pi, which in this file is an operation code and not the number.
constexpr double PiValue = 3.14159265358979323846;

// A string record keeps zero-terminated 16-bit text behind its re pointer, hence the casts.
bool sameText(const Matrix& a, const Matrix& b) {
    const auto* x = reinterpret_cast<const uint16_t*>(a.re);
    const auto* y = reinterpret_cast<const uint16_t*>(b.re);
    // A missing text equals only another missing text; past this line both pointers can be read.
    if (!x || !y) return x == y;
    size_t i = 0;
    // Stops at the end of the first text or at the first difference, so the final comparison
    // settles both. For "ab" and "abc" it stops at i = 2, where 0 differs from 'c', and the texts
    // are unequal.
    for (; x[i] && x[i] == y[i]; ++i) {
    }
    return x[i] == y[i];
}

// eq and ne also compare strings: two strings by their text; a string and a
// number are simply not equal. True when the pair held a string.
bool compareStrings(uint16_t code, Matrix& left, const Matrix& right, uint16_t& error) {
    const bool ls = left.type == MATRIX_STRING, rs = right.type == MATRIX_STRING;
    if (!ls && !rs) return false;
    // A string may be paired only with a string or a proper number. Returning true with the error
    // set tells twoOperands that the pair is dealt with, so it does not go on to mapBinary.
    if ((!ls && !bundled::isNumeric(left)) || (!rs && !bundled::isNumeric(right))) {
        error = NeedsNumber;
        return true;
    }
    // Must be worked out before the next line, which overwrites left with the answer.
    const bool equal = ls && rs && sameText(left, right);
    // One test serves both operations: eq gives 1 when the texts match, ne when they do not. For
    // ne on equal texts, false == true is false, so the result is 0.
    error = copyValMatrix(&left, (code == Eq) == equal ? 1.0 : 0.0, 0.0);
    return true;
}

// The left operand lies one slot below the right one, and the result replaces it. Two values need
// *top to be at least 6, because the first value is in slot 5.
uint16_t twoOperands(uint16_t code, int elementWise, Matrix* stack, uint16_t* top) {
    if (!bundled::hasValues(top, 2)) return bundled::NotEnoughValues;
    Matrix& left = stack[*top - 1];
    const Matrix& right = stack[*top];
    uint16_t error = 0;
    // Powers go to raise because a matrix power need not be element by element. For eq and ne the
    // string comparison runs inside the condition and sets error itself, so its branch is empty;
    // pairs without a string fall through to mapBinary.
    if (code == Power) {
        error = raise(left, right, elementWise != 0);
    } else if ((code == Eq || code == Ne) && compareStrings(code, left, right, error)) {
    } else {
        error = bundled::mapBinary(left, right, NeedsNumber,
                                   [code](Complex a, Complex b) { return binaryElement(code, a, b); });
    }
    // The right operand is dropped only on success; after an error *top still counts both
    // operands.
    if (!error) --*top;
    return error;
}

}  // namespace

extern "C" {

SUMORA_EXPORT uint16_t GetOperator(int ch) {
    switch (ch) {
    case '^': return Power;
    case '!': return Factorial;
    case '<': return Less;
    case '>': return Greater;
    default: return 0;
    }
}

// Returns 0 for an unknown name, as GetOperator does for an unknown character, so no operation may
// have code 0.
SUMORA_EXPORT uint16_t GetStrOperator(const uint16_t* name) {
    for (const Name& n : Names)
        if (bundled::sameName(name, n.name)) return n.code;
    return 0;
}

SUMORA_EXPORT uint16_t doOperation(uint16_t code, int degrees, int elementWise, Matrix* stack, uint16_t* top,
                                   const SumoraHostApi*) {
    // pi takes no operand, so it is handled before any count of values and pushes a new slot
    // instead of replacing one.
    if (code == Pi) {
        ++*top;
        return copyValMatrix(&stack[*top], PiValue, 0.0);
    }
    Outcome (*f)(Complex, bool) = nullptr;
    // The call both tests the code and sets f. The result then replaces the operand in the top
    // slot, so *top does not change.
    if (unaryFunction(code, f)) {
        if (!bundled::hasValues(top, 1)) return bundled::NotEnoughValues;
        const bool deg = degrees != 0;
        return bundled::mapUnary(stack[*top], NeedsNumber, [f, deg](Complex z) { return f(z, deg); });
    }
    // The two-operand codes are listed one by one so that any other code is reported as unknown
    // before the stack is touched.
    switch (code) {
    case Mod: case Eq: case Ne: case Lt: case Le: case Gt: case Ge: case Min: case Max:
    case Power: case Less: case Greater:
        return twoOperands(code, elementWise, stack, top);
    default:
        return bundled::UnknownFunction;
    }
}

SUMORA_EXPORT uint16_t doGraph(const double*, SumoraPlotRecord*, int*, uint16_t, int, int, Matrix*, uint16_t*,
                               const SumoraHostApi*) {
    return 0;  // curves are sampled by the program
}

SUMORA_EXPORT uint32_t MapKeyboard(uint32_t keyCode, SumoraEditControl* edit, const SumoraHostApi*) {
    return bundled::typeKey(keyPage(), keyCode, edit);
}

SUMORA_EXPORT int LoadBMP(SumoraPixelBuffer* buffer) { return bundled::drawLegend(keyPage(), buffer) ? 1 : 0; }

SUMORA_EXPORT const uint16_t* GetLibraryString(unsigned id) { return libraryString(id); }

SUMORA_EXPORT int GetNameBitmap(SumoraPixelBuffer* buffer) { return bundled::drawName("Scientific", buffer); }

}  // extern "C"
