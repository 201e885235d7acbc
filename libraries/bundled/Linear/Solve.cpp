#include "Solve.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "Lapack.h"

namespace linear {

namespace {

double magnitude(Complex z) { return std::max(std::fabs(z.real()), std::fabs(z.imag())); }

}  // namespace

uint16_t solve(Dense transposed, const Dense& b, Dense& x) {
    if (b.rows != transposed.cols) return RowsDiffer;
    if (!transposed.square()) return leastSquares(linear::transpose(transposed), b, x);
    const int n = transposed.rows;
    // The matrix library's test of a singular matrix: |u_kk| at or below
    // n * eps * (largest element of row k of A, i.e. column k of A^T),
    // magnitudes as max(|re|,|im|). Scaling that column scales u_kk alike and
    // changes no pivoting, so it is the pivot of the row-equilibrated matrix:
    // zero within rounding whatever the rows' scales. (A condition estimate,
    // zgecon, would cost a sixth of the factorization.)
    std::vector<double> rowSize(n, 0.0);
    for (int k = 0; k < n; ++k)
        for (int i = 0; i < n; ++i) rowSize[size_t(k)] = std::max(rowSize[size_t(k)], magnitude(transposed(i, k)));
    std::vector<lapack_int> pivots(n);
    lapack_int info = LAPACKE_zgetrf_work(LAPACK_COL_MAJOR, n, n, transposed.data(), n, pivots.data());
    if (info) return checked(info, Singular);
    for (int k = 0; k < n; ++k)
        if (!(magnitude(transposed(k, k)) > n * DBL_EPSILON * rowSize[size_t(k)])) return Singular;
    x = b;
    info = LAPACKE_zgetrs_work(LAPACK_COL_MAJOR, 'T', n, x.cols, transposed.data(), n, pivots.data(), x.data(), n);
    return checked(info, Singular);
}

uint16_t leastSquares(const Dense& a, const Dense& b, Dense& x) {
    if (b.rows != a.rows) return RowsDiffer;
    const int m = a.rows, n = a.cols, nrhs = b.cols, ldb = std::max(m, n);
    Dense work = a;
    // zgelsd takes B in a max(m,n)-row array and leaves X in its first n rows.
    Dense rhs(ldb, nrhs);
    for (int j = 0; j < nrhs; ++j)
        for (int i = 0; i < m; ++i) rhs(i, j) = b(i, j);
    std::vector<double> s(std::min(m, n));
    const double rcond = std::max(m, n) * DBL_EPSILON;
    lapack_int rank = 0;
    Complex query;
    double rworkQuery = 0;
    lapack_int iworkQuery = 0;
    lapack_int info = LAPACKE_zgelsd_work(LAPACK_COL_MAJOR, m, n, nrhs, work.data(), m, rhs.data(), ldb, s.data(),
                                          rcond, &rank, &query, -1, &rworkQuery, &iworkQuery);
    if (info) return checked(info, NoConvergence);
    std::vector<Complex> scratch(querySize(query));
    std::vector<double> rwork(querySize(rworkQuery));
    std::vector<lapack_int> iwork(std::max<lapack_int>(iworkQuery, 1));
    info = LAPACKE_zgelsd_work(LAPACK_COL_MAJOR, m, n, nrhs, work.data(), m, rhs.data(), ldb, s.data(), rcond, &rank,
                               scratch.data(), lapack_int(scratch.size()), rwork.data(), iwork.data());
    if (info) return checked(info, NoConvergence);
    x = Dense(n, nrhs);
    for (int j = 0; j < nrhs; ++j)
        for (int i = 0; i < n; ++i) x(i, j) = rhs(i, j);
    return 0;
}

}  // namespace linear
