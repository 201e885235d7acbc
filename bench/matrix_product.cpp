// Complex matrix products through the matrix library's C entry point, on one
// BLAS thread (bench/matrix_peers.py runs the same work in numpy and prints
// the ratios). Both operands have nonzero imaginary parts, the costliest case.
#include <benchmark/benchmark.h>

#include "RandomMatrix.h"
#include "values/Matrix.h"

namespace {

using bench::randomMatrix;

// multMatrix replaces its left operand by the product, so each iteration
// first restores a copy of a, untimed: the evaluator copies both operands of
// a*b onto its stack, which is its own cost, and numpy's a @ b copies neither
// (it writes a new array, as our product writes its own scratch). Pausing
// the timer costs ~0.25 us per iteration, charged to us. One product runs
// before timing, as numpy's side makes one call first: the first touch of a
// large scratch can cost several times the product on a virtual machine.
void BM_Product(benchmark::State& state) {
    const int n = int(state.range(0));
    Matrix* a = randomMatrix(n, 1.0, 44);
    Matrix* b = randomMatrix(n, 1.0, 45);
    Matrix* work = newMatrix(0, 0);
    copyMatMatrix(work, a);
    multMatrix(work, b, 0);
    for (auto _ : state) {
        state.PauseTiming();
        copyMatMatrix(work, a);
        state.ResumeTiming();
        if (multMatrix(work, b, 0) != MATRIX_OK) state.SkipWithError("multMatrix failed");
        benchmark::DoNotOptimize(work->re[0]);
    }
    delMatrix(work);
    delMatrix(b);
    delMatrix(a);
}

BENCHMARK(BM_Product)->Arg(50)->Arg(100)->Arg(150)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
