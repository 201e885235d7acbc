/*
 * Splits off the whole part of |x| and expands the rest as a continued fraction, stopping at the
 * first convergent within the tolerance.
 */
#include "format/FractionText.h"

#include <cmath>

#include "format/NumberPrinter.h"

namespace {
constexpr double kMaxDenominator = 2147483647.0;
constexpr int kMaxTerms = 64;  // convergents' denominators grow at least like Fibonacci numbers
}  // namespace

std::string fractionText(double x, double tolerance) {
    std::string sign(1, x < 0 ? '-' : ' ');
    x = std::fabs(x);
    double v = std::floor(x);
    double u = x - v;
    if (u < tolerance || u == 0) return sign + printNumber(std::string_view("%G"), v);

    double s = u;
    double w = std::floor(u);
    double k1 = 1, k2 = 0;
    double z = 1, p = 0;
    for (int term = 0; term < kMaxTerms; ++term) {
        // Never divides by zero: u is above 0 on the first pass, and the loop ends once s equals
        // w.
        double next_s = 1 / (s - w);
        double next_w = std::floor(next_s);
        // Denominator recurrence; for 0.75 the terms 1 and 3 give 1*1+0 = 1, then 3*1+1 = 4, and
        // rounding 4*0.75 gives 3/4.
        double next_z = next_w * k1 + k2;
        if (!std::isfinite(next_z) || next_z > kMaxDenominator) {
            if (term == 0) {  // u is too small a part to show: only the whole number
                return sign + printNumber(std::string_view("%G"), v);
            }
            break;  // keep the last convergent that fits
        }
        s = next_s;
        w = next_w;
        z = next_z;
        k2 = k1;
        k1 = z;
        p = std::floor(z * u + 0.5);
        if (s == w || std::fabs(u - p / z) <= tolerance) break;
    }
    long long q = static_cast<long long>(z);
    long long numerator = static_cast<long long>(p);
    // The rest rounded up to a whole: 2.95 with tolerance 0.1 gives " 3".
    if (q == 1) return sign + printNumber(std::string_view("%G"), v + p);
    std::string fraction = std::to_string(numerator) + "/" + std::to_string(q);
    if (v != 0) return sign + printNumber(std::string_view("%G"), v) + "  " + fraction;
    return sign + fraction;
}
