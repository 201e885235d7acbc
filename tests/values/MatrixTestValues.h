// Test helpers for the matrix library: owned records, a small literal syntax
// for tables of cases, and comparison with a readable description.
//
// Literal syntax: "3", "2-1.5i", "4i" make a number (type 1); "[1,2;3,4i]" a
// matrix (type 2, rows split by ';'); "[5]" a 1x1 of type 2; "'text'" a string;
// "empty" an empty record.
#pragma once
#include <complex>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "values/Matrix.h"

namespace matrix_test {

using Complex = std::complex<double>;

struct Release {
    void operator()(Matrix* m) const { delMatrix(m); }
};
using Value = std::unique_ptr<Matrix, Release>;

Value make(const std::string& literal);
Value makeNumber(double re, double im = 0);
Value random(int rows, int cols, std::mt19937& rng);  // complex entries in [-1,1]+[-1,1]i

inline Complex at(const Matrix* m, int r, int c) {
    size_t i = size_t(r) * m->cols + c;
    return {m->re[i], m->im[i]};
}
std::u16string text(const Matrix* m);
std::string describe(const Matrix* m);

// Same type, shape and (within tol, relative to the largest expected element)
// elements or text.
::testing::AssertionResult sameValue(const Matrix* actual, const Matrix* expected, double tol = 1e-12);

}  // namespace matrix_test
