// The trace read-out: the cursor's x and y and, for up to five curves, the
// curve's value at the cursor; and the cross-hair drawn over the graph.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "display/Painter.h"
#include "format/FormatSettings.h"
#include "graph/GraphView.h"
#include "graph/PlotSet.h"

namespace graph {
constexpr int MaxTraceCurves = 5;
constexpr size_t TraceRowChars = 29;  // characters of a curve row
constexpr uint32_t CrossHairRgb = 0x6464BE;
}  // namespace graph

struct TraceRow {
    uint16_t colour = 0;  // the curve's colour code; 0 for the x and y rows
    std::u16string text;
};

// "x=..." and "y=..." of the cursor, then one row per record from the last
// to the first, text records skipped, at most five. A curve without a value
// at the cursor reads " --  "; point data shows the nearest point in y as
// "x, y" or an interpolated y with " (I)". Numbers in the display format;
// rows longer than 29 characters are cut.
std::vector<TraceRow> traceRows(const GraphView& view, const PlotSet& plots, const FormatSettings& format);

// The cross-hair at the cursor and the rows in the top left, on white.
void drawTrace(Painter& painter, const GraphView& view, const std::vector<TraceRow>& rows);
