// The four operators on one pair of cells (re + im*i), as the matrix
// library applies them element by element. The evaluator's scalar
// shortcuts use the same formulas, so both give the same bits.
#pragma once
#include <complex>

namespace cell {

inline void add(double ar, double ai, double br, double bi, double& cr, double& ci) {
    cr = ar + br;
    ci = ai + bi;
}

inline void subtract(double ar, double ai, double br, double bi, double& cr, double& ci) {
    cr = ar - br;
    ci = ai - bi;
}

inline void multiply(double ar, double ai, double br, double bi, double& cr, double& ci) {
    cr = ar * br - ai * bi;
    ci = ar * bi + ai * br;
}

// The divisor is not 0 (the library reports that case before dividing).
inline void divide(double ar, double ai, double br, double bi, double& cr, double& ci) {
    if (ai == 0 && bi == 0) {  // the common real case, exactly as a real division
        cr = ar / br;
        ci = 0;
    } else {
        const std::complex<double> c = std::complex<double>(ar, ai) / std::complex<double>(br, bi);
        cr = c.real();
        ci = c.imag();
    }
}

}  // namespace cell
