// Plain complex matrices for checking the Linear Library by residuals: random
// well-conditioned operands put into variables, results read back from value
// records, and the few products and norms a residual needs (naive loops, so
// the check does not lean on the code it checks).
#pragma once
#include <cmath>
#include <complex>
#include <random>
#include <vector>

#include "values/Matrix.h"

namespace libtest {

using Cx = std::complex<double>;

struct Plain {
    int rows = 0, cols = 0;
    std::vector<Cx> a;  // row-major
    Plain() = default;
    Plain(int r, int c) : rows(r), cols(c), a(size_t(r) * size_t(c)) {}
    Cx& operator()(int i, int j) { return a[size_t(i) * size_t(cols) + size_t(j)]; }
    Cx operator()(int i, int j) const { return a[size_t(i) * size_t(cols) + size_t(j)]; }
};

inline Plain fromRecord(const Matrix& m) {
    Plain p(m.rows, m.cols);
    for (size_t k = 0; k < p.a.size(); ++k) p.a[k] = Cx(m.re[k], m.im[k]);
    return p;
}

inline void toRecord(const Plain& p, Matrix& m) {
    resizeMatrix(&m, uint16_t(p.rows), uint16_t(p.cols));
    for (size_t k = 0; k < p.a.size(); ++k) {
        m.re[k] = p.a[k].real();
        m.im[k] = p.a[k].imag();
    }
}

// Entries uniform in [-1,1] + [-1,1]i, plus `shift` on the diagonal (a
// shift of a few sqrt(n) keeps the condition number small).
inline Plain randomPlain(int rows, int cols, unsigned seed, double shift = 0.0) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    Plain p(rows, cols);
    for (Cx& z : p.a) z = Cx(u(rng), u(rng));
    for (int i = 0; i < std::min(rows, cols); ++i) p(i, i) += shift;
    return p;
}

inline Plain operator*(const Plain& x, const Plain& y) {
    Plain out(x.rows, y.cols);
    for (int i = 0; i < x.rows; ++i)
        for (int k = 0; k < x.cols; ++k) {
            const Cx xik = x(i, k);
            for (int j = 0; j < y.cols; ++j) out(i, j) += xik * y(k, j);
        }
    return out;
}

inline Plain operator-(Plain x, const Plain& y) {
    for (size_t k = 0; k < x.a.size(); ++k) x.a[k] -= y.a[k];
    return x;
}

inline Plain adjoint(const Plain& x) {
    Plain out(x.cols, x.rows);
    for (int i = 0; i < x.rows; ++i)
        for (int j = 0; j < x.cols; ++j) out(j, i) = std::conj(x(i, j));
    return out;
}

inline Plain diagonal(const Plain& column) {
    const int n = int(column.a.size());
    Plain out(n, n);
    for (int i = 0; i < n; ++i) out(i, i) = column.a[size_t(i)];
    return out;
}

inline Plain identityPlain(int n) {
    Plain out(n, n);
    for (int i = 0; i < n; ++i) out(i, i) = 1.0;
    return out;
}

inline double frobenius(const Plain& x) {
    double s = 0;
    for (const Cx& z : x.a) s += std::norm(z);
    return std::sqrt(s);
}

}  // namespace libtest
