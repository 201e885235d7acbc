// Sampling speed of the graph: 20 curves of sin(x)*x (Scientific) over the
// 176 columns, through the program's blocks and evaluator (goal <= 2 ms, about
// 0.5 us a sample), with and without the evaluator's shortcuts; and a zoom
// step with its resample.
#include <benchmark/benchmark.h>

#include "GraphCurves20.h"

namespace {
void BM_Resample20Curves(benchmark::State& state) {
    bench::GraphCurves20 c(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(resample(c.view, c.plots, c.source));
    state.counters["per_sample_ns"] = benchmark::Counter(
        20.0 * 176 * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Resample20Curves)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_ZoomStep20Curves(benchmark::State& state) {
    bench::GraphCurves20 c;
    bool in = true;
    for (auto _ : state) {
        if (in) c.view.zoomAboutCursor(graph::ZoomInHalfWidth, graph::ZoomInHalfHeight);
        else c.view.zoomAboutCursor(graph::ZoomOutHalfWidth, graph::ZoomOutHalfHeight);
        in = !in;
        benchmark::DoNotOptimize(resample(c.view, c.plots, c.source));
    }
}
BENCHMARK(BM_ZoomStep20Curves)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
