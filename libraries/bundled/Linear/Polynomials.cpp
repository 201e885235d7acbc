#include "Polynomials.h"

#include "Eigenvalues.h"
#include "LinearErrors.h"

namespace linear {

uint16_t coefficients(const Dense& p, std::vector<Complex>& out) {
    if (!p.vector()) return NeedsVector;
    // A row or a column alike: its column-major order is the order of the coefficients.
    out.assign(p.a.begin(), p.a.end());
    return 0;
}

uint16_t roots(const std::vector<Complex>& p, Dense& out) {
    size_t first = 0, end = p.size();
    while (first < end && p[first] == 0.0) ++first;
    while (end > first && p[end - 1] == 0.0) --end;
    const size_t zeros = p.size() - end;
    const int degree = end > first ? int(end - first - 1) : 0;
    if (degree + zeros == 0) return ConstantPolynomial;
    Dense values(0, 1);
    if (degree > 0) {
        // The companion matrix: -p[1..]/p[0] on the first row, ones below the diagonal.
        Dense companion(degree, degree);
        for (int j = 0; j < degree; ++j) companion(0, j) = -p[first + 1 + size_t(j)] / p[first];
        for (int i = 1; i < degree; ++i) companion(i, i - 1) = 1.0;
        if (uint16_t e = eigen(companion, values, nullptr)) return e;
    }
    out = Dense(degree + int(zeros), 1);
    for (int i = 0; i < degree; ++i) out(i, 0) = values(i, 0);
    return 0;
}

Complex polyval(const std::vector<Complex>& p, Complex x) {
    Complex y = 0.0;
    for (const Complex& c : p) y = y * x + c;
    return y;
}

}  // namespace linear
