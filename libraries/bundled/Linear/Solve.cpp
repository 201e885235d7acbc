#include "Solve.h"

#include <algorithm>
#include <cfloat>

#include "Lapack.h"

namespace linear {

uint16_t solve(const Dense& a, const Dense& b, Dense& x) {
    if (b.rows != a.rows) return RowsDiffer;
    if (!a.square()) return leastSquares(a, b, x);
    const int n = a.rows;
    Dense lu = a;
    std::vector<lapack_int> pivots(n);
    std::vector<double> rwork(2 * n);
    const double norm = LAPACKE_zlange_work(LAPACK_COL_MAJOR, '1', n, n, lu.data(), n, rwork.data());
    lapack_int info = LAPACKE_zgetrf_work(LAPACK_COL_MAJOR, n, n, lu.data(), n, pivots.data());
    if (info) return checked(info, Singular);
    double rcond = 0;
    std::vector<Complex> cwork(2 * n);
    info = LAPACKE_zgecon_work(LAPACK_COL_MAJOR, '1', n, lu.data(), n, norm, &rcond, cwork.data(), rwork.data());
    if (info) return checked(info, Singular);
    if (!(rcond >= DBL_EPSILON)) return Singular;
    x = b;
    info = LAPACKE_zgetrs_work(LAPACK_COL_MAJOR, 'N', n, x.cols, lu.data(), n, pivots.data(), x.data(), n);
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
