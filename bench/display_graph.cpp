// A pan or zoom step of the graph with 20 curves of sin(x)*x (Scientific),
// from the view change through the resample to the painted frame, with the
// window's painter (goal <= 5 ms); and the frame alone.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "GraphCurves20.h"
#include "display/ScreenGeometry.h"
#include "graph/GraphCurves.h"
#include "graph/GraphTrace.h"
#include "shell/QtPainter.h"

namespace {
void ensureApplication() {
    static int argc = 1;
    static char name[] = "bench_display_graph";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
}

struct Graph : bench::GraphCurves20 {
    QImage image{screen::Width, screen::Height, QImage::Format_RGB32};

    Graph() { view.xGrid = -1; }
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
