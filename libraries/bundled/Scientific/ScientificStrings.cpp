// The Scientific Library's string table: error messages and the help text of
// every name and operator (at SUMORA_HELP_STRING of its code).
#include "ScientificStrings.h"

#include "ScientificCodes.h"
#include "WideText.h"
#include "sumora_library.h"

namespace scientific {
namespace {

// Two kinds of id share this table. Error rows use the very code an operation returns: ln(0) fails
// with LogOfZero, and asking for that id gives "Logarithm of zero". Help rows use an id derived
// from the operation code, so the two ranges must not overlap. Codes such as NotEnoughValues and
// IncompatibleShapes have no row because they are the program's own message numbers. NeedsNumber
// answers strings and empty values, whereas NeedsReal answers complex numbers where an order or a
// remainder is asked for, as in lt(i,1).
const bundled::StringEntry Strings[] = {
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

    {SUMORA_HELP_STRING(Sin), u"sin(x) sine of x, in degrees or radians as the block is set"},
    {SUMORA_HELP_STRING(Cos), u"cos(x) cosine of x, in degrees or radians as the block is set"},
    {SUMORA_HELP_STRING(Tan), u"tan(x) tangent of x, in degrees or radians as the block is set"},
    {SUMORA_HELP_STRING(Asin), u"asin(x) the angle whose sine is x; complex outside -1..1"},
    {SUMORA_HELP_STRING(Acos), u"acos(x) the angle whose cosine is x; complex outside -1..1"},
    {SUMORA_HELP_STRING(Atan), u"atan(x) the angle whose tangent is x"},
    {SUMORA_HELP_STRING(Sinh), u"sinh(x) hyperbolic sine of x"},
    {SUMORA_HELP_STRING(Cosh), u"cosh(x) hyperbolic cosine of x"},
    {SUMORA_HELP_STRING(Tanh), u"tanh(x) hyperbolic tangent of x"},
    {SUMORA_HELP_STRING(Asinh), u"asinh(x) inverse hyperbolic sine of x"},
    {SUMORA_HELP_STRING(Acosh), u"acosh(x) inverse hyperbolic cosine of x; complex below 1"},
    {SUMORA_HELP_STRING(Atanh), u"atanh(x) inverse hyperbolic tangent of x; complex outside -1..1"},
    {SUMORA_HELP_STRING(Exp), u"exp(x) e to the power x.  e itself is exp(1)"},
    {SUMORA_HELP_STRING(Ln), u"ln(x) natural logarithm of x; ln(-1) is pi*i"},
    {SUMORA_HELP_STRING(Log), u"log(x) base 10 logarithm of x"},
    {SUMORA_HELP_STRING(Sqrt), u"sqrt(x) square root of x; sqrt(-1) is i"},
    {SUMORA_HELP_STRING(Abs), u"abs(x) absolute value (magnitude) of x"},
    {SUMORA_HELP_STRING(Arg), u"arg(x) angle of the complex number x, in degrees or radians"},
    {SUMORA_HELP_STRING(Conj), u"conj(x) complex conjugate of x"},
    {SUMORA_HELP_STRING(Floor), u"floor(x) the largest integer not above x"},
    {SUMORA_HELP_STRING(Ceil), u"ceil(x) the smallest integer not below x"},
    {SUMORA_HELP_STRING(Int), u"int(x) x without its fraction (towards zero)"},
    {SUMORA_HELP_STRING(Frac), u"frac(x) the fraction of x: x - int(x)"},
    {SUMORA_HELP_STRING(Mod), u"mod(a,b) remainder of a divided by b, with the sign of b"},
    {SUMORA_HELP_STRING(Eq), u"eq(a,b) 1 when a equals b, else 0 (also for strings)"},
    {SUMORA_HELP_STRING(Ne), u"ne(a,b) 1 when a differs from b, else 0"},
    {SUMORA_HELP_STRING(Lt), u"lt(a,b) 1 when a is less than b, else 0"},
    {SUMORA_HELP_STRING(Le), u"le(a,b) 1 when a is less than or equal to b, else 0"},
    {SUMORA_HELP_STRING(Gt), u"gt(a,b) 1 when a is greater than b, else 0"},
    {SUMORA_HELP_STRING(Ge), u"ge(a,b) 1 when a is greater than or equal to b, else 0"},
    {SUMORA_HELP_STRING(Min), u"min(a,b) the smaller of a and b"},
    {SUMORA_HELP_STRING(Max), u"max(a,b) the larger of a and b"},
    {SUMORA_HELP_STRING(Pi), u"pi 3.14159..., the ratio of a circle's circumference to its diameter"},
    {SUMORA_HELP_STRING(Power), u"a^b a to the power b.  A square matrix to a whole power is the matrix product; use V: for element powers"},
    {SUMORA_HELP_STRING(Factorial), u"x! factorial of x; gamma(x+1) for fractions"},
    {SUMORA_HELP_STRING(Less), u"a<b gives 1 when a is less than b, else 0"},
    {SUMORA_HELP_STRING(Greater), u"a>b gives 1 when a is greater than b, else 0"},
};

}  // namespace

// GetLibraryString passes this result on unchanged, so an id without a row reaches the program as
// null. A new function therefore needs its help row above as well as its entry in Names and its
// case in the dispatch; without the row it still calculates but has no help text. The help texts
// also state results that the element functions must keep, such as mod taking the sign of b, int
// rounding towards zero and ln(-1) being pi*i, so a change in either place calls for one in the
// other.
const uint16_t* libraryString(unsigned id) { return bundled::findString(Strings, id); }

}  // namespace scientific
