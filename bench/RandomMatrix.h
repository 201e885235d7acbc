// Random complex square matrices for the matrix benchmarks (the peer scripts
// build theirs from the same distribution).
#pragma once
#include <random>

#include "values/Matrix.h"

namespace bench {
// An n x n record with entries uniform in [-1,1] + [-1,1]i, times `scale`;
// the caller deletes it with delMatrix.
inline Matrix* randomMatrix(int n, double scale, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    Matrix* m = newMatrix(uint16_t(n), uint16_t(n));
    for (size_t i = 0; i < size_t(n) * n; ++i) {
        m->re[i] = scale * u(rng);
        m->im[i] = scale * u(rng);
    }
    return m;
}
}  // namespace bench
