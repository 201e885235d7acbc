// The curves, point sets, markers and text records of the plot records, and
// the whole graph picture (background, grid, axes, curves, labels) drawn
// through a Painter into the plot area.
#pragma once
#include <cstdint>

#include "display/Painter.h"
#include "graph/GraphView.h"
#include "graph/PlotSet.h"

namespace graph {
constexpr uint32_t BackgroundRgb = 0xFFFFFF;
// Pen and text colour of a colour code; black outside 1..8.
uint32_t curveRgb(int colour);
// A pixel coordinate from a double: held within +-99999, truncated, so far
// points still give lines with the right direction at the edge.
int toPixel(double value);
}  // namespace graph

// The axes, every record in index order (the top block last) with lines
// penWidthIndex + 1 pixels wide, the note and the range labels, then the
// text records (marker 11) on white.
void drawCurves(Painter& painter, const GraphView& view, const PlotSet& plots);

// The whole picture: white plot, grid with its labels, then drawCurves.
void drawGraph(Painter& painter, GraphView& view, const PlotSet& plots);
