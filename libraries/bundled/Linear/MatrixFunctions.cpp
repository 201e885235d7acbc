/*
 * Computes vector norms directly and leaves matrix norms to the singular values or to LAPACK, next
 * to plain loops for the trace and the Kronecker product. The exponential takes the long path: the
 * 1-norm picks an approximant and the scaling, padeParts builds its two halves, a linear solve
 * combines them, and repeated squaring undoes the scaling. Results go to the out reference, while
 * the return value is 0 or an error code.
 */
#include "MatrixFunctions.h"

#include <cmath>
#include <vector>

#include "Lapack.h"
#include "Singular.h"

namespace linear {

uint16_t norm(const Dense& a, NormType type, double& out) {
    if (a.vector()) {
        double sum = 0, squares = 0, largest = 0;
        for (const Complex& z : a.a) {
            const double r = std::abs(z);
            sum += r;
            largest = std::max(largest, r);
        }
        // Scaled by the largest magnitude, so the squares neither overflow nor underflow.
        if (largest > 0)
            for (const Complex& z : a.a) squares += std::norm(z / largest);
        // For 3 and 4 the largest is 4, the scaled squares sum to 1.5625 and the length is 4 *
        // 1.25 = 5. An all-zero vector skips the division and gives 0.
        const double length = largest * std::sqrt(squares);
        out = type == NormType::One ? sum : type == NormType::Infinity ? largest : length;
        return 0;
    }
    if (type == NormType::Two) {
        std::vector<double> s;
        if (uint16_t e = singularValues(a, s)) return e;
        // Singular values come largest first, so the front one is the 2-norm.
        out = s.front();
        return 0;
    }
    const char which = type == NormType::One ? '1' : type == NormType::Infinity ? 'I' : 'F';
    // zlange uses this workspace for the row sums of the infinity norm, which takes one entry per
    // row.
    std::vector<double> rwork(a.rows);
    out = LAPACKE_zlange_work(LAPACK_COL_MAJOR, which, a.rows, a.cols, a.data(), a.rows, rwork.data());
    return 0;
}

uint16_t trace(const Dense& a, Complex& out) {
    if (!a.square()) return NotSquare;
    out = 0.0;
    for (int i = 0; i < a.rows; ++i) out += a(i, i);
    return 0;
}

uint16_t kron(const Dense& a, const Dense& b, Dense& out) {
    // Widening before multiplying keeps the products from overflowing int, and fits must approve
    // them before they are narrowed again. A 2 x 3 and a 4 x 5 matrix give 8 x 15.
    const size_t rows = size_t(a.rows) * size_t(b.rows), cols = size_t(a.cols) * size_t(b.cols);
    if (!fits(rows, cols)) return OutOfBounds;
    out = Dense(int(rows), int(cols));
    for (int j = 0; j < a.cols; ++j)
        for (int i = 0; i < a.rows; ++i)
            for (int q = 0; q < b.cols; ++q)
                for (int p = 0; p < b.rows; ++p) out(i * b.rows + p, j * b.cols + q) = a(i, j) * b(p, q);
    return 0;
}

namespace {

// The coefficients b_0..b_m of the [m/m] Pade approximant of e^x.
constexpr double Pade3[] = {120, 60, 12, 1};
constexpr double Pade5[] = {30240, 15120, 3360, 420, 30, 1};
constexpr double Pade7[] = {17297280, 8648640, 1995840, 277200, 25200, 1512, 56, 1};
constexpr double Pade9[] = {17643225600., 8821612800., 2075673600., 302702400., 30270240.,
                            2162160.,     110880.,     3960.,       90.,        1.};
constexpr double Pade13[] = {64764752532480000., 32382376266240000., 7771770303897600., 1187353796428800.,
                             129060195264000.,   10559470521600.,    670442572800.,    33522128640.,
                             1323241920.,        40840800.,          960960.,          16380.,
                             182.,               1.};

// One row of the table that expm searches. b holds degree + 1 coefficients, lowest power first.
struct Approximant {
    const double* b;
    int degree;
    double theta;  // the largest 1-norm for which it is accurate to eps
};
constexpr Approximant Approximants[] = {
    {Pade3, 3, 1.495585217958292e-2}, {Pade5, 5, 2.539398330063230e-1}, {Pade7, 7, 9.504178996162932e-1},
    {Pade9, 9, 2.097847961257068e0},  {Pade13, 13, 5.371920351148152e0},
};

// y += c * x
void addScaled(Dense& y, double c, const Dense& x) {
    for (size_t k = 0; k < y.size(); ++k) y.a[k] += c * x.a[k];
}

// The odd part u and even part v of the approximant at a: r = (v-u)^-1 (v+u).
void padeParts(const Dense& a, const Approximant& p, Dense& u, Dense& v) {
    const int n = a.rows;
    const double* b = p.b;
    const Dense a2 = product(a, a);
    Dense odd(n, n), even(n, n);
    if (p.degree == 13) {
        // Three stored powers are enough for degree 13: the higher terms are grouped as a^6 times
        // a sum, which saves matrix products over building each power.
        const Dense a4 = product(a2, a2), a6 = product(a4, a2);
        // c6 a6 + c4 a4 + c2 a2
        auto terms = [&](double c6, double c4, double c2) {
            Dense sum(n, n);
            addScaled(sum, c6, a6);
            addScaled(sum, c4, a4);
            addScaled(sum, c2, a2);
            return sum;
        };
        odd = product(a6, terms(b[13], b[11], b[9]));
        addScaled(odd, 1.0, terms(b[7], b[5], b[3]));
        even = product(a6, terms(b[12], b[10], b[8]));
        addScaled(even, 1.0, terms(b[6], b[4], b[2]));
    } else {
        // The powers a^2, a^4, ... term by term; the identity's terms below.
        Dense power = a2;
        for (int k = 1; 2 * k + 1 <= p.degree; ++k) {
            // At step k, power is a^(2k), so the first step uses a2 unchanged.
            if (k > 1) power = product(power, a2);
            addScaled(odd, b[2 * k + 1], power);
            addScaled(even, b[2 * k], power);
        }
    }
    for (int i = 0; i < n; ++i) {
        odd(i, i) += b[1];
        even(i, i) += b[0];
    }
    // odd has held even powers so far; this last factor a makes them odd.
    u = product(a, odd);
    v = std::move(even);
}

}  // namespace

uint16_t expm(const Dense& a, Dense& out) {
    if (!a.square()) return NotSquare;
    const int n = a.rows;
    std::vector<double> rwork(n);
    const double norm1 = LAPACKE_zlange_work(LAPACK_COL_MAJOR, '1', n, n, a.data(), n, rwork.data());
    // Stays chosen when the norm exceeds every theta. Otherwise the loop takes the first match,
    // the lowest degree, because the table is in ascending order.
    const Approximant* chosen = &Approximants[4];
    for (const Approximant& p : Approximants)
        if (norm1 <= p.theta) {
            chosen = &p;
            break;
        }
    int squarings = 0;
    Dense scaled = a;
    if (chosen->degree == 13 && norm1 > chosen->theta) {
        // For a norm of 20, log2(20 / 5.37) is about 1.9, so two squarings; the factor 1/4 brings
        // the norm to 5, below theta. A power of two scales without rounding, barring underflow.
        squarings = int(std::ceil(std::log2(norm1 / chosen->theta)));
        const double factor = std::ldexp(1.0, -squarings);
        for (Complex& z : scaled.a) z *= factor;
    }
    Dense u, v;
    padeParts(scaled, *chosen, u, v);
    // Both start as v and become v - u and v + u. The solve overwrites r with the quotient, so no
    // inverse is formed.
    Dense denominator = v, r = v;
    addScaled(denominator, -1.0, u);
    addScaled(r, 1.0, u);
    std::vector<lapack_int> pivots(n);
    const lapack_int info =
        LAPACKE_zgesv_work(LAPACK_COL_MAJOR, n, n, denominator.data(), n, pivots.data(), r.data(), n);
    if (info) return checked(info, TooLarge);
    for (int k = 0; k < squarings; ++k) {
        // Since e^A is the square of e^(A/2), each pass undoes one halving. Checking after each
        // pass stops at the first overflow.
        r = product(r, r);
        for (const Complex& z : r.a)
            if (!std::isfinite(z.real()) || !std::isfinite(z.imag())) return TooLarge;
    }
    out = std::move(r);
    return 0;
}

}  // namespace linear
