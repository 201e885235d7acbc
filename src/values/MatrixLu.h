// Complex LU factorisation with partial pivoting (LAPACK zgetrf), shared by
// the inverse, the determinant and right division (its interleaved buffer and
// copies also serve the complex product). Internal to the library.
//
// The record's row-major cells are gathered unchanged into one interleaved
// column-major buffer, which LAPACK therefore sees as the TRANSPOSE A^T. That
// costs nothing: det(A^T) = det(A), the column-major inverse of A^T is the
// row-major inverse of A, and A / B solves B^T X^T = A^T, whose column-major
// right-hand side is again A's row-major cells.
//
// Singularity: a matrix is treated as singular when a pivot |u_kk| is at or
// below n * DBL_EPSILON * max_j |a_kj| (|z| measured as max(|re|, |im|)) — zero, within the rounding of the
// factorisation, relative to the size of A's row k (an exactly zero pivot or a
// zero row included). Measuring against the row rather than the whole matrix
// keeps the test independent of row scaling: diag(1e200, 1e-200) is regular,
// [0.1,0.2;0.3,0.6] (whose rounding leaves a pivot of ~1e-17) is singular.
#pragma once
#include <algorithm>
#include <complex>
#include <cstdlib>
#include <new>
#include <vector>

#include "values/Matrix.h"

namespace matrix_lu {

using Complex = std::complex<double>;

// An uninitialised complex array: every use writes all of it first, and
// skipping the zero-fill of a vector saves a pass over up to 10 MB. Large
// arrays ask for transparent huge pages (see resize).
// resize throws std::bad_alloc (turned into 56 at the entry point).
class ComplexBuffer {
public:
    ComplexBuffer() = default;
    ComplexBuffer(const ComplexBuffer&) = delete;
    ComplexBuffer& operator=(const ComplexBuffer&) = delete;
    ~ComplexBuffer() { std::free(data_); }
    void resize(size_t count);
    Complex* data() { return data_; }
    const Complex* data() const { return data_; }
    size_t size() const { return size_; }
    Complex& operator[](size_t i) { return data_[i]; }
    const Complex& operator[](size_t i) const { return data_[i]; }
    Complex* begin() { return data_; }
    Complex* end() { return data_ + size_; }

private:
    Complex* data_ = nullptr;
    size_t size_ = 0;
};

struct Factors {
    int n = 0;
    ComplexBuffer lu;          // n*n, column-major factors of A^T
    std::vector<int> pivots;   // LAPACK's 1-based row interchanges
};

// Interleaves the first count cells of re/im into out (resized to count).
void gather(const double* re, const double* im, size_t count, ComplexBuffer& out);
// The same into count values at out.
void gather(const double* re, const double* im, size_t count, Complex* out);
// Writes count interleaved values back into split arrays.
void scatter(const Complex* in, size_t count, double* re, double* im);

// Factors the square numeric record m. 0, or 53 when singular (see above).
MatrixResult factor(const Matrix* m, Factors& f);
// Determinant from the factors, scaled on the way so that a representable
// result is not lost to an intermediate overflow or underflow.
Complex determinant(const Factors& f);
// Replaces the factors by the inverse (column-major of A^T = row-major of A^-1).
MatrixResult invert(Factors& f);
// Solves A^T Y = B for nrhs column-major right-hand sides (leading dimension n), in place.
MatrixResult solve(const Factors& f, Complex* rhs, int nrhs);

}  // namespace matrix_lu
