#include "graph/Autoscale.h"

#include <algorithm>
#include <cmath>

namespace {
// Whether the samples were taken at the columns of the view's mapping: the
// data extents span 176 columns where the samples spanned 175, so equal
// ends do not mean equal columns.
bool samplesFitTheMapping(const GraphView& view, const double* xs) {
    const double left = view.xAt(0), tolerance = 1e-6 / view.xScale;  // a millionth of a column
    for (int i = 0; i < graph::Columns; ++i)
        if (!(std::fabs(xs[i] - (i / view.xScale + left)) <= tolerance)) return false;
    return true;
}
}  // namespace

bool autoscale(GraphView& view, const PlotSet& plots) {
    view.saveUndo();
    view.setRanges(view.dataXMin, view.dataXMax, view.dataYMin, view.dataYMax);
    if (view.applyAspect(true)) return true;
    if (!view.hasSampledCurves) return false;
    return !samplesFitTheMapping(view, plots.sampleX());
}

void scaleY(GraphView& view, const PlotSet& plots) {
    view.saveUndo();
    if (plots.recordCount == 0) return;
    const double keptScale = view.xScale, keptOffset = view.xOffset;
    const double xLo = view.xAt(0), xHi = view.xAt(174);
    double hi = -1e300, lo = 1e300;
    for (int i = 0; i < plots.recordCount; ++i) {
        const SumoraPlotRecord& r = plots.records[i];
        if (r.marker >= graph::LabelAtPoints || !r.ys) continue;
        for (int p = 0; p < r.pointCount; ++p) {
            const double y = r.ys[p];
            if (graph::isUndefined(y)) continue;
            // Point data counts only where its x is visible; sampled records skip this test.
            if (r.kind == 0 && !(r.xs && xLo <= r.xs[p] && r.xs[p] <= xHi)) continue;
            hi = std::max(hi, y);
            lo = std::min(lo, y);
        }
    }
    const double pad = (hi - lo) * 0.05;
    // The x range here is a placeholder, overwritten by the kept scale and offset below.
    view.setRanges(-10.0, 10.0, lo - pad, hi + pad);
    view.xScale = keptScale;
    view.xOffset = keptOffset;
}
