// The curves, point sets, markers and text records of the plot records, and
// the whole graph picture (background, grid, axes, curves, labels) drawn
// through a Painter into the plot area.
#pragma once
#include <array>
#include <cstdint>
#include <optional>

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

// A curve pen: its colour (also the text colour of its labels) and width.
struct CurvePen {
    uint32_t rgb = 0;
    int width = 1;
};

// The seven curve pens of colour codes 1..7, made for one pen width choice.
struct CurvePens {
    static constexpr uint16_t NoPens = 10;  // no width index gives it
    std::array<CurvePen, 7> pens{};
    uint16_t widthIndex = NoPens;
};

// Makes the seven pens for width index 0..2 (1..3 pixels; larger indexes
// count as 2) unless they are made for it already.
void createPens(CurvePens& pens, uint16_t widthIndex);
// The pen of colour code 1..7, the one-pixel black pen for 8; nullopt for
// any other code, which leaves the pen in use as it is.
std::optional<CurvePen> selectCurvePen(const CurvePens& pens, int colour);

// The axes, every record in index order (the top block last) with the
// pens of penWidthIndex (a record of a code without a pen keeps the pen of
// the one before, red at first), the note and the range labels, then the
// text records (marker 11) on white.
void drawCurves(Painter& painter, const GraphView& view, const PlotSet& plots);

// The whole picture: white plot, grid with its labels, then drawCurves.
void drawGraph(Painter& painter, GraphView& view, const PlotSet& plots);
