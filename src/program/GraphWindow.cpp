/*
 * Turns commands, keypad characters, arrows and screen presses into changes of the Program's graph
 * view, then brings the curve samples, the trace read-out and the kept settings back into line.
 * The usual path of a command is to change the view, set needsRedraw, sample again through
 * resampleIfNeeded() and end in refresh(). Painting is a separate step that samples nothing:
 * paintPlot() draws from the view and the plot records, and the trace is drawn from rows_, so both
 * must be up to date before a repaint is asked for.
 */
#include "program/GraphWindow.h"

#include <algorithm>
#include <iterator>

#include "graph/Autoscale.h"
#include "graph/GraphCurves.h"
#include "graph/GraphGrid.h"
#include "graph/KeypadPicture.h"
#include "program/CommandIds.h"
#include "program/GraphPicture.h"

namespace {

// isGraphCommand() answers from this list alone, while command() has its own cases and the Zooms
// table; a new command has to be entered in both places.
constexpr int CommandIds[] = {
    cmd::DefaultView, cmd::ZoomIn, cmd::ZoomOut,  cmd::ZoomOut4x,    cmd::GraphSettings, cmd::Replot,
    cmd::Autoscale,   cmd::Grids,  cmd::ScaleY,   cmd::UndoScaling, cmd::GraphKeyHelp,  cmd::ExportPicture,
};

// The graph keypad: a digit either posts a command or pans the view.
struct KeypadRow {
    char16_t ch;
    int command;  // posted; 0 for a pan
    GraphAxis axis = GraphAxis::X;
    int pixels = 0;
};
constexpr KeypadRow Keypad[] = {
    {u'0', cmd::Grids},
    {u'1', cmd::ZoomIn},
    {u'2', 0, GraphAxis::Y, graph::PanStep},  // the view moves up
    {u'3', cmd::ZoomOut},
    {u'4', 0, GraphAxis::X, graph::PanStep},  // left
    {u'5', cmd::Autoscale},
    {u'6', 0, GraphAxis::X, -graph::PanStep}, // right
    {u'7', cmd::ScaleY},
    {u'8', 0, GraphAxis::Y, -graph::PanStep}, // down
    {u'9', cmd::DefaultView},
};

// The half-sizes in pixels of each zoom.
struct ZoomRow {
    int command, halfWidth, halfHeight;
};
constexpr ZoomRow Zooms[] = {
    {cmd::ZoomIn, graph::ZoomInHalfWidth, graph::ZoomInHalfHeight},
    {cmd::ZoomOut, graph::ZoomOutHalfWidth, graph::ZoomOutHalfHeight},
    {cmd::ZoomOut4x, graph::ZoomOut4xHalfWidth, graph::ZoomOut4xHalfHeight},
};

// The bottom row of the plot: a black line.
constexpr uint32_t BottomLineRgb = 0x000000;
// Where the keypad picture lies behind the plot.
constexpr int KeypadPictureLeft = 23, KeypadPictureTop = 17;

}  // namespace

GraphWindow::GraphWindow(Program& program, Shell& shell)
    : program_(program), shell_(shell), curves_(program.interpreter(), program.blockList()) {}

bool GraphWindow::isGraphCommand(int id) {
    return std::find(std::begin(CommandIds), std::end(CommandIds), id) != std::end(CommandIds);
}

void GraphWindow::resample() {
    Ui& ui = program_.ui();
    ui.setWaitCursor(true);
    // Cleared before sampling, so that an abort flagged earlier does not carry over into this run.
    program_.setScriptAborted(false);
    ::resample(view(), plots(), curves_);
    ui.setWaitCursor(false);
}

void GraphWindow::resampleIfNeeded() {
    if (view().hasSampledCurves) resample();
}

void GraphWindow::aspectStep() {
    // Remembered before applyAspect(), which can move the x mapping even when it returns false;
    // the test below compares against these values.
    const double xScale = view().xScale, xOffset = view().xOffset;
    const bool changed = view().applyAspect(true);
    // A moved x range leaves the samples of the old one behind.
    if (changed || (view().hasSampledCurves && (view().xScale != xScale || view().xOffset != xOffset))) resample();
}

void GraphWindow::updateTrace() {
    // With the trace off, rows_ keeps its old content; paintOverTheTop() does not read it then.
    if (view().traceOn) rows_ = ::traceRows(view(), plots(), program_.formats());
}

void GraphWindow::refresh() {
    updateTrace();
    program_.keepGraphSettings();
    shell_.repaintScreen();
}

// Samples without asking hasSampledCurves, so it also serves a view whose curves were never
// sampled. The aspect step may then cause a second sampling.
void GraphWindow::replot() {
    view().needsRedraw = true;
    resample();
    aspectStep();
    program_.keepGraphSettings();
    shell_.repaintScreen();
}

void GraphWindow::afterDialog(int result) {
    // A result of 0 leaves the graph as it is: no redraw, no sampling, no settings kept.
    if (result == 0) return;
    view().needsRedraw = true;
    view().applyAspect(true);
    resampleIfNeeded();
    refresh();
}

