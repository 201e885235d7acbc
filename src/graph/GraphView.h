// The graph's one mapping from graph values to plot pixels, its default
// ranges with a one-level undo copy, the data extents of the last sampling
// pass and the display options the drawing reads. The mapping is linear on
// each axis and stored as scale and offset:
//   column = x * xScale + xOffset,   row = y * yScale + yOffset
// (yScale is negative: rows grow downwards). The plot is 176 x plotHeight.
// Every operation leaves repainting and resampling to the caller.
#pragma once
#include <cstdint>

namespace graph {
constexpr int PlotWidth = 176;
constexpr int PlotHeight = 180;
// Half-sizes in pixels of the three zoom commands.
constexpr int ZoomInHalfWidth = 44, ZoomInHalfHeight = PlotHeight >> 2;
constexpr int ZoomOutHalfWidth = 176, ZoomOutHalfHeight = PlotHeight;
constexpr int ZoomOut4xHalfWidth = 352, ZoomOut4xHalfHeight = 2 * PlotHeight;
constexpr int PanStep = 44;
}  // namespace graph

enum class GraphAxis { X, Y };

struct GraphView {
    double xScale = 0, xOffset = 0, yScale = 0, yOffset = 0;
    int16_t plotHeight = graph::PlotHeight;
    double undoXScale = 0, undoXOffset = 0, undoYScale = 0, undoYOffset = 0;
    double defaultXMin = -18.0, defaultXMax = 18.0, defaultYMin = -10.0, defaultYMax = 10.0;
    double dataXMin = -18.0, dataXMax = 18.0, dataYMin = -10.0, dataYMax = 10.0;
    uint16_t squareAspect = 0;
    uint16_t alwaysAutoscale = 0;
    double xGrid = 0;  // 0 no grid, negative automatic, positive fixed x spacing
    double yGrid = 0;  // the fixed grid's y spacing
    uint16_t penWidthIndex = 0;  // 0..2
    // The spacings the last grid drawing used, which its labels print.
    double shownXGrid = 0, shownYGrid = 0;
    // Set by sampling: some record depends on the x range, so x pans and
    // zooms must resample.
    bool hasSampledCurves = false;
    // The trace cursor, also the centre of the zooms; kept inside the plot.
    int16_t cursorX = graph::PlotWidth / 2;
    int16_t cursorY = graph::PlotHeight >> 1;
    // The window's flags: the cross-hair and read-out shown; the keypad
    // picture drawn behind the plot; the plot must be drawn again.
    bool traceOn = false;
    bool keypadOnBackground = false;
    bool needsRedraw = true;

    // The default view, its mapping also the undo copy.
    GraphView();

    double xAt(double column) const { return (column - xOffset) / xScale; }
    double yAt(double row) const { return (row - yOffset) / yScale; }
    double columnOf(double x) const { return x * xScale + xOffset; }
    double rowOf(double y) const { return y * yScale + yOffset; }
    double xMin() const { return xAt(0); }
    double xMax() const { return xAt(graph::PlotWidth); }
    double yMax() const { return yAt(0); }
    double yMin() const { return yAt(plotHeight); }

    // Maps the ranges onto the plot. An axis whose range is empty, inverted
    // or not finite (or whose scale would not be) takes the default range;
    // defaults that fail the same test give -18..18 and -10..10. Returns
    // whether both given ranges were taken. No undo copy.
    bool setRanges(double xMin, double xMax, double yMin, double yMax);
    // A mapping taken from elsewhere (a workspace file): an axis whose scale
    // is zero, of the wrong sign or not finite, or whose offset is not
    // finite, takes its default range. Returns whether both axes were sound.
    bool repairMapping();
    void saveUndo();
    // Exchanges the mapping with the undo copy: a second undo redoes.
    void undoScaling();
    void restoreDefaults();
    // Saves the undo copy and shows the range of +-half pixels around the
    // cursor, then the aspect step without autoscale. A zoom in that would
    // leave fewer than about twelve significant digits between the edges
    // changes nothing and returns false.
    bool zoomAboutCursor(int halfWidth, int halfHeight);
    // Shifts one offset by `pixels` (+ shows values further left / up).
    void panView(GraphAxis axis, int pixels);
    // With allowAutoscale and alwaysAutoscale the view becomes the data
    // extents; with squareAspect the more stretched axis is widened so both
    // have the same pixels per unit. Returns whether the x range changed
    // while hasSampledCurves is set (the curves must then be resampled).
    bool applyAspect(bool allowAutoscale);
    // Moves the cursor by (dx, dy), clamped to columns 0..175, rows
    // 0..plotHeight-1.
    void moveCursor(int dx, int dy);
};
