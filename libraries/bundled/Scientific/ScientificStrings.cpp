// The Scientific Library's string table: error messages and the help text of
// every name and operator (at 0x8000 plus its code).
#include "ScientificStrings.h"

#include "ScientificCodes.h"
#include "WideText.h"

namespace scientific {
namespace {

constexpr unsigned help(unsigned code) { return 0x8000u + code; }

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

    {help(Sin), u"sin(x) sine of x, in degrees or radians as the block is set"},
    {help(Cos), u"cos(x) cosine of x, in degrees or radians as the block is set"},
    {help(Tan), u"tan(x) tangent of x, in degrees or radians as the block is set"},
    {help(Asin), u"asin(x) the angle whose sine is x; complex outside -1..1"},
    {help(Acos), u"acos(x) the angle whose cosine is x; complex outside -1..1"},
    {help(Atan), u"atan(x) the angle whose tangent is x"},
    {help(Sinh), u"sinh(x) hyperbolic sine of x"},
    {help(Cosh), u"cosh(x) hyperbolic cosine of x"},
    {help(Tanh), u"tanh(x) hyperbolic tangent of x"},
    {help(Asinh), u"asinh(x) inverse hyperbolic sine of x"},
    {help(Acosh), u"acosh(x) inverse hyperbolic cosine of x; complex below 1"},
    {help(Atanh), u"atanh(x) inverse hyperbolic tangent of x; complex outside -1..1"},
    {help(Exp), u"exp(x) e to the power x.  e itself is exp(1)"},
    {help(Ln), u"ln(x) natural logarithm of x; ln(-1) is pi*i"},
    {help(Log), u"log(x) base 10 logarithm of x"},
    {help(Sqrt), u"sqrt(x) square root of x; sqrt(-1) is i"},
    {help(Abs), u"abs(x) absolute value (magnitude) of x"},
    {help(Arg), u"arg(x) angle of the complex number x, in degrees or radians"},
    {help(Conj), u"conj(x) complex conjugate of x"},
    {help(Floor), u"floor(x) the largest integer not above x"},
    {help(Ceil), u"ceil(x) the smallest integer not below x"},
    {help(Int), u"int(x) x without its fraction (towards zero)"},
    {help(Frac), u"frac(x) the fraction of x: x - int(x)"},
    {help(Mod), u"mod(a,b) remainder of a divided by b, with the sign of b"},
    {help(Eq), u"eq(a,b) 1 when a equals b, else 0 (also for strings)"},
    {help(Ne), u"ne(a,b) 1 when a differs from b, else 0"},
    {help(Lt), u"lt(a,b) 1 when a is less than b, else 0"},
    {help(Le), u"le(a,b) 1 when a is less than or equal to b, else 0"},
    {help(Gt), u"gt(a,b) 1 when a is greater than b, else 0"},
    {help(Ge), u"ge(a,b) 1 when a is greater than or equal to b, else 0"},
    {help(Min), u"min(a,b) the smaller of a and b"},
    {help(Max), u"max(a,b) the larger of a and b"},
    {help(Pi), u"pi 3.14159..., the ratio of a circle's circumference to its diameter"},
    {help(Power), u"a^b a to the power b.  A square matrix to a whole power is the matrix product; use V: for element powers"},
    {help(Factorial), u"x! factorial of x; gamma(x+1) for fractions"},
    {help(Less), u"a<b gives 1 when a is less than b, else 0"},
    {help(Greater), u"a>b gives 1 when a is greater than b, else 0"},
};

}  // namespace

const uint16_t* libraryString(unsigned id) { return bundled::findString(Strings, id); }

}  // namespace scientific
