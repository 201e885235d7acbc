/*
 * Paints the plot back to front: background, grid, axes, curves, range labels, then the texts
 * placed by pixel. drawCurves makes the pens once and sends each record by its kind to
 * drawSampled, which has one y per pixel column, or to drawPoints, which has x and y pairs. Line
 * ends pass through toPixel, so a NaN or far value never reaches an undefined integer conversion.
 * The chosen pen carries over from record to record, so their order matters.
 */
#include "graph/GraphCurves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "graph/GraphGrid.h"

namespace {
// Indexed directly by colour code: entries 1..7 fill the pens of CurvePens, and 8 is handled apart
// in selectCurvePen.
constexpr std::array<uint32_t, 9> CurveColours = {
    0x000000,  // not a colour
    0xFF0000, 0x00FF00, 0xC0C000, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xC0C0C0, 0x000000,
};

// A circle of radius 3 as the polygon through its eight compass points.
constexpr std::array<std::array<int, 2>, 8> CircleOutline = {{
    {0, -3}, {2, -2}, {3, 0}, {2, 2}, {0, 3}, {-2, 2}, {-3, 0}, {-2, -2},
}};

// Stops at the first zero or after 59 characters, so a label without a terminator is still
// bounded.
std::u16string labelText(const SumoraPlotRecord& r) {
    std::u16string text;
    for (int i = 0; i < 59 && r.label[i]; ++i) text.push_back(static_cast<char16_t>(r.label[i]));
    return text;
}

void drawMarker(Painter& p, const GraphView& v, const SumoraPlotRecord& r, int px, int py, uint32_t rgb) {
    const int a = v.penWidthIndex > 0 ? 3 : 2, b = v.penWidthIndex > 0 ? 1 : 2;
    switch (r.marker) {
    case 1:
        p.drawLine(px - a, py - b, px + 3, py + 3, rgb);
        p.drawLine(px + a, py - b, px - 3, py + 3, rgb);
        break;
    case 2:
        // Blanks the curve under the ring first; the modulo below then closes the outline from the
        // eighth point to the first.
        p.fillRect(px - 2, py - 2, 5, 5, graph::BackgroundRgb);
        for (size_t i = 0; i < CircleOutline.size(); ++i) {
            const auto& from = CircleOutline[i];
            const auto& to = CircleOutline[(i + 1) % CircleOutline.size()];
            p.drawLine(px + from[0], py + from[1], px + to[0], py + to[1], rgb);
        }
        break;
    case 3:
        p.fillRect(px - 3, py - 3, 6, 6, rgb);
        // Blanking the inner 4x4 of the 6x6 square leaves a one-pixel frame.
        p.fillRect(px - 2, py - 2, 4, 4, graph::BackgroundRgb);
        break;
    case 4:
        p.fillRect(px - 1, py - 1, 2, 2, rgb);
        break;
    case graph::LabelAtPoints:
        p.drawText(FontId::Label, px, py - 10, labelText(r), rgb);
        break;
    default:
        break;
    }
}

// A line of the pen: the extra pixels of a wide pen beside the line,
// across its main direction.
void penLine(Painter& p, const CurvePen& pen, int x1, int y1, int x2, int y2) {
    const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
    for (int k = 0; k < pen.width; ++k) {
        // For k = 0, 1, 2 the offset is 0, +1, -1, so a three-pixel pen is centred on the line and
        // a two-pixel pen leans to the positive side.
        const int d = (k + 1) / 2 * (k % 2 ? 1 : -1);
        if (steep) p.drawLine(x1 + d, y1, x2 + d, y2, pen.rgb);
        else p.drawLine(x1, y1 + d, x2, y2 + d, pen.rgb);
    }
}

// The sample index is itself the pixel column, so no x is read. One undefined sample drops both
// segments that touch it, which leaves a gap.
void drawSampled(Painter& p, const GraphView& v, const SumoraPlotRecord& r, const CurvePen& pen) {
    const int n = std::min<int>(r.pointCount, graph::Columns);
    for (int i = 1; i < n; ++i) {
        if (graph::isUndefined(r.ys[i - 1]) || graph::isUndefined(r.ys[i])) continue;
        penLine(p, pen, i - 1, graph::toPixel(v.rowOf(r.ys[i - 1])), i, graph::toPixel(v.rowOf(r.ys[i])));
    }
}

void drawPoints(Painter& p, const GraphView& v, const SumoraPlotRecord& r, const CurvePen& pen) {
    if (!r.xs || !r.ys) return;
    const double xLo = v.xAt(0), xHi = v.xAt(graph::PlotWidth - 1);
    const auto inside = [&](double x) { return xLo <= x && x <= xHi; };
    if (r.connect == 1) {
        for (int i = 1; i < r.pointCount; ++i) {
            const double x0 = r.xs[i - 1], x1 = r.xs[i];
            // A segment can cross the view with both ends outside, as from x = -20 to 20 in a view
            // of -18..18; without this test it would vanish.
            const bool spans = (x0 < xLo && x1 > xHi) || (x1 < xLo && x0 > xHi);
            if (!(inside(x0) || inside(x1) || spans)) continue;
            // The flag at i governs the segment arriving at point i; without flags all neighbours
            // are joined.
            if (r.connectFlags && r.connectFlags[i] != 1) continue;
            if (graph::isUndefined(r.ys[i - 1]) || graph::isUndefined(r.ys[i])) continue;
            penLine(p, pen, graph::toPixel(v.columnOf(x0)), graph::toPixel(v.rowOf(r.ys[i - 1])),
                    graph::toPixel(v.columnOf(x1)), graph::toPixel(v.rowOf(r.ys[i])));
        }
    }
    if (r.marker == 0 || r.marker == graph::LabelAtPixel) return;
    for (int i = 0; i < r.pointCount; ++i) {
        const int px = graph::toPixel(v.columnOf(r.xs[i]));
        const double row = v.rowOf(r.ys[i]);
        // Written as a negated test so that a NaN row is skipped too; it also keeps the cast below
        // in range.
        if (px < 0 || px >= graph::PlotWidth || !(row > 0 && row < v.plotHeight)) continue;
        drawMarker(p, v, r, px, static_cast<int>(row), pen.rgb);
    }
}
}  // namespace

