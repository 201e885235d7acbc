/*
 * Copies value records into column-major complex matrices and back, and supplies the basic matrix
 * operations used between the two. Elements owns the buffer behind each Dense, and the readers
 * allocate it unzeroed because they fill it whole. They validate the record before copying and
 * detect infinities and NaNs during the copy, so on NotFinite the output has already been
 * overwritten. writeDense works the other way round and finishes its own checks before it touches
 * the record.
 */
#include "Dense.h"

#include <cblas.h>
#include <sys/mman.h>

#include <cfloat>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "LinearErrors.h"

namespace linear {

namespace {

// A large buffer on huge pages: an 800 x 800 matrix on 4 KiB pages costs
// thousands of TLB misses during a factorization (about 8% of its time).
Complex* hugeBuffer(size_t bytes) {
#if defined(MADV_HUGEPAGE)
    constexpr size_t Huge = size_t(2) << 20;
    if (bytes < 2 * Huge) return nullptr;
    // aligned_alloc wants a multiple of the alignment. An 800 x 800 matrix needs 640004 * 16 =
    // 10240064 bytes, which rounds up to five pages of 2 MiB.
    bytes = (bytes + Huge - 1) / Huge * Huge;
    void* p = std::aligned_alloc(Huge, bytes);
    // Only a hint, so its result is ignored: the memory is usable without huge pages.
    if (p) madvise(p, bytes, MADV_HUGEPAGE);
    return static_cast<Complex*>(p);
#else
    (void)bytes;
    return nullptr;
#endif
}

}  // namespace

// OpenBLAS's vector kernels load a few elements past the end of an odd
// length (harmless, but memory checkers report it): room for them.
constexpr size_t Slack = 4;

// n_ leaves out the slack, so size and end cover the real elements only.
Elements::Elements(size_t n, bool zeroed) : n_(n) {
    const size_t bytes = (n + Slack) * sizeof(Complex);
    p_ = hugeBuffer(bytes);
    if (p_ && zeroed) std::memset(static_cast<void*>(p_), 0, bytes);
    // Reached for small buffers and when the huge one could not be had. Memory from either source
    // is released with std::free.
    if (!p_) p_ = static_cast<Complex*>(zeroed ? std::calloc(1, bytes) : std::malloc(bytes));
    if (!p_) throw std::bad_alloc();
}

Elements::Elements(const Elements& other) : Elements(other.n_, false) {
    // A default-constructed source has a null pointer, which memcpy must not be given.
    if (n_) std::memcpy(p_, other.p_, n_ * sizeof(Complex));
}

// The source is left empty, and freeing its null pointer does nothing. A Dense that is moved from
// still keeps its old rows and cols.
Elements::Elements(Elements&& other) noexcept : p_(other.p_), n_(other.n_) {
    other.p_ = nullptr;
    other.n_ = 0;
}

// The parameter is already a copy or a moved value, so swapping cannot fail, and the old buffer is
// freed along with the parameter.
Elements& Elements::operator=(Elements other) noexcept {
    std::swap(p_, other.p_);
    std::swap(n_, other.n_);
    return *this;
}

Elements::~Elements() { std::free(p_); }

namespace {

bool numeric(const Matrix& m) {
    return (m.type == MATRIX_NUMBER || m.type == MATRIX_MATRIX) && m.re && m.im && m.rows > 0 && m.cols > 0 &&
           m.capacity >= size_t(m.rows) * m.cols;
}

bool finite(const Dense& d) {
    for (const Complex& z : d.a)
        if (!std::isfinite(z.real()) || !std::isfinite(z.imag())) return false;
    return true;
}

// 0 times every part: NaN when any part is infinite or NaN. Summed in the
// copying loop, where a separate check would read the matrix again.
inline double poison(double re, double im) { return re * 0.0 + im * 0.0; }

// Tiles small enough for both sides of the transposing copy to stay in cache.
constexpr int Tile = 32;

}  // namespace

uint16_t readDense(const Matrix& m, Dense& out) {
    if (!numeric(m)) return NeedsNumber;
    const int rows = m.rows, cols = m.cols;
    out = Dense(rows, cols, false);
    double bad = 0.0;
    for (int i0 = 0; i0 < rows; i0 += Tile)
        for (int j0 = 0; j0 < cols; j0 += Tile)
            for (int i = i0; i < std::min(rows, i0 + Tile); ++i) {
                const size_t row = size_t(i) * cols;
                for (int j = j0; j < std::min(cols, j0 + Tile); ++j) {
                    out(i, j) = Complex(m.re[row + j], m.im[row + j]);
                    bad += poison(m.re[row + j], m.im[row + j]);
                }
            }
    // One NaN term makes the whole sum NaN, which is unequal to 0.0. This relies on IEEE
    // arithmetic; a build that assumes finite math could drop the test.
    return bad == 0.0 ? 0 : NotFinite;
}

uint16_t readTransposed(const Matrix& m, Dense& out) {
    if (!numeric(m)) return NeedsNumber;
    out = Dense(m.cols, m.rows, false);
    double bad = 0.0;
    // For a 2 x 3 record, row 1, column 0 is element 3; in the 3 x 2 output that is row 0, column
    // 1, at 0 + 1 * 3.
    for (size_t k = 0; k < out.size(); ++k) {
        out.a[k] = Complex(m.re[k], m.im[k]);
        bad += poison(m.re[k], m.im[k]);
    }
    return bad == 0.0 ? 0 : NotFinite;
}

bool fits(size_t rows, size_t cols) {
    return rows >= 1 && cols >= 1 && rows <= 0xFFFF && cols <= 0xFFFF && rows * cols <= SUMORA_MAX_ELEMENTS;
}

uint16_t writeDense(Matrix& m, const Dense& d) {
    // Once the sides fit, the casts to uint16_t below lose nothing.
    if (!fits(size_t(d.rows), size_t(d.cols))) return OutOfBounds;
    if (!finite(d)) return TooLarge;
    if (uint16_t e = resizeMatrix(&m, uint16_t(d.rows), uint16_t(d.cols))) return e;
    for (int i = 0; i < d.rows; ++i) {
        double* re = m.re + size_t(i) * d.cols;
        double* im = m.im + size_t(i) * d.cols;
        for (int j = 0; j < d.cols; ++j) {
            const Complex z = d(i, j);
            // No -0 left behind: it would show as a sign.
            re[j] = z.real() == 0.0 ? 0.0 : z.real();
            im[j] = z.imag() == 0.0 ? 0.0 : z.imag();
        }
    }
    return 0;
}

bool isReal(const Dense& d) {
    for (const Complex& z : d.a)
        if (z.imag() != 0.0) return false;
    return true;
}

bool isHermitian(const Dense& d, bool exact) {
    if (!d.square()) return false;
    double largest = 0.0;
    if (!exact)
        for (const Complex& z : d.a) largest = std::max(largest, std::abs(z));
    // For n = 100 and a largest element of 1 this is about 1.4e-12.
    const double tolerance = exact ? 0.0 : 64.0 * d.rows * DBL_EPSILON * largest;
    for (int j = 0; j < d.cols; ++j)
        for (int i = j; i < d.rows; ++i)
            if (std::abs(d(i, j) - std::conj(d(j, i))) > tolerance) return false;
    return true;
}

Dense identity(int n) {
    Dense d(n, n);
    for (int i = 0; i < n; ++i) d(i, i) = 1.0;
    return d;
}

Dense adjoint(const Dense& d) {
    Dense t(d.cols, d.rows);
    for (int j = 0; j < d.cols; ++j)
        for (int i = 0; i < d.rows; ++i) t(j, i) = std::conj(d(i, j));
    return t;
}

Dense transpose(const Dense& d) {
    Dense t(d.cols, d.rows);
    for (int j = 0; j < d.cols; ++j)
        for (int i = 0; i < d.rows; ++i) t(j, i) = d(i, j);
    return t;
}

Dense product(const Dense& a, const Dense& b) {
    Dense c(a.rows, b.cols);
    const Complex one(1.0), zero(0.0);
    cblas_zgemm(CblasColMajor, CblasNoTrans, CblasNoTrans, a.rows, b.cols, a.cols, &one, a.data(), a.rows,
                b.data(), b.rows, &zero, c.data(), c.rows);
    return c;
}

}  // namespace linear
