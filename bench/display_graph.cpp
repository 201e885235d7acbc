// A pan or zoom step of the graph with 20 curves of sin(x)*x (Scientific),
// from the view change through the resample to the painted frame, with the
// window's painter (goal <= 5 ms); and the frame alone.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <climits>
#include <cstdlib>
#include <sstream>
#include <unistd.h>

#include "ScratchRoot.h"
#include "display/ScreenGeometry.h"
#include "graph/BlockCurves.h"
#include "graph/GraphCurves.h"
#include "graph/GraphTrace.h"
#include "program/Program.h"
#include "shell/QtPainter.h"

namespace {
std::filesystem::path beside() {
    char path[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return std::filesystem::path(std::string(path, n > 0 ? size_t(n) : 0)).parent_path();
}

void ensureApplication() {
    static int argc = 1;
    static char name[] = "bench_display_graph";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
}

struct Graph {
    ScratchRoot root;
    Program program{DeviceFileSystem::withRoot(root.path, beside())};
    GraphView view;
    PlotSet plots;
    BlockCurves source{program.interpreter(), program.blockList()};
    QImage image{screen::Width, screen::Height, QImage::Format_RGB32};

    Graph() {
        std::ostringstream log;
        if (program.loadLibraries(log) < 1) std::abort();
        for (int i = 0; i < 20; ++i) {
            program.editLine().setText(u"sin(x)*x");
            program.commitEditLine(0);
        }
        for (auto& b : program.blockList().blocks)
            if (b->text && *b->text == u"sin(x)*x") b->flags |= 1 + b->flags % 5;
        view.xGrid = -1;
        resample(view, plots, source);
        if (plots.recordCount != 20) std::abort();
    }
    void frame() {
        QtPainter painter(&image);
        drawGraph(painter, view, plots);
        drawTrace(painter, view, traceRows(view, plots, program.formats()));
    }
};

void BM_GraphFrame(benchmark::State& state) {
    ensureApplication();
    Graph g;
    for (auto _ : state) g.frame();
}
BENCHMARK(BM_GraphFrame)->Unit(benchmark::kMicrosecond);

// step 0: pan in x (left, then right); 1: zoom in, then out.
void BM_GraphStep(benchmark::State& state) {
    ensureApplication();
    Graph g;
    bool forth = true;
    for (auto _ : state) {
        if (state.range(0) == 0) g.view.panView(GraphAxis::X, forth ? graph::PanStep : -graph::PanStep);
        else if (forth) g.view.zoomAboutCursor(graph::ZoomInHalfWidth, graph::ZoomInHalfHeight);
        else g.view.zoomAboutCursor(graph::ZoomOutHalfWidth, graph::ZoomOutHalfHeight);
        forth = !forth;
        resample(g.view, g.plots, g.source);
        g.frame();
    }
}
BENCHMARK(BM_GraphStep)->ArgName("zoom")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
