/*
 * Computes the Library's functions on single elements; walking over matrices is left to the
 * callers. unaryFunction turns a code into a function pointer that doOperation hands to mapUnary,
 * while binaryElement takes the code with each pair of elements. Most functions test isReal first
 * and use the real routine where the result is real, which keeps rounding noise out of the
 * imaginary part. Values leave through ok, directly or by way of real, angleOut or truth, so an
 * infinity or NaN becomes TooLarge; fail carries the other errors. There is no shared mutable
 * state.
 */
#include "ScientificMath.h"

#include <cmath>

namespace scientific {
namespace {

using bundled::isInteger;
using bundled::isReal;

// Here Pi is the number, not the operation code that doOperation compares against.
constexpr double Pi = 3.14159265358979323846;
constexpr double DegreesPerRadian = 180.0 / Pi;
constexpr double RadiansPerDegree = Pi / 180.0;
const double Ln10 = std::log(10.0);

// The single check for overflow: exp(1000) is infinite as a double and comes out as TooLarge.
Outcome ok(Complex z) { return bundled::finite(z, TooLarge); }
Outcome real(double x) { return ok(Complex(x, 0.0)); }
Outcome fail(uint16_t e) { return {Complex(), e}; }

Complex toRadians(Complex z, bool degrees) { return degrees ? z * RadiansPerDegree : z; }
// The complex overload finishes the result, while the double one below only converts, so its
// callers still wrap it in real.
Outcome angleOut(Complex z, bool degrees) { return ok(degrees ? z * DegreesPerRadian : z); }
double angleOut(double x, bool degrees) { return degrees ? x * DegreesPerRadian : x; }

// A real angle in degrees brought into [-180, 180] exactly (remainder is
// exact), so whole multiples of 90 can be recognised.
double reduced(double degrees, double period) { return std::remainder(degrees, period); }

Outcome fnSin(Complex z, bool degrees) {
    if (!isReal(z)) return ok(std::sin(toRadians(z, degrees)));
    if (!degrees) return real(std::sin(z.real()));
    // 450 reduces to 90 and gives exactly 1. Ties go to the even multiple, so 180 stays 180 but
    // 540 becomes -180; that is why both signs are tested.
    const double r = reduced(z.real(), 360.0);
    if (r == 0.0 || r == 180.0 || r == -180.0) return real(0.0);
    if (r == 90.0) return real(1.0);
    if (r == -90.0) return real(-1.0);
    // Converting after the reduction keeps the argument small, so large angles lose no accuracy in
    // the multiplication by a rounded Pi.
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
    // The tangent repeats every 180 degrees, so this shorter period brings 135 to -45 and 270 to
    // -90, and fewer cases need testing.
    const double r = reduced(z.real(), 180.0);
    // Tested in degrees because the radian value of 90 is rounded, and std::tan would return a
    // huge finite number instead of an error.
    if (r == 90.0 || r == -90.0) return fail(InfiniteAngle);
    if (r == 0.0) return real(0.0);
    if (r == 45.0) return real(1.0);
    if (r == -45.0) return real(-1.0);
    return real(std::tan(r * RadiansPerDegree));
}

Outcome fnAsin(Complex z, bool degrees) {
    // Within -1..1 the angle is real. A real argument outside, such as 2, goes on to the complex
    // routine, and its +0 imaginary part selects the side of the branch cut.
    if (isReal(z) && std::fabs(z.real()) <= 1.0) return real(angleOut(std::asin(z.real()), degrees));
    return angleOut(std::asin(z), degrees);
}

Outcome fnAcos(Complex z, bool degrees) {
    if (isReal(z) && std::fabs(z.real()) <= 1.0) return real(angleOut(std::acos(z.real()), degrees));
    return angleOut(std::acos(z), degrees);
}

Outcome fnAtan(Complex z, bool degrees) {
    if (isReal(z)) return real(angleOut(std::atan(z.real()), degrees));
    // i and -i are the poles of the arctangent.
    if (z.real() == 0.0 && std::fabs(z.imag()) == 1.0) return fail(InfiniteValue);
    return angleOut(std::atan(z), degrees);
}

Outcome fnSinh(Complex z, bool) { return isReal(z) ? real(std::sinh(z.real())) : ok(std::sinh(z)); }
Outcome fnCosh(Complex z, bool) { return isReal(z) ? real(std::cosh(z.real())) : ok(std::cosh(z)); }
Outcome fnTanh(Complex z, bool) { return isReal(z) ? real(std::tanh(z.real())) : ok(std::tanh(z)); }
Outcome fnAsinh(Complex z, bool) { return isReal(z) ? real(std::asinh(z.real())) : ok(std::asinh(z)); }

Outcome fnAcosh(Complex z, bool) {
    // Below 1 the real routine would give NaN, so acosh(0.5) takes the complex one and comes out
    // imaginary.
    if (isReal(z) && z.real() >= 1.0) return real(std::acosh(z.real()));
    return ok(std::acosh(z));
}

Outcome fnAtanh(Complex z, bool) {
    if (isReal(z)) {
        const double a = std::fabs(z.real());
        // The poles at 1 and -1 are reported first; real values beyond them have complex results
        // and fall through to the last line.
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
    // The principal value for a negative number: the logarithm of its size plus pi*i.
    return ok(Complex(std::log(-a), Pi));
}

Outcome fnLog(Complex z, bool) {
    if (!isReal(z)) return ok(std::log10(z));
    const double a = z.real();
    if (a == 0.0) return fail(LogOfZero);
    if (a > 0.0) return real(std::log10(a));
    // Dividing by Ln10 turns the angle to base 10 as well: log(-100) is 2 + 1.364i.
    return ok(Complex(std::log10(-a), Pi / Ln10));
}

Outcome fnSqrt(Complex z, bool) {
    if (!isReal(z)) return ok(std::sqrt(z));
    const double a = z.real();
    // Building the root of a negative number by hand keeps its real part exactly 0: sqrt(-4) is 0
    // + 2i.
    return a >= 0.0 ? real(std::sqrt(a)) : ok(Complex(0.0, std::sqrt(-a)));
}

Outcome fnAbs(Complex z, bool) { return real(isReal(z) ? std::fabs(z.real()) : std::abs(z)); }

Outcome fnArg(Complex z, bool degrees) {
    // On the axes the angle is exact in either unit.
    if (isReal(z)) return real(z.real() < 0.0 ? (degrees ? 180.0 : Pi) : 0.0);
    // The real axis is dealt with above, so the imaginary part is not 0 here and its sign alone
    // picks 90 or -90 degrees.
    if (z.real() == 0.0) return real((z.imag() > 0 ? 1.0 : -1.0) * (degrees ? 90.0 : Pi / 2));
    return real(angleOut(std::arg(z), degrees));
}

// Negating a zero imaginary part would give -0, so a real value gets a plain 0 instead.
Outcome fnConj(Complex z, bool) { return ok(Complex(z.real(), isReal(z) ? 0.0 : -z.imag())); }

// The rounding functions act on both parts of a complex number.
Outcome fnFloor(Complex z, bool) { return ok(Complex(std::floor(z.real()), std::floor(z.imag()))); }
Outcome fnCeil(Complex z, bool) { return ok(Complex(std::ceil(z.real()), std::ceil(z.imag()))); }
Outcome fnInt(Complex z, bool) { return ok(Complex(std::trunc(z.real()), std::trunc(z.imag()))); }
Outcome fnFrac(Complex z, bool) {
    // Truncation goes towards zero, so the fraction keeps the sign of x: frac(-2.5) is -0.5, and
    // int(x) + frac(x) gives x back.
    return ok(Complex(z.real() - std::trunc(z.real()), z.imag() - std::trunc(z.imag())));
}

// Multiplies together the squarings of z that match the binary digits of |n|. For n = 5 it takes
// z, skips z^2 and takes z^4. n = 0 runs no step and gives 1. The caller must pass a finite whole
// number.
Complex integerPower(Complex z, double n) {
    // The count stays a double because a whole exponent may be larger than an int can hold.
    double k = std::fabs(n);
    Complex result(1.0, 0.0), p = z;
    while (k > 0) {
        if (std::fmod(k, 2.0) == 1.0) result *= p;
        k = std::floor(k / 2);
        // The squaring after the last digit is skipped, as it is not needed and could overflow
        // although the result itself fits.
        if (k > 0) p *= p;
    }
    return n < 0 ? Complex(1.0, 0.0) / result : result;
}

Outcome truth(bool b) { return real(b ? 1.0 : 0.0); }

}  // namespace

// On false, f is left as it was, so it may be called only after true. A new one-operand function
// needs a case here as well as its name and help text.
bool unaryFunction(uint16_t code, Outcome (*&f)(Complex, bool)) {
    switch (code) {
    case Sin: f = fnSin; return true;
    case Cos: f = fnCos; return true;
    case Tan: f = fnTan; return true;
    case Asin: f = fnAsin; return true;
    case Acos: f = fnAcos; return true;
    case Atan: f = fnAtan; return true;
    case Sinh: f = fnSinh; return true;
    case Cosh: f = fnCosh; return true;
    case Tanh: f = fnTanh; return true;
    case Asinh: f = fnAsinh; return true;
    case Acosh: f = fnAcosh; return true;
    case Atanh: f = fnAtanh; return true;
    case Exp: f = fnExp; return true;
    case Ln: f = fnLn; return true;
    case Log: f = fnLog; return true;
    case Sqrt: f = fnSqrt; return true;
    case Abs: f = fnAbs; return true;
    case Arg: f = fnArg; return true;
    case Conj: f = fnConj; return true;
    case Floor: f = fnFloor; return true;
    case Ceil: f = fnCeil; return true;
    case Int: f = fnInt; return true;
    case Frac: f = fnFrac; return true;
    case Factorial: f = factorial; return true;
    default: return false;
    }
}

Outcome binaryElement(uint16_t code, Complex a, Complex b) {
    // Equality makes sense for complex numbers, so eq and ne come before the check that demands
    // real operands for the rest.
    if (code == Eq) return truth(a == b);
    if (code == Ne) return truth(a != b);
    if (!isReal(a) || !isReal(b)) return fail(NeedsReal);
    const double x = a.real(), y = b.real();
    switch (code) {
    case Mod: {
        // The result takes the divisor's sign: mod(-1,3) = 2, mod(1,-3) = -2.
        if (y == 0.0) return fail(ModuloByZero);
        // std::fmod gives the dividend's sign, so the next line adds the divisor when the signs
        // differ. A zero remainder is left out of that, or mod(6,-3) would give -3 instead of 0.
        double r = std::fmod(x, y);
        if (r != 0.0 && ((r < 0.0) != (y < 0.0))) r += y;
        return real(r);
    }
    case Lt: case Less: return truth(x < y);
    case Le: return truth(x <= y);
    case Gt: case Greater: return truth(x > y);
    case Ge: return truth(x >= y);
    case Min: return real(std::fmin(x, y));
    case Max: return real(std::fmax(x, y));
    default: return fail(bundled::UnknownFunction);
    }
}

Outcome power(Complex a, Complex b) {
    // Zero is settled first because its powers depend on the exponent alone: 0^0 is 1 and a
    // positive real part gives 0. The base is therefore not zero in the branches below.
    if (a == Complex(0.0, 0.0)) {
        if (b == Complex(0.0, 0.0)) return real(1.0);
        if (b.real() > 0.0) return real(0.0);
        return fail(ZeroNegativePower);
    }
    if (isReal(a) && isReal(b)) {
        const double x = a.real(), y = b.real();
        // A negative base has a real result only for a whole exponent, as in (-2)^3 = -8.
        if (x > 0.0 || isInteger(y)) return real(std::pow(x, y));
        return ok(std::pow(a, b));  // a negative base to a fraction: the principal value
    }
    // Whole powers by repeated squaring keep i^2 = -1 exact.
    if (isReal(b) && isInteger(b.real())) return ok(integerPower(a, b.real()));
    return ok(std::pow(a, b));
}

Outcome factorial(Complex z, bool) {
    if (!isReal(z)) return fail(NeedsReal);
    const double x = z.real();
    // Fractions, negative ones included, go to the gamma function, so 0.5! is about 0.886. This
    // comes before the negative test, which is meant only for whole numbers, where gamma has
    // poles.
    if (!isInteger(x)) return real(std::tgamma(x + 1.0));
    if (x < 0.0) return fail(NegativeFactorial);
    // 170! is about 7.26e306 and 171! no longer fits a double. The limit also keeps the conversion
    // to int below in range.
    if (x > 170.0) return fail(TooLarge);
    double f = 1.0;
    // 0 and 1 skip the loop and give 1.
    for (int k = 2; k <= int(x); ++k) f *= k;
    return real(f);
}

}  // namespace scientific
