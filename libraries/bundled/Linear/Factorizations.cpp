/*
 * Copies the input, has LAPACK overwrite the copy with packed factors, then unpacks the factors
 * the caller asked for. In qr and lu a null pointer means that factor is skipped, and qr then also
 * saves the work of forming Q. A nonzero LAPACK info becomes an error code through checked, except
 * a zero pivot in lu, which still leaves usable factors.
 */
#include "Factorizations.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "Lapack.h"

namespace linear {

uint16_t qr(const Dense& a, Dense* q, Dense* r) {
    const int m = a.rows, n = a.cols, k = std::min(m, n);
    Dense work = a;
    std::vector<Complex> tau(k);
    Complex query;
    // Length -1 makes this a query: the needed workspace size lands in query and nothing is
    // factored yet.
    lapack_int info = LAPACKE_zgeqrf_work(LAPACK_COL_MAJOR, m, n, work.data(), m, tau.data(), &query, -1);
    if (info) return checked(info, NoConvergence);
    std::vector<Complex> scratch(querySize(query));
    info = LAPACKE_zgeqrf_work(LAPACK_COL_MAJOR, m, n, work.data(), m, tau.data(), scratch.data(),
                               lapack_int(scratch.size()));
    if (info) return checked(info, NoConvergence);
    if (r) {
        *r = Dense(k, n);
        // Below the diagonal, work holds reflector data, so those entries of R stay out of the
        // copy.
        for (int j = 0; j < n; ++j)
            for (int i = 0; i <= std::min(j, k - 1); ++i) (*r)(i, j) = work(i, j);
    }
    if (!q) return 0;
    // The reflectors of the first k columns make Q.
    Dense reflectors(m, k);
    // Storage is column-major, so the first m * k entries are exactly the first k columns.
    std::copy_n(work.a.begin(), size_t(m) * size_t(k), reflectors.a.begin());
    info = LAPACKE_zungqr_work(LAPACK_COL_MAJOR, m, k, k, reflectors.data(), m, tau.data(), &query, -1);
    if (info) return checked(info, NoConvergence);
    scratch.assign(size_t(querySize(query)), Complex());
    info = LAPACKE_zungqr_work(LAPACK_COL_MAJOR, m, k, k, reflectors.data(), m, tau.data(), scratch.data(),
                               lapack_int(scratch.size()));
    if (info) return checked(info, NoConvergence);
    *q = std::move(reflectors);
    return 0;
}

uint16_t cholesky(const Dense& a, Dense& l) {
    if (!a.square()) return NotSquare;
    if (!isHermitian(a, false)) return NotHermitian;
    const int n = a.rows;
    l = a;
    lapack_int info = LAPACKE_zpotrf_work(LAPACK_COL_MAJOR, 'L', n, l.data(), n);
    if (info) return checked(info, NotPositiveDefinite);
    // zpotrf with 'L' leaves the strict upper triangle as it was in A, so it must be cleared.
    for (int j = 1; j < n; ++j)
        for (int i = 0; i < j; ++i) l(i, j) = 0.0;
    return 0;
}

uint16_t lu(const Dense& a, Dense* l, Dense* u, Dense* p) {
    const int m = a.rows, n = a.cols, k = std::min(m, n);
    Dense work = a;
    std::vector<lapack_int> pivots(k);
    const lapack_int info = LAPACKE_zgetrf_work(LAPACK_COL_MAJOR, m, n, work.data(), m, pivots.data());
    if (info < 0) return checked(info, NoConvergence);  // info > 0: an exact zero pivot, still factors
    if (l) {
        *l = Dense(m, k);
        for (int j = 0; j < k; ++j) {
            (*l)(j, j) = 1.0;
            for (int i = j + 1; i < m; ++i) (*l)(i, j) = work(i, j);
        }
    }
    if (u) {
        *u = Dense(k, n);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i <= std::min(j, k - 1); ++i) (*u)(i, j) = work(i, j);
    }
    if (p) {
        // Row i of P * A is row order[i] of A.
        std::vector<int> order(m);
        std::iota(order.begin(), order.end(), 0);
        // Pivots are 1-based row swaps to be applied in sequence, not a finished permutation. With
        // three rows, pivots 3, 3 turn 0,1,2 into 2,1,0 and then 2,0,1.
        for (int i = 0; i < k; ++i) std::swap(order[size_t(i)], order[size_t(pivots[size_t(i)] - 1)]);
        *p = Dense(m, m);
        for (int i = 0; i < m; ++i) (*p)(i, order[size_t(i)]) = 1.0;
    }
    return 0;
}

}  // namespace linear
