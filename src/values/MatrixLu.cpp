// LU factorisation through LAPACKE (OpenBLAS). Kept apart from the Eigen code
// so that the two LAPACK declarations never meet in one file.
#include "values/MatrixLu.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

// LAPACK's complex type is layout-compatible with std::complex; say so before
// the header picks C99 _Complex.
#define lapack_complex_float std::complex<float>
#define lapack_complex_double std::complex<double>
#include <lapacke.h>

namespace matrix_lu {

void ComplexBuffer::resize(size_t count) {
    std::free(data_);
    data_ = nullptr;
    size_ = 0;
    size_t bytes = std::max<size_t>(count, 1) * sizeof(Complex);
#if defined(MADV_HUGEPAGE)
    // A fresh 10 MB array costs thousands of page faults and TLB misses
    // during the factorisation; huge pages take ~8% off an 800x800 LU.
    constexpr size_t kHuge = size_t(2) << 20;
    if (bytes >= 2 * kHuge) {
        bytes = (bytes + kHuge - 1) / kHuge * kHuge;
        data_ = static_cast<Complex*>(std::aligned_alloc(kHuge, bytes));
        if (data_) madvise(data_, bytes, MADV_HUGEPAGE);
    }
#endif
    if (!data_) data_ = static_cast<Complex*>(std::malloc(bytes));
    if (!data_) throw std::bad_alloc();
    size_ = count;
}

void gather(const double* re, const double* im, size_t count, ComplexBuffer& out) {
    out.resize(count);
    gather(re, im, count, out.data());
}

void gather(const double* re, const double* im, size_t count, Complex* out) {
    for (size_t i = 0; i < count; ++i) out[i] = Complex(re[i], im[i]);
}

void scatter(const Complex* in, size_t count, double* re, double* im) {
    for (size_t i = 0; i < count; ++i) {
        re[i] = in[i].real();
        im[i] = in[i].imag();
    }
}

MatrixResult factor(const Matrix* m, Factors& f) {
    const int n = m->rows;
    f.n = n;
    f.lu.resize(size_t(n) * n);
    // rowSize[k]: the largest size in row k of A, i.e. column k of the
    // A^T that LAPACK factors. Scaling that column scales pivot u_kk alike
    // and changes no pivoting choice, so |u_kk| / rowSize[k] is the pivot of
    // the row-equilibrated matrix.
    // Sizes are max(|re|, |im|) (within a factor sqrt(2) of the modulus):
    // std::abs of a complex is a hypot call, which would cost as much as a
    // small factorisation, and squares would overflow past 1e154.
    std::vector<double> rowSize(n, 0.0);
    for (int k = 0; k < n; ++k) {
        const size_t base = size_t(k) * n;
        double largest = 0;
        for (int j = 0; j < n; ++j) {
            const double re = m->re[base + j], im = m->im[base + j];
            f.lu[base + j] = Complex(re, im);
            largest = std::max(largest, std::max(std::abs(re), std::abs(im)));
        }
        if (!(largest > 0)) return MATRIX_SINGULAR;  // a zero row (or NaN)
        rowSize[k] = largest;
    }
    f.pivots.resize(n);
    lapack_int info = LAPACKE_zgetrf_work(LAPACK_COL_MAJOR, n, n, f.lu.data(), n, f.pivots.data());
    if (info < 0) return MATRIX_LU_FAILED;
    if (info > 0) return MATRIX_SINGULAR;
    const double tiny = n * DBL_EPSILON;
    for (int k = 0; k < n; ++k) {
        const Complex u = f.lu[size_t(k) * n + k];
        if (std::max(std::abs(u.real()), std::abs(u.imag())) <= tiny * rowSize[k]) return MATRIX_SINGULAR;
    }
    return MATRIX_OK;
}

Complex determinant(const Factors& f) {
    Complex mantissa = 1.0;
    long exponent = 0;
    for (int k = 0; k < f.n; ++k) {
        mantissa *= f.lu[size_t(k) * f.n + k];
        if (f.pivots[k] != k + 1) mantissa = -mantissa;
        double size = std::max(std::abs(mantissa.real()), std::abs(mantissa.imag()));
        if (size == 0 || !std::isfinite(size)) return mantissa;
        int e = 0;
        std::frexp(size, &e);
        mantissa = Complex(std::ldexp(mantissa.real(), -e), std::ldexp(mantissa.imag(), -e));
        exponent += e;
    }
    exponent = std::clamp(exponent, -100000L, 100000L);
    return Complex(std::ldexp(mantissa.real(), int(exponent)), std::ldexp(mantissa.imag(), int(exponent)));
}

MatrixResult invert(Factors& f) {
    const int n = f.n;
    Complex query;
    if (LAPACKE_zgetri_work(LAPACK_COL_MAJOR, n, f.lu.data(), n, f.pivots.data(), &query, -1) != 0)
        return MATRIX_LU_FAILED;
    std::vector<Complex> work(std::max<size_t>(size_t(query.real()), size_t(n)));
    lapack_int info = LAPACKE_zgetri_work(LAPACK_COL_MAJOR, n, f.lu.data(), n, f.pivots.data(),
                                          work.data(), lapack_int(work.size()));
    if (info > 0) return MATRIX_SINGULAR;
    return info == 0 ? MATRIX_OK : MATRIX_LU_FAILED;
}

MatrixResult solve(const Factors& f, Complex* rhs, int nrhs) {
    lapack_int info = LAPACKE_zgetrs_work(LAPACK_COL_MAJOR, 'N', f.n, nrhs, f.lu.data(), f.n,
                                          f.pivots.data(), rhs, f.n);
    return info == 0 ? MATRIX_OK : MATRIX_LU_FAILED;
}

}  // namespace matrix_lu
