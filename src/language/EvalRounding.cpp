// Rounding to a number of significant digits (round(x, n) and the rounding
// flag of the format slot).
#include <cmath>

#include "language/EvalStack.h"
#include "language/Evaluator.h"

namespace {

const double Log10Of2 = std::log10(2.0);
const double Ln10 = std::log(10.0);

// More significant digits than a double carries: nothing to round.
constexpr int MaxDigits = 17;

double powerOfTen(int k) {
    double s = 1.0;
    for (int i = 0; i < k; ++i) s *= 10.0;
    return s;
}

// x = r * 10^q with 1 <= |r| < 10, then r is rounded to k+1 digits. The
// mantissa is normalised into [1, 10) for every magnitude: without that a
// value below 1 in magnitude would come out with r below 1 and lose one
// significant digit (0.123456 to 3 digits would give 0.12).
double roundPart(double x, int k, double s) {
    int e = 0;
    double m = std::frexp(x, &e);
    double t = e * Log10Of2;
    double q = std::trunc(t);
    double f = t - q;
    double r = std::exp(f * Ln10) * m;
    while (std::fabs(r) >= 10.0) {
        r /= 10.0;
        q += 1.0;
    }
    while (std::fabs(r) < 1.0) {
        r *= 10.0;
        q -= 1.0;
    }
    double d = m >= 0 ? std::trunc(r * s + 0.5) : std::trunc(r * s - 0.5);
    int shift = int(q) - k;
    // Dividing by an exact power of ten keeps 3.14 exactly 3.14 (multiplying
    // by the inexact 0.01 would not).
    double out;
    if (shift >= 0)
        out = d * std::pow(10.0, shift);
    else if (shift >= -300)
        out = d / std::pow(10.0, -shift);
    else  // subnormal magnitudes: 10^-shift itself would overflow
        out = d / 1e300 / std::pow(10.0, -shift - 300);
    // Rounding up past the largest double keeps the value as it was.
    return std::isfinite(out) ? out : x;
}

}  // namespace

void roundDigits(Matrix& value, int digits) {
    if (!eval::isNumeric(value)) return;
    // 17 digits and more keep the value; fewer than one round to one. (Any
    // int may come here: round(x,n) passes the user's n.)
    if (digits >= MaxDigits) return;
    const int k = digits < 1 ? 0 : digits - 1;
    double s = powerOfTen(k);
    size_t n = eval::elementCount(value);
    if (n > value.capacity) n = value.capacity;
    for (size_t i = 0; i < n; ++i) {
        double* parts[2] = {&value.re[i], &value.im[i]};
        for (double* part : parts)
            if (*part != 0.0 && std::isfinite(*part)) *part = roundPart(*part, k, s);
    }
}
