// Complex matrix products through the matrix library's C entry point, on one
// BLAS thread (bench/matrix_peers.py runs the same work in numpy and prints
// the ratios). Both operands have nonzero imaginary parts, the costliest case.
#include <random>

#include <benchmark/benchmark.h>

#include "values/Matrix.h"

namespace {

// Entries uniform in [-1,1] + [-1,1]i.
Matrix* randomMatrix(int n, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    Matrix* m = newMatrix(uint16_t(n), uint16_t(n));
    for (size_t i = 0; i < size_t(n) * n; ++i) {
        m->re[i] = u(rng);
        m->im[i] = u(rng);
    }
    return m;
}

// Each iteration copies the left operand and multiplies the copy in place, as
// the evaluator does with a variable's value (numpy's a @ b makes a new array).
void BM_Product(benchmark::State& state) {
    const int n = int(state.range(0));
    Matrix* a = randomMatrix(n, 44);
    Matrix* b = randomMatrix(n, 45);
    Matrix* work = newMatrix(0, 0);
    for (auto _ : state) {
        copyMatMatrix(work, a);
        if (multMatrix(work, b, 0) != MATRIX_OK) state.SkipWithError("multMatrix failed");
        benchmark::DoNotOptimize(work->re[0]);
    }
    delMatrix(work);
    delMatrix(b);
    delMatrix(a);
}

BENCHMARK(BM_Product)->Arg(50)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
