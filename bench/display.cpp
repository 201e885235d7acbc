// The screen's speed: a full repaint of the 176 x 180 screen showing a list
// of 100 blocks with 3 x 3 complex answers, at scale 1 (goal <= 1 ms) and
// scaled to 3x by nearest neighbour as the window shows it (<= 3 ms); EXE
// on the last of 100 blocks (commit, evaluate, repaint: <= 2 ms) and on
// block 0 of 100, which evaluates every later block again (<= 5 ms).
// Qt on the offscreen platform, the window's own painter and fonts.
#include "program/Program.h"
#include "program/Workbench.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <memory>

#include "QuietShell.h"
#include "ScratchRoot.h"
#include "display/ScreenGeometry.h"
#include "shell/QtPainter.h"

namespace {

const std::u16string ComplexMatrix = u"{1+2i,2-3i,3|4,5+6i,6|7,8,9-1i}*(1+1i)";

// 100 blocks of 3 x 3 complex answers, three answer rows shown, the last
// block active and the list scrolled to it, as after typing them.
struct Screen {
    ScratchRoot root;
    Program program{DeviceFileSystem::withRoot(root.path, root.path / "no-libraries")};
    QuietShell shell;
    QtPainter metrics;
    Workbench bench{program, shell, metrics};
    QImage image{screen::Width, screen::Height, QImage::Format_RGB32};

    Screen() {
        program.formats().currentSlot().answerRows = 3;
        BlockList& list = program.blockList();
        for (int i = 0; i < 99; ++i) {
            // A block this tall and the next do not fit the 64-pixel list
            // together, so EXE stays on it: step on as the Down key would.
            list.activeIndex = int16_t(list.count() - 1);
            program.editLine().setText(ComplexMatrix);
            bench.commit(CommitExecute);
        }
        if (list.count() != 100 || list.blocks[0]->state != 0) std::abort();
        list.activeIndex = int16_t(list.count() - 1);
    }
    void paint() {
        QtPainter painter(&image);
        bench.paint(painter);
    }
    // What the window does with a frame: nearest-neighbour scaling by a
    // whole factor onto its own surface.
    void show(QImage& scaled) {
        QPainter p(&scaled);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(scaled.rect(), image);
    }
};

void ensureApplication() {
    static int argc = 1;
    static char name[] = "bench_display";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
}

void BM_RepaintScale1(benchmark::State& state) {
    ensureApplication();
    Screen s;
    s.bench.screen().fullScreen = state.range(0) != 0;
    s.bench.screen().listAreaHeight = state.range(0) ? screen::ListAreaFullScreen : screen::ListAreaWithLegend;
    s.bench.screen().legendVisible = state.range(0) == 0;
    s.program.blockList().firstVisible = 90;
    for (auto _ : state) s.paint();
}
BENCHMARK(BM_RepaintScale1)->ArgName("fullScreen")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RepaintScale3(benchmark::State& state) {
    ensureApplication();
    Screen s;
    s.program.blockList().firstVisible = 90;
    QImage scaled(screen::Width * 3, screen::Height * 3, QImage::Format_RGB32);
    for (auto _ : state) {
        s.paint();
        s.show(scaled);
    }
}
BENCHMARK(BM_RepaintScale3)->Unit(benchmark::kMicrosecond);

// EXE on the empty last block (onLast 1): it takes the matrix, evaluates,
// and a new last block follows (past 100 the first block goes); EXE on block
// 0 (onLast 0): every later block is evaluated again. Then the repaint.
void BM_Exe(benchmark::State& state) {
    ensureApplication();
    Screen s;
    BlockList& list = s.program.blockList();
    const bool onLast = state.range(0) != 0;
    for (auto _ : state) {
        list.activeIndex = onLast ? int16_t(list.count() - 1) : int16_t(0);
        s.program.editLine().setText(ComplexMatrix);
        s.bench.commit(CommitExecute);
        s.paint();
    }
    if (list.count() < 100) std::abort();
}
BENCHMARK(BM_Exe)->ArgName("onLast")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
