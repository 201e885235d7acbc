// A pan or zoom step of the graph with 20 curves of sin(x)*x (Scientific),
// from the view change through the resample to the painted frame, with the
// window's painter (goal <= 5 ms); the same from the key through the
// workbench and the graph window to the frame the window shows; and the
// frame alone.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "GraphCurves20.h"
#include "QuietShell.h"
#include "display/ScreenGeometry.h"
#include "graph/GraphCurves.h"
#include "graph/GraphTrace.h"
#include "program/CommandIds.h"
#include "program/Workbench.h"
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

// The keys 4 / 6 (pan left, right) or 1 / 3 (zoom in, out, posted) with the
// graph shown and the trace on, each to the frame: the plot drawn into the
// back buffer, copied, the trace over it.
void BM_GraphKeyStep(benchmark::State& state) {
    ensureApplication();
    bench::GraphCurves20 curves;
    QuietShell shell;
    QtPainter metrics;
    Workbench bench(curves.program, shell, metrics);
    bench.handleCommand(0, cmd::Graph);
    bench.press(HandheldKey::Action, 0);
    QImage buffer(screen::Width, screen::Height, QImage::Format_RGB32);
    QImage image(screen::Width, screen::Height, QImage::Format_RGB32);
    const bool zoom = state.range(0) == 1;
    bool forth = true;
    uint32_t now = 0;
    for (auto _ : state) {
        const HandheldKey key = zoom ? (forth ? HandheldKey::Digit1 : HandheldKey::Digit3)
                                     : (forth ? HandheldKey::Digit4 : HandheldKey::Digit6);
        forth = !forth;
        bench.press(key, now += 250);
        for (int id : shell.posted) bench.handleCommand(0, id);
        shell.posted.clear();
        GraphWindow& graph = bench.graph();
        if (graph.view().needsRedraw) {
            QtPainter plot(&buffer);
            graph.paintPlot(plot);
        }
        {
            QPainter copy(&image);
            copy.drawImage(0, 0, buffer);
        }
        QtPainter over(&image);
        graph.paintOverTheTop(over);
    }
    if (curves.program.plots().recordCount != 20) state.SkipWithError("the curves were not sampled");
}
BENCHMARK(BM_GraphKeyStep)->ArgName("zoom")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
