// Inverse and determinant of random complex matrices through the matrix
// library's C entry points, on one BLAS thread (every program's default;
// bench/matrix_peers.py runs the same work in numpy and prints the ratios).
#include <cmath>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "RandomMatrix.h"
#include "values/Matrix.h"

namespace {

using bench::randomMatrix;

// Each iteration copies the operand and inverts the copy, as the evaluator
// does with a variable's value (numpy's inv also makes a new array).
void BM_Inverse(benchmark::State& state) {
    const int n = int(state.range(0));
    Matrix* a = randomMatrix(n, 1.0, 42);
    Matrix* work = newMatrix(0, 0);
    for (auto _ : state) {
        copyMatMatrix(work, a);
        if (invMatrix(work) != MATRIX_OK) state.SkipWithError("invMatrix failed");
        benchmark::DoNotOptimize(work->re[0]);
    }
    delMatrix(work);
    delMatrix(a);
}

// Scaled by 1.5/sqrt(n) so that |det| (which grows like sqrt(n!)) stays representable.
void BM_Determinant(benchmark::State& state) {
    const int n = int(state.range(0));
    Matrix* a = randomMatrix(n, 1.5 / std::sqrt(double(n)), 43);
    double re = 0, im = 0;
    for (auto _ : state) {
        if (detMatrix(a, &re, &im) != MATRIX_OK || !std::isfinite(re)) state.SkipWithError("detMatrix failed");
        benchmark::DoNotOptimize(re);
    }
    delMatrix(a);
}

BENCHMARK(BM_Inverse)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Determinant)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