void GraphWindow::command(int id) {
    GraphView& v = view();
    for (const ZoomRow& z : Zooms) {
        if (z.command != id) continue;
        v.zoomAboutCursor(z.halfWidth, z.halfHeight);
        v.needsRedraw = true;
        resampleIfNeeded();
        refresh();
        return;
    }
    switch (id) {
    case cmd::DefaultView:
        v.needsRedraw = true;
        v.restoreDefaults();
        v.applyAspect(true);
        resampleIfNeeded();
        refresh();
        break;
    case cmd::Replot: replot(); break;
    case cmd::Autoscale:
        v.needsRedraw = true;
        // Samples only when autoscale() reports true, but then even if no curve had samples
        // before.
        if (autoscale(v, plots())) resample();
        refresh();
        break;
    case cmd::ScaleY:
        v.needsRedraw = true;
        scaleY(v, plots());
        // Without plot records nothing is repainted or kept now; needsRedraw stays set until the
        // next paintPlot().
        if (plots().recordCount > 0) refresh();
        break;
    case cmd::UndoScaling:
        v.needsRedraw = true;
        v.undoScaling();
        v.applyAspect(true);
        resampleIfNeeded();
        refresh();
        break;
    case cmd::GraphSettings: afterDialog(shell_.graphSettingsDialog(v)); break;
    case cmd::Grids: afterDialog(shell_.gridSettingDialog(v)); break;
    case cmd::GraphKeyHelp:
        // Only the background picture is concerned, so a repaint is enough: the mapping, samples
        // and read-out still hold.
        if (shell_.graphKeypadDialog(v.keypadOnBackground) == 0) break;
        v.needsRedraw = true;
        shell_.repaintScreen();
        break;
    case cmd::ExportPicture: exportPicture(); break;
    default: break;
    }
}

void GraphWindow::pan(GraphAxis axis, int pixels) {
    view().panView(axis, pixels);
    view().needsRedraw = true;
    // A vertical pan leaves the x range alone, so the samples still fit. The read-out and the
    // repaint are left to character(), which calls this.
    if (axis == GraphAxis::X) resampleIfNeeded();
    program_.keepGraphSettings();
}

void GraphWindow::character(char16_t ch) {
    GraphView& v = view();
    if (ch == keycode::Exe) {
        v.traceOn = !v.traceOn;
        // Switching the trace on puts the cursor in the middle of the plot: a plotHeight of 181
        // gives row 90. Switching it off leaves the cursor where it was.
        if (v.traceOn) {
            v.cursorX = graph::PlotWidth / 2;
            v.cursorY = int16_t(v.plotHeight >> 1);
        }
    } else if (const auto row = std::find_if(std::begin(Keypad), std::end(Keypad),
                                             [ch](const KeypadRow& r) { return r.ch == ch; });
               row != std::end(Keypad)) {
        if (row->command)
            shell_.postCommand(row->command);
        else
            pan(row->axis, row->pixels);
    }
    updateTrace();
    shell_.repaintScreen();
}

void GraphWindow::arrow(HandheldKey key) {
    int dx = 0, dy = 0;
    switch (key) {
    // Pixel rows count downwards, so Up is -1.
    case HandheldKey::Up: dy = -1; break;
    case HandheldKey::Down: dy = 1; break;
    case HandheldKey::Left: dx = -1; break;
    case HandheldKey::Right: dx = 1; break;
    default: return;
    }
    view().moveCursor(dx, dy);
    // Unlike EXE, an arrow does not centre the cursor: a hidden trace reappears one step from its
    // last place.
    view().traceOn = true;
    updateTrace();
    shell_.repaintScreen();
}

void GraphWindow::screenPressed(uint32_t now) {
    pressedAt_ = now;
    holdDone_ = false;
}

void GraphWindow::tick(uint32_t now) {
    // The unsigned difference survives the wrap of the tick count: pressed at 0xFFFFFF00 and seen
    // at 0x00000100 gives 0x200, 512 ms, which is past HoldMs.
    if (!pressedAt_ || holdDone_ || now - *pressedAt_ < graphwin::HoldMs) return;
    // Set before the popup opens, so a tick() arriving meanwhile returns at once instead of
    // opening a second one.
    holdDone_ = true;
    ++holdPopups_;
    shell_.openGraphPopup();
}

void GraphWindow::screenReleased(uint32_t now) {
    // Must come before the reset: a press released after 600 ms with no tick in between still
    // opens the popup, whereas without pressedAt_ tick() would do nothing.
    tick(now);
    pressedAt_.reset();
}

// Paints from back to front: background, keypad picture, grid, curves. The bottom line comes last
// so that no curve covers it.
void GraphWindow::paintPlot(Painter& p) {
    GraphView& v = view();
    p.resetClip();
    p.fillRect(0, 0, graph::PlotWidth, v.plotHeight, graph::BackgroundRgb);
    if (v.keypadOnBackground) drawKeypadPicture(p, KeypadPictureLeft, KeypadPictureTop);
    drawGrid(p, v);
    drawCurves(p, v, plots());
    p.fillRect(0, v.plotHeight - 1, graph::PlotWidth, 1, BottomLineRgb);
    v.needsRedraw = false;
}

void GraphWindow::paintOverTheTop(Painter& p) {
    if (view().traceOn) drawTrace(p, view(), rows_);
}

void GraphWindow::paint(Painter& p) {
    paintPlot(p);
    paintOverTheTop(p);
}

bool GraphWindow::exportPicture() {
    const std::optional<std::u16string> typed = shell_.pictureNameDialog();
    // No name means the dialog was left without one, which is not reported as an error.
    if (!typed) return false;
    // The PNG is made inside writeGraphPicture(), after its questions, so the lambda's use of
    // `this` ends before this call returns.
    return writeGraphPicture(program_, *typed, [this] { return shell_.graphPicturePng(); });
}
