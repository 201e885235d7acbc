// The graph window as the workbench drives it while the graph covers the
// screen: the graph commands, the graph keypad (digits, EXE), the arrows
// that move the trace, the replot after blocks changed, tap-and-hold for the
// graph popup, exporting the picture, and the painting of the plot (rebuilt
// only when needsRedraw) with the trace drawn over it.
//
// Works on the Program's graph view and plot records; uses the Shell for
// repaints, posted commands, the dialogs and the picture's PNG bytes. Both
// must outlive it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/Painter.h"
#include "graph/BlockCurves.h"
#include "graph/GraphTrace.h"
#include "input/KeyCodes.h"
#include "program/Program.h"
#include "program/Shell.h"

namespace graphwin {
// A press on the graph held this long opens the graph popup.
constexpr uint32_t HoldMs = 500;
// The pictures' file name ending.
inline constexpr std::u16string_view PictureSuffix = u".png";
}  // namespace graphwin

class GraphWindow {
public:
    GraphWindow(Program& program, Shell& shell);

    GraphView& view() { return program_.graphView(); }
    const GraphView& view() const { return program_.graphView(); }
    PlotSet& plots() { return program_.plots(); }
    // The read-out as last worked out (by a key or command, not by a replot).
    const std::vector<TraceRow>& traceRows() const { return rows_; }

    // Whether `id` is one of the graph window's commands.
    static bool isGraphCommand(int id);
    // A graph command (ids of CommandIds.h's graph block); other ids only
    // give the graph the keys again.
    void command(int id);
    // The replot: the plot drawn afresh, every graphed block sampled again
    // and the aspect step with autoscale allowed. The read-out is kept.
    void replot();
    // A character for the graph keypad: EXE toggles the trace, the digits
    // zoom, pan and open the dialogs (as posted commands); any character
    // brings the read-out up to date.
    void character(char16_t ch);
    // Up, Down, Left, Right move the trace cursor one pixel (within the
    // plot) and show the trace.
    void arrow(HandheldKey key);

    // Tap-and-hold at tick `now`: a press held HoldMs opens the graph popup
    // once (seen by tick or by the release); a shorter click does nothing.
    void screenPressed(uint32_t now);
    void screenReleased(uint32_t now);
    void tick(uint32_t now);
    // How often a hold opened the popup (for the replay's state).
    int holdPopups() const { return holdPopups_; }

    // The whole graph: the plot (rebuilt) and, with the trace on, the
    // cross-hair and read-out over it.
    void paint(Painter& painter);
    // The plot alone, as the window's back buffer keeps it; needsRedraw is
    // cleared.
    void paintPlot(Painter& painter);
    // What is drawn over the plot at each paint: the trace.
    void paintOverTheTop(Painter& painter);

    // "Export Picture...": asks for a name, writes the graph as a PNG in the
    // script directory (".png" added when missing). Refused names and failed
    // writes are reported; an existing file is replaced only when the user
    // says so. Returns whether a file was written.
    bool exportPicture();

private:
    void refresh();
    void resampleIfNeeded();
    void resample();
    // The replot's aspect step (autoscale allowed), which comes after its
    // sampling: the curves are sampled again when it moved their x range.
    void aspectStep();
    void updateTrace();
    void afterDialog(int result);
    void pan(GraphAxis axis, int pixels);

    Program& program_;
    Shell& shell_;
    BlockCurves curves_;
    std::vector<TraceRow> rows_;
    std::optional<uint32_t> pressedAt_;
    bool holdDone_ = false;
    int holdPopups_ = 0;
};
