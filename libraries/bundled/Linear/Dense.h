// A dense complex matrix in LAPACK's column-major order, and its exchange
// with the program's value records (row-major, split real and imaginary
// parts). Every Linear function reads its operands into Dense, works on
// them with LAPACK and writes the result back.
#pragma once
#include <complex>
#include <cstddef>
#include <cstdint>

#include "sumora_library.h"

namespace linear {

using Complex = std::complex<double>;

// The elements of a Dense: zeroed, or, for a buffer about to be overwritten
// whole, not initialised at all (a std::vector would write every element
// first, a tenth of the time of an 800 x 800 solve). Buffers of 4 MiB and
// more lie on huge pages. Throws std::bad_alloc.
class Elements {
public:
    Elements() = default;
    Elements(size_t n, bool zeroed);
    Elements(const Elements& other);
    Elements(Elements&& other) noexcept;
    Elements& operator=(Elements other) noexcept;
    ~Elements();

    size_t size() const { return n_; }
    Complex* data() { return p_; }
    const Complex* data() const { return p_; }
    Complex* begin() { return p_; }
    Complex* end() { return p_ + n_; }
    const Complex* begin() const { return p_; }
    const Complex* end() const { return p_ + n_; }
    Complex& operator[](size_t k) { return p_[k]; }
    Complex operator[](size_t k) const { return p_[k]; }

private:
    Complex* p_ = nullptr;
    size_t n_ = 0;
};

struct Dense {
    int rows = 0;
    int cols = 0;
    Elements a;  // a[i + j * rows] is row i, column j

    Dense() = default;
    // Zeroed; with `zeroed` false the caller writes every element.
    Dense(int r, int c, bool zeroed = true) : rows(r), cols(c), a(size_t(r) * size_t(c), zeroed) {}
    Complex& operator()(int i, int j) { return a[size_t(i) + size_t(j) * size_t(rows)]; }
    Complex operator()(int i, int j) const { return a[size_t(i) + size_t(j) * size_t(rows)]; }
    Complex* data() { return a.data(); }
    const Complex* data() const { return a.data(); }
    bool square() const { return rows == cols; }
    bool vector() const { return rows == 1 || cols == 1; }
    size_t size() const { return a.size(); }
};

// Reads a numeric record (a number is 1 x 1). NeedsNumber for strings and
// empty values, NotFinite when an element is infinite or not a number.
uint16_t readDense(const Matrix& m, Dense& out);

// The same into the transpose of m: the record's row-major order is the
// column-major order of its transpose, so this is a plain copy (what a
// solver that can work on the transpose reads).
uint16_t readTransposed(const Matrix& m, Dense& out);

// m becomes d (a 1 x 1 result is a number). OutOfBounds past the record's
// limits (16-bit sides, SUMORA_MAX_ELEMENTS), TooLarge when an element is
// not finite; m is unchanged on failure.
uint16_t writeDense(Matrix& m, const Dense& d);

// True when a rows x cols result fits a value record.
bool fits(size_t rows, size_t cols);

// True when every imaginary part is zero.
bool isReal(const Dense& d);

// True when d is square and d(i,j) = conj(d(j,i)) to within rounding:
// |d(i,j) - conj(d(j,i))| <= 64 n eps max|d|, or exactly when `exact`.
bool isHermitian(const Dense& d, bool exact);

// The n x n identity.
Dense identity(int n);

// The conjugate transpose, and the plain one.
Dense adjoint(const Dense& d);
Dense transpose(const Dense& d);

// The product a * b (BLAS zgemm); a.cols must equal b.rows.
Dense product(const Dense& a, const Dense& b);

}  // namespace linear
