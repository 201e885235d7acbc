#include "graph/GraphGrid.h"

#include <cmath>
#include <cstdio>

#include "platform/Text.h"

namespace {
// 1 / ln 5, a hair large so a ratio just below a power of 5 counts as it.
constexpr double InverseLn5 = 0.6213495712687959;
constexpr int MinLineGap = 4;
// Where the note and the top edge's label go.
constexpr int NoteLeft = 15, TopLabelLeft = 73, TopLabelBottom = 12;

// The pixels, inside 0..extent-1, of the lines from the multiple of step at
// or before `first` on to `last`.
std::vector<int> lines(double first, double last, double step, double scale, double offset, bool downwards,
                       int extent) {
    std::vector<int> at;
    // Rounding down may start outside the plot: with step 5 and a left edge of -7.3 the walk
    // starts at -10, and the pixel test below drops that line. Going down from a top edge of 7.3
    // it starts at 5, already inside.
    double g = std::floor(first / step) * step;
    while (downwards ? g >= last : g < last) {
        const double pixel = g * scale + offset;
        if (pixel >= 0 && pixel < extent) at.push_back(static_cast<int>(pixel));
        const double next = downwards ? g - step : g + step;
        // When step is too small to change g in double precision, the loop would otherwise never
        // end.
        if (next == g) break;
        g = next;
    }
    return at;
}

int alignedRight(const TextMetrics& metrics, int right, const std::u16string& text) {
    return right - metrics.textWidth(FontId::Label, text);
}
}  // namespace

// Takes the base-5 logarithm of the units that fit in 35 pixels and rounds it down. At 1 pixel per
// unit, log5(35) is about 2.2, so the spacing is 25 units; at 7 pixels per unit the ratio is 5 and
// the spacing 5 units, exactly 35 pixels. pixelsPerUnit must be positive.
double autoGridSpacing(double pixelsPerUnit) {
    const auto exponent = static_cast<int16_t>(std::floor(std::log(35.0 / pixelsPerUnit) * InverseLn5));
    return std::pow(5.0, exponent);
}

GridLines gridLines(const GraphView& v) {
    GridLines grid;
    // xGrid alone selects the mode for both axes: zero for no grid, negative for automatic
    // spacing, positive for the spacings stored in xGrid and yGrid.
    if (v.xGrid == 0) return grid;
    const bool automatic = v.xGrid < 0;
    grid.ySpacing = automatic ? autoGridSpacing(-v.yScale) : v.yGrid;
    if (-(grid.ySpacing * v.yScale) > MinLineGap)
        grid.rows = lines(v.yAt(0), v.yAt(v.plotHeight), grid.ySpacing, v.yScale, v.yOffset, true,
                          v.plotHeight);
    grid.xSpacing = automatic ? autoGridSpacing(v.xScale) : v.xGrid;
    if (grid.xSpacing * v.xScale > MinLineGap)
        grid.columns = lines(v.xAt(0), v.xAt(graph::PlotWidth), grid.xSpacing, v.xScale, v.xOffset, false,
                             graph::PlotWidth);
    return grid;
}

std::u16string rangeLabelText(double value) {
    char text[32];
    // "%-0.4G": the zero flag is ignored beside "-" and there is no width.
    // Adding 0 turns -0 (the y of the middle row) into 0.
    std::snprintf(text, sizeof text, "%.4G", value + 0.0);
    return fromUtf8(text);
}

std::vector<PlacedText> gridLabels(const GraphView& v, const TextMetrics& metrics) {
    if (v.xGrid == 0) return {};
    const int y = v.plotHeight - 13;
    std::u16string yText = u"Y-Grid=" + rangeLabelText(v.shownYGrid);
    // The width is measured while yText still holds its text, before the move below.
    const int yX = alignedRight(metrics, 173, yText);
    return {{2, y, u"X-Grid=" + rangeLabelText(v.shownXGrid), graph::NoteRgb},
            {yX, y, std::move(yText), graph::NoteRgb}};
}

std::vector<PlacedText> rangeLabels(const GraphView& v, bool imagIgnored, const TextMetrics& metrics) {
    std::vector<PlacedText> texts;
    const int m = v.plotHeight >> 1;
    if (imagIgnored) {
        // Beside the top edge's label when it ends before it, else in the
        // row below, so the two never run into each other.
        const std::u16string_view note = u"imag data ignored";
        const bool fits = NoteLeft + metrics.textWidth(FontId::Label, note) <= TopLabelLeft - 2;
        texts.push_back({NoteLeft, fits ? 2 : TopLabelBottom + 2, std::u16string(note), graph::NoteRgb});
    }
    std::u16string right = rangeLabelText(v.xAt(graph::PlotWidth));
    const int rightX = alignedRight(metrics, 174, right);
    texts.push_back({3, m + 3, rangeLabelText(v.xAt(0)), graph::AxisRgb});
    texts.push_back({rightX, m + 3, std::move(right), graph::AxisRgb});
    texts.push_back({TopLabelLeft, 2, rangeLabelText(v.yAt(0)), graph::AxisRgb});
    texts.push_back({73, v.plotHeight - 13, rangeLabelText(v.yAt(v.plotHeight)), graph::AxisRgb});
    return texts;
}

void drawTexts(Painter& painter, const std::vector<PlacedText>& texts) {
    for (const PlacedText& t : texts) painter.drawText(FontId::Label, t.x, t.y, t.text, t.rgb);
}

void drawGrid(Painter& painter, GraphView& v) {
    if (v.xGrid == 0) return;
    const GridLines grid = gridLines(v);
    // These must be stored before gridLabels runs, or the labels would show the spacings of an
    // earlier drawing.
    v.shownXGrid = grid.xSpacing;
    v.shownYGrid = grid.ySpacing;
    for (int r : grid.rows) painter.drawLine(0, r, graph::PlotWidth - 1, r, graph::GridRgb);
    for (int c : grid.columns) painter.drawLine(c, 0, c, v.plotHeight, graph::GridRgb);
    drawTexts(painter, gridLabels(v, painter));
}

void drawAxes(Painter& painter, const GraphView& v) {
    // Out-of-range offsets are compared as doubles, so a far-away axis never
    // reaches an integer conversion.
    if (v.yOffset >= 0 && v.yOffset < v.plotHeight) {
        const int row = static_cast<int>(v.yOffset);
        painter.drawLine(0, row, graph::PlotWidth, row, graph::AxisRgb);
    }
    if (v.xOffset >= 0 && v.xOffset < graph::PlotWidth) {
        const int column = static_cast<int>(v.xOffset);
        painter.drawLine(column, 0, column, v.plotHeight, graph::AxisRgb);
    }
}
