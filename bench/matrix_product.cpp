// Complex matrix products through the matrix library's C entry point, on one
// BLAS thread (bench/matrix_peers.py runs the same work in numpy and prints
// the ratios). Both operands have nonzero imaginary parts, the costliest case.
#include <benchmark/benchmark.h>

#include "RandomMatrix.h"
#include "values/Matrix.h"

namespace {

using bench::randomMatrix;

// Each iteration copies the left operand and multiplies the copy in place, as
// the evaluator does with a variable's value (numpy's a @ b makes a new array).
void BM_Product(benchmark::State& state) {
    const int n = int(state.range(0));
    Matrix* a = randomMatrix(n, 1.0, 44);
    Matrix* b = randomMatrix(n, 1.0, 45);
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

BENCHMARK(BM_Product)->Arg(50)->Arg(100)->Arg(150)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