uint32_t graph::curveRgb(int colour) {
    return colour >= 1 && colour <= 8 ? CurveColours[colour] : 0x000000;
}

int graph::toPixel(double value) {
    if (!(value >= -99999)) return -99999;  // NaN too
    if (value > 99999) return 99999;
    return static_cast<int>(value);
}

void createPens(CurvePens& pens, uint16_t widthIndex) {
    if (widthIndex == pens.widthIndex) return;
    pens.widthIndex = widthIndex;
    const int width = std::min<int>(widthIndex, 2) + 1;
    for (size_t i = 0; i < pens.pens.size(); ++i) pens.pens[i] = CurvePen{CurveColours[i + 1], width};
}

std::optional<CurvePen> selectCurvePen(const CurvePens& pens, int colour) {
    if (colour >= 1 && colour <= int(pens.pens.size())) return pens.pens[size_t(colour - 1)];
    if (colour == 8) return CurvePen{CurveColours[8], 1};
    return std::nullopt;
}

void drawCurves(Painter& p, const GraphView& v, const PlotSet& plots) {
    CurvePens pens;
    createPens(pens, v.penWidthIndex);
    drawAxes(p, v);
    CurvePen pen = pens.pens[0];
    for (int i = 0; i < plots.recordCount; ++i) {
        const SumoraPlotRecord& r = plots.records[i];
        if (auto chosen = selectCurvePen(pens, r.colour)) pen = *chosen;
        if (r.kind == 1 && r.ys) drawSampled(p, v, r, pen);
        else if (r.kind == 0 && r.pointCount > 0) drawPoints(p, v, r, pen);
    }
    drawTexts(p, rangeLabels(v, plots.imagIgnored, p));
    // A second pass puts these texts above every curve and the range labels. Their xs[0] and ys[0]
    // are pixels already, so the view's mapping is not applied.
    for (int i = 0; i < plots.recordCount; ++i) {
        const SumoraPlotRecord& r = plots.records[i];
        if (r.marker != graph::LabelAtPixel || !r.xs || !r.ys || r.pointCount < 1) continue;
        if (auto chosen = selectCurvePen(pens, r.colour)) pen = *chosen;
        p.drawTextOnBackground(FontId::Label, graph::toPixel(r.xs[0]), graph::toPixel(r.ys[0]) - 10, labelText(r),
                               pen.rgb, graph::BackgroundRgb);
    }
}

void drawGraph(Painter& p, GraphView& v, const PlotSet& plots) {
    p.resetClip();
    p.fillRect(0, 0, graph::PlotWidth, v.plotHeight, graph::BackgroundRgb);
    drawGrid(p, v);
    drawCurves(p, v, plots);
}
