// Sampling speed of the graph: 20 curves of sin(x)*x (Scientific) over the
// 176 columns, through the program's blocks and evaluator (goal <= 2 ms, about
// 0.5 us a sample), with and without the evaluator's shortcuts; and a zoom
// step with its resample.
#include <benchmark/benchmark.h>

#include <climits>
#include <cstdlib>
#include <sstream>
#include <unistd.h>

#include "ScratchRoot.h"
#include "graph/BlockCurves.h"
#include "program/Program.h"

namespace {
std::filesystem::path beside() {
    char path[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return std::filesystem::path(std::string(path, n > 0 ? size_t(n) : 0)).parent_path();
}

struct Curves {
    ScratchRoot root;
    Program program{DeviceFileSystem::withRoot(root.path, beside())};
    GraphView view;
    PlotSet plots;
    BlockCurves source{program.interpreter(), program.blockList()};

    explicit Curves(bool shortcuts) {
        std::ostringstream log;
        if (program.loadLibraries(log) < 1) std::abort();
        program.interpreter().shortcuts = shortcuts;
        for (int i = 0; i < 20; ++i) {
            program.editLine().setText(u"sin(x)*x");
            program.commitEditLine(0);
        }
        BlockList& list = program.blockList();
        for (auto& b : list.blocks) if (b->text && *b->text == u"sin(x)*x") b->flags |= 1;
        resample(view, plots, source);
        if (plots.recordCount != 20 || graph::isUndefined(plots.records[0].ys[10])) std::abort();
    }
};

void BM_Resample20Curves(benchmark::State& state) {
    Curves c(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(resample(c.view, c.plots, c.source));
    state.counters["per_sample_ns"] = benchmark::Counter(
        20.0 * 176 * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Resample20Curves)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_ZoomStep20Curves(benchmark::State& state) {
    Curves c(true);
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
