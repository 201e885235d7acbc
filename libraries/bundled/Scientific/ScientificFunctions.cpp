// The Scientific Library: trigonometric, hyperbolic, exponential and
// rounding functions, pi, powers, factorials and comparisons, element by
// element on matrices. Each function is defined here once and claimed,
// dispatched, explained and put on a key by its row of the table below.
//
// The element functions take complex elements (real ones have a +0
// imaginary part) and give an Outcome: the value, or one of the Library's
// error codes. Real arguments give real results wherever the mathematics
// does (sqrt(4) = 2 exactly, not 2+0i from a complex routine), complex ones
// where it has them (sqrt(-1) = i, ln(-1) = pi*i). With `degrees`, angles
// going in (sin, cos, tan) and coming out (asin, acos, atan, arg) are in
// degrees, and whole multiples of 90 degrees give exact results
// (sin(180) = 0, tan(45) = 1).
#include <cmath>

#include "Elements.h"
#include "LibraryTable.h"
#include "Power.h"
#include "ScientificErrors.h"

namespace scientific {
namespace {

using bundled::functionCode;
using bundled::Function;
using bundled::isInteger;
using bundled::isReal;
using bundled::Operands;
using bundled::operatorCode;

constexpr double Pi = 3.14159265358979323846;
constexpr double DegreesPerRadian = 180.0 / Pi;
constexpr double RadiansPerDegree = Pi / 180.0;
const double Ln10 = std::log(10.0);

Complex toRadians(Complex z, bool degrees) { return degrees ? z * RadiansPerDegree : z; }
Outcome angleOut(Complex z, bool degrees) { return ok(degrees ? z * DegreesPerRadian : z); }
double angleOut(double x, bool degrees) { return degrees ? x * DegreesPerRadian : x; }

// A real angle in degrees brought into [-180, 180] exactly (remainder is
// exact), so whole multiples of 90 can be recognised.
double reduced(double degrees, double period) { return std::remainder(degrees, period); }

Outcome fnSin(Complex z, bool degrees) {
    if (!isReal(z)) return ok(std::sin(toRadians(z, degrees)));
    if (!degrees) return real(std::sin(z.real()));
    const double r = reduced(z.real(), 360.0);
    if (r == 0.0 || r == 180.0 || r == -180.0) return real(0.0);
    if (r == 90.0) return real(1.0);
    if (r == -90.0) return real(-1.0);
    return real(std::sin(r * RadiansPerDegree));
}

Outcome fnCos(Complex z, bool degrees) {
    if (!isReal(z)) return ok(std::cos(toRadians(z, degrees)));
    if (!degrees) return real(std::cos(z.real()));
    const double r = reduced(z.real(), 360.0);
    if (r == 0.0) return real(1.0);
    if (r == 90.0 || r == -90.0) return real(0.0);
    if (r == 180.0 || r == -180.0) return real(-1.0);
    return real(std::cos(r * RadiansPerDegree));
}

Outcome fnTan(Complex z, bool degrees) {
    if (!isReal(z)) return ok(std::tan(toRadians(z, degrees)));
    if (!degrees) return real(std::tan(z.real()));
    const double r = reduced(z.real(), 180.0);
    if (r == 90.0 || r == -90.0) return fail(InfiniteAngle);
    if (r == 0.0) return real(0.0);
    if (r == 45.0) return real(1.0);
    if (r == -45.0) return real(-1.0);
    return real(std::tan(r * RadiansPerDegree));
}

Outcome fnAsin(Complex z, bool degrees) {
    if (isReal(z) && std::fabs(z.real()) <= 1.0) return real(angleOut(std::asin(z.real()), degrees));
    return angleOut(std::asin(z), degrees);
}

Outcome fnAcos(Complex z, bool degrees) {
    if (isReal(z) && std::fabs(z.real()) <= 1.0) return real(angleOut(std::acos(z.real()), degrees));
    return angleOut(std::acos(z), degrees);
}

Outcome fnAtan(Complex z, bool degrees) {
    if (isReal(z)) return real(angleOut(std::atan(z.real()), degrees));
    if (z.real() == 0.0 && std::fabs(z.imag()) == 1.0) return fail(InfiniteValue);
    return angleOut(std::atan(z), degrees);
}

Outcome fnSinh(Complex z, bool) { return isReal(z) ? real(std::sinh(z.real())) : ok(std::sinh(z)); }
Outcome fnCosh(Complex z, bool) { return isReal(z) ? real(std::cosh(z.real())) : ok(std::cosh(z)); }
Outcome fnTanh(Complex z, bool) { return isReal(z) ? real(std::tanh(z.real())) : ok(std::tanh(z)); }
Outcome fnAsinh(Complex z, bool) { return isReal(z) ? real(std::asinh(z.real())) : ok(std::asinh(z)); }

Outcome fnAcosh(Complex z, bool) {
    if (isReal(z) && z.real() >= 1.0) return real(std::acosh(z.real()));
    return ok(std::acosh(z));
}

Outcome fnAtanh(Complex z, bool) {
    if (isReal(z)) {
        const double a = std::fabs(z.real());
        if (a == 1.0) return fail(InfiniteValue);
        if (a < 1.0) return real(std::atanh(z.real()));
    }
    return ok(std::atanh(z));
}

Outcome fnExp(Complex z, bool) { return isReal(z) ? real(std::exp(z.real())) : ok(std::exp(z)); }

Outcome fnLn(Complex z, bool) {
    if (!isReal(z)) return ok(std::log(z));
    const double a = z.real();
    if (a == 0.0) return fail(LogOfZero);
    if (a > 0.0) return real(std::log(a));
    return ok(Complex(std::log(-a), Pi));
}

Outcome fnLog(Complex z, bool) {
    if (!isReal(z)) return ok(std::log10(z));
    const double a = z.real();
    if (a == 0.0) return fail(LogOfZero);
    if (a > 0.0) return real(std::log10(a));
    return ok(Complex(std::log10(-a), Pi / Ln10));
}

Outcome fnSqrt(Complex z, bool) {
    if (!isReal(z)) return ok(std::sqrt(z));
    const double a = z.real();
    return a >= 0.0 ? real(std::sqrt(a)) : ok(Complex(0.0, std::sqrt(-a)));
}

Outcome fnAbs(Complex z, bool) { return real(isReal(z) ? std::fabs(z.real()) : std::abs(z)); }

Outcome fnArg(Complex z, bool degrees) {
    // On the axes the angle is exact in either unit.
    if (isReal(z)) return real(z.real() < 0.0 ? (degrees ? 180.0 : Pi) : 0.0);
    if (z.real() == 0.0) return real((z.imag() > 0 ? 1.0 : -1.0) * (degrees ? 90.0 : Pi / 2));
    return real(angleOut(std::arg(z), degrees));
}

Outcome fnConj(Complex z, bool) { return ok(Complex(z.real(), isReal(z) ? 0.0 : -z.imag())); }

// The rounding functions act on both parts of a complex number.
Outcome fnFloor(Complex z, bool) { return ok(Complex(std::floor(z.real()), std::floor(z.imag()))); }
Outcome fnCeil(Complex z, bool) { return ok(Complex(std::ceil(z.real()), std::ceil(z.imag()))); }
Outcome fnInt(Complex z, bool) { return ok(Complex(std::trunc(z.real()), std::trunc(z.imag()))); }
Outcome fnFrac(Complex z, bool) {
    return ok(Complex(z.real() - std::trunc(z.real()), z.imag() - std::trunc(z.imag())));
}

Outcome truth(bool b) { return real(b ? 1.0 : 0.0); }

// x! : Gamma(x+1), exact products for whole numbers.
Outcome factorial(Complex z, bool) {
    if (!isReal(z)) return fail(NeedsReal);
    const double x = z.real();
    if (!isInteger(x)) return real(std::tgamma(x + 1.0));
    if (x < 0.0) return fail(NegativeFactorial);
    if (x > 170.0) return fail(TooLarge);
    double f = 1.0;
    for (int k = 2; k <= int(x); ++k) f *= k;
    return real(f);
}

// Two-argument element functions. eq and ne compare complex numbers; the
// others want real ones.
Outcome fnEq(Complex a, Complex b) { return truth(a == b); }
Outcome fnNe(Complex a, Complex b) { return truth(a != b); }

template <Outcome (*F)(double, double)>
Outcome onReals(Complex a, Complex b) {
    if (!isReal(a) || !isReal(b)) return fail(NeedsReal);
    return F(a.real(), b.real());
}

// The result takes the divisor's sign: mod(-1,3) = 2, mod(1,-3) = -2.
Outcome fnMod(double x, double y) {
    if (y == 0.0) return fail(ModuloByZero);
    double r = std::fmod(x, y);
    if (r != 0.0 && ((r < 0.0) != (y < 0.0))) r += y;
    return real(r);
}
Outcome fnLt(double x, double y) { return truth(x < y); }
Outcome fnLe(double x, double y) { return truth(x <= y); }
Outcome fnGt(double x, double y) { return truth(x > y); }
Outcome fnGe(double x, double y) { return truth(x >= y); }
// Of two equal values (0 and -0) the first; a NaN loses to a number.
Outcome fnMin(double x, double y) { return real(std::isnan(x) || y < x ? y : x); }
Outcome fnMax(double x, double y) { return real(std::isnan(x) || y > x ? y : x); }

// Operations on the stack.
template <Outcome (*F)(Complex, bool)>
constexpr bundled::Operation unary = bundled::unaryOperation<F, NeedsNumber>;
template <Outcome (*F)(double, double)>
constexpr bundled::Operation binary = bundled::binaryOperation<onReals<F>, NeedsNumber>;

uint16_t pushPi(const Operands& o) {
    ++*o.top;
    return copyValMatrix(&o.stack[*o.top], Pi, 0.0);
}

uint16_t raiseToPower(const Operands& o) {
    if (!bundled::hasValues(o.top, 2)) return bundled::NotEnoughValues;
    const uint16_t error = raise(o.stack[*o.top - 1], o.stack[*o.top], o.elementWise);
    if (!error) --*o.top;
    return error;
}

// min(a,b) and max(a,b) element by element; min(v) and max(v) the smallest
// and largest element of v. Any number of arguments: the count is on top.
template <Outcome (*F)(double, double)>
uint16_t extreme(const Operands& o) {
    if (!bundled::hasValues(o.top, 1)) return bundled::NotEnoughValues;
    const Matrix& count = o.stack[*o.top];
    const double c = bundled::isScalar(count) ? count.re[0] : 0.0;
    const int n = c == 1.0 ? 1 : c == 2.0 ? 2 : 0;
    if (n != 1 && n != 2) return WrongParameterCount;
    if (!bundled::hasValues(o.top, n + 1)) return bundled::NotEnoughValues;
    --*o.top;
    if (n == 2) return binary<F>(o);
    Matrix& v = o.stack[*o.top];
    if (!bundled::isNumeric(v)) return NeedsNumber;
    double best = 0;
    for (size_t i = 0; i < bundled::elementCount(v); ++i) {
        const Complex z = bundled::element(v, i);
        if (!isReal(z)) return NeedsReal;
        best = i == 0 ? z.real() : F(best, z.real()).value.real();
    }
    return copyValMatrix(&v, best, 0.0);
}

bool sameText(const Matrix& a, const Matrix& b) {
    const auto* x = reinterpret_cast<const uint16_t*>(a.re);
    const auto* y = reinterpret_cast<const uint16_t*>(b.re);
    if (!x || !y) return x == y;
    size_t i = 0;
    for (; x[i] && x[i] == y[i]; ++i) {
    }
    return x[i] == y[i];
}

// eq and ne also compare strings: two strings by their text; a string and a
// number are simply not equal.
template <bool Equal>
uint16_t equality(const Operands& o) {
    if (!bundled::hasValues(o.top, 2)) return bundled::NotEnoughValues;
    Matrix& left = o.stack[*o.top - 1];
    const Matrix& right = o.stack[*o.top];
    const bool ls = left.type == MATRIX_STRING, rs = right.type == MATRIX_STRING;
    if (!ls && !rs) return bundled::binaryOperation<Equal ? fnEq : fnNe, NeedsNumber>(o);
    if ((!ls && !bundled::isNumeric(left)) || (!rs && !bundled::isNumeric(right))) return NeedsNumber;
    const bool equal = ls && rs && sameText(left, right);
    const uint16_t error = copyValMatrix(&left, Equal == equal ? 1.0 : 0.0, 0.0);
    if (!error) --*o.top;
    return error;
}

// Codes: functions are class 5 with their argument count, so the program
// checks the "(" and the number of arguments; pi is an operand; ^ a higher
// two-operand operator (grouped from the left); ! a postfix operator; < and >
// compare as + and - bind. "e" is not claimed: a one-letter name would hide
// every variable called e; exp(1) gives it.
//
// Keys: level 2 everyday functions, level 3 inverse trigonometry and complex
// parts, level 4 hyperbolic functions and rounding.
const Function Functions[] = {
    {u"sin", 0, functionCode(0x01, 1), unary<fnSin>, {2, '1'},
     u"sin(x) sine of x, in degrees or radians as the block is set"},
    {u"cos", 0, functionCode(0x02, 1), unary<fnCos>, {2, '2'},
     u"cos(x) cosine of x, in degrees or radians as the block is set"},
    {u"tan", 0, functionCode(0x03, 1), unary<fnTan>, {2, '3'},
     u"tan(x) tangent of x, in degrees or radians as the block is set"},
    {u"asin", 0, functionCode(0x04, 1), unary<fnAsin>, {3, '1'},
     u"asin(x) the angle whose sine is x; complex outside -1..1"},
    {u"acos", 0, functionCode(0x05, 1), unary<fnAcos>, {3, '2'},
     u"acos(x) the angle whose cosine is x; complex outside -1..1"},
    {u"atan", 0, functionCode(0x06, 1), unary<fnAtan>, {3, '3'},
     u"atan(x) the angle whose tangent is x"},
    {u"sinh", 0, functionCode(0x07, 1), unary<fnSinh>, {4, '1'},
     u"sinh(x) hyperbolic sine of x"},
    {u"cosh", 0, functionCode(0x08, 1), unary<fnCosh>, {4, '2'},
     u"cosh(x) hyperbolic cosine of x"},
    {u"tanh", 0, functionCode(0x09, 1), unary<fnTanh>, {4, '3'},
     u"tanh(x) hyperbolic tangent of x"},
    {u"asinh", 0, functionCode(0x0A, 1), unary<fnAsinh>, {4, '4'},
     u"asinh(x) inverse hyperbolic sine of x"},
    {u"acosh", 0, functionCode(0x0B, 1), unary<fnAcosh>, {4, '5'},
     u"acosh(x) inverse hyperbolic cosine of x; complex below 1"},
    {u"atanh", 0, functionCode(0x0C, 1), unary<fnAtanh>, {4, '6'},
     u"atanh(x) inverse hyperbolic tangent of x; complex outside -1..1"},
    {u"exp", 0, functionCode(0x0D, 1), unary<fnExp>, {2, '6'},
     u"exp(x) e to the power x.  e itself is exp(1)"},
    {u"ln", 0, functionCode(0x0E, 1), unary<fnLn>, {2, '4'},
     u"ln(x) natural logarithm of x; ln(-1) is pi*i"},
    {u"log", 0, functionCode(0x0F, 1), unary<fnLog>, {2, '5'},
     u"log(x) base 10 logarithm of x"},
    {u"sqrt", 0, functionCode(0x10, 1), unary<fnSqrt>, {2, '7'},
     u"sqrt(x) square root of x; sqrt(-1) is i"},
    {u"abs", 0, functionCode(0x11, 1), unary<fnAbs>, {3, '4'},
     u"abs(x) absolute value (magnitude) of x"},
    {u"arg", 0, functionCode(0x12, 1), unary<fnArg>, {3, '5'},
     u"arg(x) angle of the complex number x, in degrees or radians"},
    {u"conj", 0, functionCode(0x13, 1), unary<fnConj>, {3, '6'},
     u"conj(x) complex conjugate of x"},
    {u"floor", 0, functionCode(0x14, 1), unary<fnFloor>, {4, '7'},
     u"floor(x) the largest integer not above x"},
    {u"ceil", 0, functionCode(0x15, 1), unary<fnCeil>, {4, '8'},
     u"ceil(x) the smallest integer not below x"},
    {u"int", 0, functionCode(0x16, 1), unary<fnInt>, {4, '9'},
     u"int(x) x without its fraction (towards zero)"},
    {u"frac", 0, functionCode(0x17, 1), unary<fnFrac>, {},
     u"frac(x) the fraction of x: x - int(x)"},
    {u"mod", 0, functionCode(0x18, 2), binary<fnMod>, {3, '9'},
     u"mod(a,b) remainder of a divided by b, with the sign of b"},
    {u"eq", 0, functionCode(0x19, 2), equality<true>, {},
     u"eq(a,b) 1 when a equals b, else 0 (also for strings)"},
    {u"ne", 0, functionCode(0x1A, 2), equality<false>, {},
     u"ne(a,b) 1 when a differs from b, else 0"},
    {u"lt", 0, functionCode(0x1B, 2), binary<fnLt>, {},
     u"lt(a,b) 1 when a is less than b, else 0"},
    {u"le", 0, functionCode(0x1C, 2), binary<fnLe>, {},
     u"le(a,b) 1 when a is less than or equal to b, else 0"},
    {u"gt", 0, functionCode(0x1D, 2), binary<fnGt>, {},
     u"gt(a,b) 1 when a is greater than b, else 0"},
    {u"ge", 0, functionCode(0x1E, 2), binary<fnGe>, {},
     u"ge(a,b) 1 when a is greater than or equal to b, else 0"},
    {u"min", 0, functionCode(0x1F, 15), extreme<fnMin>, {4, '.'},
     u"min(a,b) the smaller of a and b; min(v) the smallest value of v"},
    {u"max", 0, functionCode(0x20, 15), extreme<fnMax>, {4, '0'},
     u"max(a,b) the larger of a and b; max(v) the largest value of v"},
    {u"pi", 0, operatorCode(0x21, bundled::Operand), pushPi, {2, '.'},
     u"pi 3.14159..., the ratio of a circle's circumference to its diameter"},
    {nullptr, u'^', operatorCode(0x22, bundled::Higher), raiseToPower, {2, '8', "x^y"},
     u"a^b a to the power b.  A square matrix to a whole power is the matrix product; use V: for element powers"},
    {nullptr, u'!', operatorCode(0x23, bundled::Postfix), unary<factorial>, {2, '0', "x!"},
     u"x! factorial of x; gamma(x+1) for fractions"},
    {nullptr, u'<', operatorCode(0x24, bundled::Additive), binary<fnLt>, {3, '.'},
     u"a<b gives 1 when a is less than b, else 0"},
    {nullptr, u'>', operatorCode(0x25, bundled::Additive), binary<fnGt>, {3, '0'},
     u"a>b gives 1 when a is greater than b, else 0"},
};

// Keys that type an expression rather than one function.
const bundled::KeyDef OtherKeys[] = {
    {2, '9', "x^2", u"^2", u"(@)^2"},
    {3, '7', "10^x", u"10^", u"10^(@)"},
    {3, '8', "1/x", u"1/", u"1/(@)"},
};

}  // namespace
}  // namespace scientific

const bundled::LibraryTable& bundled::thisLibrary() {
    static const LibraryTable table(scientific::Functions, scientific::ErrorMessages, scientific::OtherKeys, "Sci",
                                    "Scientific");
    return table;
}
