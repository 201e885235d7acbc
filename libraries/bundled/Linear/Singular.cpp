/*
 * Derives rank, null space, condition number and pseudo-inverse from one singular value
 * decomposition. decompose runs LAPACK on a copy, and its job letter decides how much of U and V^H
 * is formed. Rank, null space and pseudo-inverse share one tolerance, so they agree on which
 * singular values count as zero.
 */
#include "Singular.h"

#include <algorithm>
#include <cfloat>

#include "Lapack.h"

namespace linear {
namespace {

// zgesdd with jobz 'N' (values), 'S' (thin factors) or 'A' (full factors).
uint16_t decompose(const Dense& a, char job, std::vector<double>& s, Dense* u, Dense* vt) {
    const int m = a.rows, n = a.cols, k = std::min(m, n), big = std::max(m, n);
    Dense work = a;
    s.assign(size_t(k), 0.0);
    const int uCols = job == 'A' ? m : k, vtRows = job == 'A' ? n : k;
    // With 'N' the factors are not referenced, yet LAPACK still wants leading dimensions of at
    // least 1.
    Dense uOut = job == 'N' ? Dense(1, 1) : Dense(m, uCols);
    Dense vtOut = job == 'N' ? Dense(1, 1) : Dense(vtRows, n);
    const size_t lrwork = job == 'N' ? size_t(7) * k
                                     : std::max(size_t(5) * k * k + size_t(5) * k,
                                                size_t(2) * big * k + size_t(2) * k * k + size_t(k));
    std::vector<double> rwork(std::max<size_t>(lrwork, 1));
    std::vector<lapack_int> iwork(size_t(8) * k);
    Complex query;
    auto run = [&](Complex* scratch, lapack_int lwork) {
        return LAPACKE_zgesdd_work(LAPACK_COL_MAJOR, job, m, n, work.data(), m, s.data(), uOut.data(), uOut.rows,
                                   vtOut.data(), vtOut.rows, scratch, lwork, rwork.data(), iwork.data());
    };
    // The first run asks for the workspace size; the second decomposes and destroys work.
    lapack_int info = run(&query, -1);
    if (info) return checked(info, NoConvergence);
    std::vector<Complex> scratch(querySize(query));
    info = run(scratch.data(), lapack_int(scratch.size()));
    if (info) return checked(info, NoConvergence);
    if (u) *u = std::move(uOut);
    if (vt) *vt = std::move(vtOut);
    return 0;
}

double tolerance(const Dense& a, const std::vector<double>& s) {
    // The threshold is relative to the largest value: a 3 x 2 matrix with largest value 10 gets
    // about 6.7e-15.
    return s.empty() ? 0.0 : std::max(a.rows, a.cols) * DBL_EPSILON * s.front();
}

int countAbove(const std::vector<double>& s, double tol) {
    return int(std::count_if(s.begin(), s.end(), [tol](double x) { return x > tol; }));
}

}  // namespace

uint16_t singularValues(const Dense& a, std::vector<double>& s) { return decompose(a, 'N', s, nullptr, nullptr); }

uint16_t singularFactors(const Dense& a, std::vector<double>& s, Dense* u, Dense* vt) {
    return decompose(a, 'S', s, u, vt);
}

uint16_t rank(const Dense& a, int& out) {
    std::vector<double> s;
    if (uint16_t e = singularValues(a, s)) return e;
    out = countAbove(s, tolerance(a, s));
    return 0;
}

uint16_t nullSpace(const Dense& a, Dense& out) {
    std::vector<double> s;
    Dense vt;
    // The full V^H is needed: a wide matrix has null vectors beyond the k rows of the thin factor.
    if (uint16_t e = decompose(a, 'A', s, nullptr, &vt)) return e;
    // A 2 x 3 matrix of rank 2 leaves 3 - 2 = 1 basis column, from row 2 of vt.
    const int n = a.cols, r = countAbove(s, tolerance(a, s));
    if (r == n) return NoNullSpace;
    // The rows r..n-1 of V^H, conjugated, are the basis columns.
    out = Dense(n, n - r);
    for (int j = r; j < n; ++j)
        for (int i = 0; i < n; ++i) out(i, j - r) = std::conj(vt(j, i));
    return 0;
}

uint16_t conditionNumber(const Dense& a, double& out) {
    std::vector<double> s;
    if (uint16_t e = singularValues(a, s)) return e;
    // The smallest value is last, and an exact zero would make the quotient infinite.
    if (s.back() == 0.0) return Singular;
    out = s.front() / s.back();
    return 0;
}

uint16_t pseudoInverse(const Dense& a, Dense& out) {
    std::vector<double> s;
    Dense u, vt;
    if (uint16_t e = singularFactors(a, s, &u, &vt)) return e;
    const double tol = tolerance(a, s);
    // V * diag(1/s) over the kept values, then times U^H.
    Dense w = adjoint(vt);
    for (int l = 0; l < w.cols; ++l) {
        // Inverting a value at rounding level would swamp the result with noise, so its direction
        // is dropped by using 0.
        const double inverse = s[size_t(l)] > tol ? 1.0 / s[size_t(l)] : 0.0;
        for (int i = 0; i < w.rows; ++i) w(i, l) *= inverse;
    }
    // n x k times k x m gives the n x m shape of the pseudo-inverse.
    out = product(w, adjoint(u));
    return 0;
}

}  // namespace linear
