// Random complex square matrices for the matrix benchmarks (the peer scripts
// build theirs from the same distribution).
#pragma once
#include <cstdint>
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

// The same distribution from a counter hash (splitmix64 of seed * 2^32 + k,
// the top 53 bits as a fraction), so that numpy builds the very same
// elements: eigenvalue and singular value solvers iterate more or less with
// the values, and two random matrices would put that difference in the ratio.
// Element k (row-major) has its real part from 2k and imaginary part from
// 2k+1.
inline double hashedUniform(uint64_t counter) {
    uint64_t z = counter + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return double(z >> 11) * 0x1.0p-52 - 1.0;
}

inline Matrix* hashedMatrix(int rows, int cols, unsigned seed) {
    Matrix* m = newMatrix(uint16_t(rows), uint16_t(cols));
    const uint64_t base = uint64_t(seed) << 32;
    for (size_t k = 0; k < size_t(rows) * cols; ++k) {
        m->re[k] = hashedUniform(base + 2 * k);
        m->im[k] = hashedUniform(base + 2 * k + 1);
    }
    return m;
}
}  // namespace bench
