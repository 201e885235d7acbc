/*
 * Builds matrices from short literals, compares two of them within a tolerance and prints them for
 * failure messages. A literal is first parsed into a vector of rows, and is copied into the flat
 * row-major re and im arrays once its size is known. A failed comparison formats both sides
 * through describe, which reads strings through text. Static initialisation also limits OpenBLAS
 * to one thread if the process has it loaded.
 */
#include "MatrixTestValues.h"

#include <dlfcn.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace matrix_test {
namespace {

// One element: a real, an imaginary ("4i") or a complex ("1-2i") number.
Complex parseElement(const char*& p) {
    // Moves p past the characters it uses, so the caller can go on from there. For "1-2i" the
    // first strtod stops at '-', the second reads -2 and stops at 'i', which gives {1, -2}.
    char* end = nullptr;
    double first = std::strtod(p, &end);
    p = end;
    if (*p == 'i') {
        ++p;
        return {0, first};
    }
    if ((*p == '+' || *p == '-') && p[1] != 0) {
        const char* q = p;
        double second = std::strtod(q, &end);
        // Without a closing 'i' the signed number is not an imaginary part, so p stays on the
        // sign. "[1-2]" therefore gives two elements, 1 and -2.
        if (end != q && *end == 'i') {
            p = end + 1;
            return {first, second};
        }
    }
    return {first, 0};
}

}  // namespace

Value make(const std::string& literal) {
    Value m(newMatrix(0, 0));
    if (literal == "empty") return m;
    if (literal.front() == '\'') {
        // Drops the quotes and widens each char to one UTF-16 unit, so the text should be plain
        // ASCII.
        std::u16string s(literal.begin() + 1, literal.end() - 1);
        copyStrMatrix(m.get(), s.c_str());
        return m;
    }
    if (literal.front() != '[') {
        const char* p = literal.c_str();
        Complex z = parseElement(p);
        copyValMatrix(m.get(), z.real(), z.imag());
        return m;
    }
    // Starts with one row so that rows.back() is valid before the first ';'.
    std::vector<std::vector<Complex>> rows(1);
    const char* p = literal.c_str() + 1;
    while (*p && *p != ']') {
        if (*p == ' ' || *p == ',') {
            ++p;
        } else if (*p == ';') {
            rows.emplace_back();
            ++p;
        } else {
            rows.back().push_back(parseElement(p));
        }
    }
    const int r = int(rows.size()), c = int(rows[0].size());
    EXPECT_EQ(resizeMatrix(m.get(), r, c), MATRIX_OK);
    // Set whatever the size, so "[5]" differs from "5" when sameValue compares types.
    m->type = MATRIX_MATRIX;
    for (int i = 0; i < r; ++i) {
        EXPECT_EQ(int(rows[i].size()), c) << "ragged literal " << literal;
        for (int j = 0; j < c; ++j) {
            m->re[i * c + j] = rows[i][j].real();
            m->im[i * c + j] = rows[i][j].imag();
        }
    }
    return m;
}

Value makeNumber(double re, double im) {
    Value m(newMatrix(1, 1));
    copyValMatrix(m.get(), re, im);
    return m;
}

Value random(int rows, int cols, std::mt19937& rng) {
    std::uniform_real_distribution<double> u(-1, 1);
    Value m(newMatrix(0, 0));
    EXPECT_EQ(resizeMatrix(m.get(), rows, cols), MATRIX_OK);
    for (size_t i = 0; i < size_t(rows) * cols; ++i) {
        m->re[i] = u(rng);
        m->im[i] = u(rng);
    }
    return m;
}

// A string keeps its UTF-16 text in the re storage, ended by a zero unit. Call this for
// MATRIX_STRING only.
std::u16string text(const Matrix* m) { return std::u16string(reinterpret_cast<const char16_t*>(m->re)); }

std::string describe(const Matrix* m) {
    if (!m) return "null";
    std::ostringstream out;
    out << "type " << m->type << " " << m->rows << "x" << m->cols;
    if (m->type == MATRIX_STRING) {
        out << " '";
        for (char16_t c : text(m)) out << char(c);
        out << "'";
    } else if ((m->type == MATRIX_NUMBER || m->type == MATRIX_MATRIX) && m->capacity) {
        out << " [";
        // Prints at most six rows and six columns to keep failure messages short.
        for (int r = 0; r < m->rows && r < 6; ++r) {
            for (int c = 0; c < m->cols && c < 6; ++c) {
                Complex z = at(m, r, c);
                out << (c ? ", " : "") << z.real();
                if (z.imag() != 0) out << (z.imag() > 0 ? "+" : "") << z.imag() << "i";
            }
            out << (r + 1 < m->rows ? "; " : "");
        }
        out << "]";
    }
    return out.str();
}

::testing::AssertionResult sameValue(const Matrix* actual, const Matrix* expected, double tol) {
    auto fail = [&] {
        return ::testing::AssertionFailure() << "got " << describe(actual) << ", want " << describe(expected);
    };
    if (actual->type != expected->type) return fail();
    if (expected->type == MATRIX_STRING) return text(actual) == text(expected) ? ::testing::AssertionSuccess() : fail();
    if (expected->type == MATRIX_EMPTY) return ::testing::AssertionSuccess();
    if (actual->rows != expected->rows || actual->cols != expected->cols) return fail();
    const size_t n = size_t(expected->rows) * expected->cols;
    // Starting at 1 makes tol absolute for small values and relative for large ones. With a
    // largest expected element of 1000, a tol of 1e-12 allows a difference of 1e-9.
    double scale = 1;
    for (size_t i = 0; i < n; ++i) scale = std::max(scale, std::abs(Complex(expected->re[i], expected->im[i])));
    for (size_t i = 0; i < n; ++i) {
        double d = std::abs(Complex(actual->re[i] - expected->re[i], actual->im[i] - expected->im[i]));
        // Written as a negated <= so that a NaN difference fails too.
        if (!(d <= tol * scale)) return fail();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace matrix_test

namespace {
// One BLAS thread for the tests: ctest runs many test programs at once, and
// OpenBLAS's spinning worker threads on a busy machine make small
// factorisations thousands of times slower. Looked up at run time because the
// tests do not link OpenBLAS themselves.
const bool kSingleThreadedBlas = [] {
    using SetThreads = void (*)(int);
    // dlsym gives null when no loaded library has the symbol, and then nothing is set.
    if (auto set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "openblas_set_num_threads"))) set(1);
    return true;
}();
}  // namespace
