/*
 * Keeps the linear mapping from values to pixels, pixel = value * scale + offset, for each axis.
 * Ranges are not stored: setRanges turns them into scale and offset, and zooming and the aspect
 * step read them back through xAt and yAt before setting new ones. yScale is negative because rows
 * count downwards. Operations that can be undone call saveUndo before they touch the mapping.
 */
#include "graph/GraphView.h"

#include <algorithm>
#include <cmath>

namespace {
// A zero span gives an infinite scale and NaN fails isfinite, so both are refused here.
bool usableRange(double lo, double hi, int pixels) {
    const double span = hi - lo, scale = pixels / span;
    return std::isfinite(span) && span > 0 && std::isfinite(scale) && scale > 0;
}

// A zoomed span must keep this many units of the last place of its edges,
// so that grid steps and pixel columns still tell values apart.
constexpr double MinRelativeSpan = 1e-12;

// With edges near 1000 the span must be at least 1e-9.
bool spanTooSmall(double lo, double hi) {
    const double magnitude = std::max(std::fabs(lo), std::fabs(hi));
    return hi - lo < MinRelativeSpan * magnitude || hi - lo < 1e-290;
}
}  // namespace

GraphView::GraphView() {
    setRanges(defaultXMin, defaultXMax, defaultYMin, defaultYMax);
    saveUndo();
}

bool GraphView::setRanges(double xLo, double xHi, double yLo, double yHi) {
    bool taken = true;
    if (!usableRange(yLo, yHi, plotHeight)) {
        taken = false;
        yLo = defaultYMin, yHi = defaultYMax;
        if (!usableRange(yLo, yHi, plotHeight)) yLo = -10.0, yHi = 10.0;
    }
    // With a height of 200 and y from -10 to 10, yScale is -10 and yOffset 100, so y = 10 falls on
    // row 0 and y = -10 on row 200.
    yScale = plotHeight / (yLo - yHi);
    yOffset = -(yScale * yHi);
    if (!usableRange(xLo, xHi, graph::PlotWidth)) {
        taken = false;
        xLo = defaultXMin, xHi = defaultXMax;
        if (!usableRange(xLo, xHi, graph::PlotWidth)) xLo = -18.0, xHi = 18.0;
    }
    xScale = graph::PlotWidth / (xHi - xLo);
    xOffset = -(xScale * xLo);
    return taken;
}

bool GraphView::repairMapping() {
    const bool xSound = std::isfinite(xScale) && xScale > 0 && std::isfinite(xOffset);
    const bool ySound = std::isfinite(yScale) && yScale < 0 && std::isfinite(yOffset);
    if (xSound && ySound) return true;
    // setRanges overwrites both axes, so the sound one is put back from these copies.
    const double keptXScale = xScale, keptXOffset = xOffset, keptYScale = yScale, keptYOffset = yOffset;
    setRanges(defaultXMin, defaultXMax, defaultYMin, defaultYMax);
    if (xSound) xScale = keptXScale, xOffset = keptXOffset;
    if (ySound) yScale = keptYScale, yOffset = keptYOffset;
    return false;
}

void GraphView::saveUndo() {
    undoXScale = xScale, undoXOffset = xOffset, undoYScale = yScale, undoYOffset = yOffset;
}

// Swapping makes a second call redo what the first undid.
void GraphView::undoScaling() {
    std::swap(xScale, undoXScale);
    std::swap(xOffset, undoXOffset);
    std::swap(yScale, undoYScale);
    std::swap(yOffset, undoYOffset);
}

void GraphView::restoreDefaults() {
    saveUndo();
    setRanges(defaultXMin, defaultXMax, defaultYMin, defaultYMax);
}

bool GraphView::zoomAboutCursor(int halfWidth, int halfHeight) {
    const double xLo = xAt(cursorX - halfWidth), xHi = xAt(cursorX + halfWidth);
    const double yHi = yAt(cursorY - halfHeight), yLo = yAt(cursorY + halfHeight);
    // Tested before saveUndo, so a refused zoom leaves the undo copy alone.
    if (spanTooSmall(xLo, xHi) || spanTooSmall(yLo, yHi)) return false;
    saveUndo();
    setRanges(xLo, xHi, yLo, yHi);
    applyAspect(false);
    return true;
}

void GraphView::panView(GraphAxis axis, int pixels) {
    (axis == GraphAxis::X ? xOffset : yOffset) += pixels;
}

bool GraphView::applyAspect(bool allowAutoscale) {
    if (allowAutoscale && alwaysAutoscale == 1) setRanges(dataXMin, dataXMax, dataYMin, dataYMax);
    if (squareAspect != 1) return false;
    const int half = plotHeight >> 1;
    // The axis with more pixels per unit gets the wider range, so nothing visible is lost.
    // Widening y leaves the columns' x values alone, hence false; widening x moves them, so
    // sampled curves need resampling.
    if (-yScale > xScale) {
        const double yc = yAt(half);
        setRanges(xMin(), xMax(), yc - half / xScale, yc + half / xScale);
        return false;
    }
    const double xc = xAt(graph::PlotWidth / 2);
    const double t = -graph::PlotWidth / (2 * yScale);
    setRanges(xc - t, xc + t, yMin(), yMax());
    return hasSampledCurves;
}

void GraphView::moveCursor(int dx, int dy) {
    // The sum is clamped as an int before it is narrowed, so a large step cannot wrap.
    cursorX = static_cast<int16_t>(std::clamp(cursorX + dx, 0, graph::PlotWidth - 1));
    cursorY = static_cast<int16_t>(std::clamp(cursorY + dy, 0, plotHeight - 1));
}
