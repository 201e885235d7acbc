// The grid, the axes and the labels at the edges of the plot, worked out as
// data (so tests and the state dump read them) and drawn through a Painter.
#pragma once
#include <string>
#include <vector>

#include "display/Painter.h"
#include "graph/GraphView.h"

namespace graph {
constexpr uint32_t GridRgb = 0xC0C0C0;
constexpr uint32_t NoteRgb = 0x969696;  // grid labels and the imaginary-part note
constexpr uint32_t AxisRgb = 0x000000;
}  // namespace graph

// The largest power of 5 that spans at most 35 pixels at pixelsPerUnit.
double autoGridSpacing(double pixelsPerUnit);

struct GridLines {
    double xSpacing = 0, ySpacing = 0;
    std::vector<int> columns;  // of the visible vertical lines, left to right
    std::vector<int> rows;     // of the visible horizontal lines, top to bottom
};

// The grid of the view's grid mode; no lines (and spacing 0) for "no grid".
// An axis whose lines would be 4 pixels apart or closer gets none; the lines
// end where the spacing no longer advances the value (a vast zoom).
GridLines gridLines(const GraphView& view);

// "%-0.4G" of value (at most four significant digits).
std::u16string rangeLabelText(double value);

struct PlacedText {
    int x, y;  // the text cell's top-left corner
    std::u16string text;
    uint32_t rgb;
};

// The two grid labels ("X-Grid=5" bottom left, "Y-Grid=1" bottom right),
// none for "no grid".
std::vector<PlacedText> gridLabels(const GraphView& view, const TextMetrics& metrics);
// The note (when imagIgnored; top left, in the second row when it would
// run into the top label) and the four range labels: left, right, top,
// bottom edge.
std::vector<PlacedText> rangeLabels(const GraphView& view, bool imagIgnored, const TextMetrics& metrics);

// Grid lines and their labels; stores the spacings in view.shown*Grid.
void drawGrid(Painter& painter, GraphView& view);
// The x axis at row yOffset and the y axis at column xOffset, where they
// fall inside the plot.
void drawAxes(Painter& painter, const GraphView& view);
void drawTexts(Painter& painter, const std::vector<PlacedText>& texts);
