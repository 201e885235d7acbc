/*
 * Computes the eigenvalues of a square matrix with LAPACK, and its eigenvectors when vectors is
 * not null. eigen picks the solver: hermitian for an exactly Hermitian matrix, otherwise real or
 * general, whose results it then sorts. eigenHermitian goes straight to hermitian but accepts
 * asymmetry within rounding. Each solver calls its routine twice, first with a length of -1 to
 * learn the workspace sizes and then to compute. Values come back as an n x 1 column, with column
 * j of the vectors belonging to value j, and are meant to be used only when the return is 0.
 */
#include "Eigenvalues.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "Lapack.h"

namespace linear {
namespace {

// zheevd on the lower triangle of a.
uint16_t hermitian(const Dense& a, Dense& values, Dense* vectors) {
    const int n = a.rows;
    // zheevd overwrites its input, so it gets a copy; with job V the copy ends up holding the
    // eigenvectors.
    Dense work = a;
    std::vector<double> w(n);
    const char job = vectors ? 'V' : 'N';
    Complex lworkQuery;
    double lrworkQuery = 0;
    lapack_int liworkQuery = 0;
    lapack_int info = LAPACKE_zheevd_work(LAPACK_COL_MAJOR, job, 'L', n, work.data(), n, w.data(), &lworkQuery, -1,
                                          &lrworkQuery, -1, &liworkQuery, -1);
    if (info) return checked(info, NoConvergence);
    std::vector<Complex> cwork(querySize(lworkQuery));
    std::vector<double> rwork(querySize(lrworkQuery));
    std::vector<lapack_int> iwork(liworkQuery < 1 ? 1 : liworkQuery);
    info = LAPACKE_zheevd_work(LAPACK_COL_MAJOR, job, 'L', n, work.data(), n, w.data(), cwork.data(),
                               lapack_int(cwork.size()), rwork.data(), lapack_int(rwork.size()), iwork.data(),
                               lapack_int(iwork.size()));
    if (info) return checked(info, NoConvergence);
    values = Dense(n, 1);
    // zheevd delivers the values in ascending order, so they need no sorting.
    for (int i = 0; i < n; ++i) values(i, 0) = w[size_t(i)];
    if (vectors) *vectors = std::move(work);
    return 0;
}

// dgeev on the real parts; a pair (wr, +wi), (wr, -wi) has the vectors
// vr(:,j) +- i vr(:,j+1).
uint16_t real(const Dense& a, Dense& values, Dense* vectors) {
    const int n = a.rows;
    std::vector<double> work(a.size()), wr(n), wi(n);
    for (size_t k = 0; k < a.size(); ++k) work[k] = a.a[k].real();
    // Without vectors the array is not referenced, but its leading dimension must still be at
    // least 1, hence the single element.
    std::vector<double> vr(vectors ? a.size() : 1);
    const char job = vectors ? 'V' : 'N';
    double query = 0;
    lapack_int info = LAPACKE_dgeev_work(LAPACK_COL_MAJOR, 'N', job, n, work.data(), n, wr.data(), wi.data(),
                                         nullptr, 1, vr.data(), vectors ? n : 1, &query, -1);
    if (info) return checked(info, NoConvergence);
    std::vector<double> scratch(querySize(query));
    info = LAPACKE_dgeev_work(LAPACK_COL_MAJOR, 'N', job, n, work.data(), n, wr.data(), wi.data(), nullptr, 1,
                              vr.data(), vectors ? n : 1, scratch.data(), lapack_int(scratch.size()));
    if (info) return checked(info, NoConvergence);
    values = Dense(n, 1);
    for (int i = 0; i < n; ++i) values(i, 0) = Complex(wr[size_t(i)], wi[size_t(i)]);
    if (!vectors) return 0;
    *vectors = Dense(n, n);
    auto at = [&](int i, int j) { return vr[size_t(i) + size_t(j) * size_t(n)]; };
    for (int j = 0; j < n; ++j) {
        // A real eigenvalue has a real vector, which takes up one column of vr.
        if (wi[size_t(j)] == 0.0) {
            for (int i = 0; i < n; ++i) (*vectors)(i, j) = at(i, j);
            continue;
        }
        if (j + 1 >= n) return NoConvergence;  // a pair cut short: not LAPACK's output
        // LAPACK puts the value with the positive imaginary part first. With wi = 1, -1 in columns
        // 0 and 1, the vectors are vr0 + i vr1 and vr0 - i vr1.
        for (int i = 0; i < n; ++i) {
            (*vectors)(i, j) = Complex(at(i, j), at(i, j + 1));
            (*vectors)(i, j + 1) = Complex(at(i, j), -at(i, j + 1));
        }
        // Column j + 1 is already written; the loop must not take it for the start of another
        // pair.
        ++j;
    }
    return 0;
}

uint16_t general(const Dense& a, Dense& values, Dense* vectors) {
    const int n = a.rows;
    Dense work = a;
    values = Dense(n, 1);
    Dense vr = vectors ? Dense(n, n) : Dense(1, 1);
    std::vector<double> rwork(2 * n);
    const char job = vectors ? 'V' : 'N';
    Complex query;
    // zgeev writes the eigenvalues straight into values, which is already a complex column.
    lapack_int info = LAPACKE_zgeev_work(LAPACK_COL_MAJOR, 'N', job, n, work.data(), n, values.data(), nullptr, 1,
                                         vr.data(), vectors ? n : 1, &query, -1, rwork.data());
    if (info) return checked(info, NoConvergence);
    std::vector<Complex> scratch(querySize(query));
    info = LAPACKE_zgeev_work(LAPACK_COL_MAJOR, 'N', job, n, work.data(), n, values.data(), nullptr, 1, vr.data(),
                              vectors ? n : 1, scratch.data(), lapack_int(scratch.size()), rwork.data());
    if (info) return checked(info, NoConvergence);
    if (vectors) *vectors = std::move(vr);
    return 0;
}

// Values in ascending order of real part, then imaginary part, and the
// vectors alike. LAPACK's order differs between a run with vectors and one
// without, so sorting is what makes eig(A) and eigv(A) line up.
void sortByValue(Dense& values, Dense* vectors) {
    const int n = values.rows;
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    auto less = [&](int x, int y) {
        const Complex a = values(x, 0), b = values(y, 0);
        // A conjugate pair has equal real parts, so the imaginary part decides: 1+2i, 1-2i becomes
        // 1-2i, 1+2i.
        return a.real() != b.real() ? a.real() < b.real() : a.imag() < b.imag();
    };
    std::stable_sort(order.begin(), order.end(), less);
    Dense sorted(n, 1);
    // order holds source positions: values 3, 1, 2 give order 1, 2, 0. The same order then moves
    // the vectors, which keeps each beside its value.
    for (int i = 0; i < n; ++i) sorted(i, 0) = values(order[size_t(i)], 0);
    values = std::move(sorted);
    if (!vectors) return;
    Dense columns(n, n);
    // A column is contiguous in column-major order, so n elements from its row 0 are the whole
    // vector.
    for (int j = 0; j < n; ++j)
        std::copy_n(&(*vectors)(0, order[size_t(j)]), n, &columns(0, j));
    *vectors = std::move(columns);
}

}  // namespace

uint16_t eigen(const Dense& a, Dense& values, Dense* vectors) {
    if (!a.square()) return NotSquare;
    // The test is exact because hermitian reads only the lower triangle: a small difference in the
    // upper one would be dropped silently.
    if (isHermitian(a, true)) return hermitian(a, values, vectors);
    const uint16_t e = isReal(a) ? real(a, values, vectors) : general(a, values, vectors);
    // After an error the outputs may be unset or partly filled, so they are not sorted.
    if (!e) sortByValue(values, vectors);
    return e;
}

uint16_t eigenHermitian(const Dense& a, Dense& values, Dense* vectors) {
    if (!a.square()) return NotSquare;
    // Here a difference within the tolerance is accepted, and the lower triangle alone decides the
    // result.
    if (!isHermitian(a, false)) return NotHermitian;
    return hermitian(a, values, vectors);
}

}  // namespace linear
