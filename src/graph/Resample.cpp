/*
 * Fills the plot records for the view's current x range and derives the data extents from them.
 * resample spreads the sample x values over the columns, then for each graphed block lets the
 * source's graphPass append records, with sampleBlock as the fallback. plots.recordCount is both
 * the number of finished records and the index of the next free slot, so the two ways of filling
 * share it. Arrays stay with their slots between passes and are reused when large enough.
 */
#include "graph/Resample.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// Kind 1 is what sampleBlock writes, so one sampled curve is enough; a record of another kind
// counts only if its xDependent is 1.
bool recordDependsOnX(const PlotSet& plots) {
    for (int i = 0; i < plots.recordCount; ++i)
        if (plots.records[i].kind == 1 || plots.records[i].xDependent == 1) return true;
    return false;
}

// Samples one block into the record at plots.recordCount.
bool sampleBlock(PlotSet& plots, CurveSource& source, int block) {
    const int index = plots.recordCount;
    SumoraPlotRecord& r = plots.records[index];
    r.kind = 1;
    // Inverted extents let the first defined sample replace both. If no sample is defined they
    // stay inverted, and the padding below is skipped.
    r.recYMax = -1e300;
    r.recYMin = 1e300;
    if (r.pointCapacity < graph::Columns) plots.clearRecord(index);
    if (!r.ys) {
        r.ys = static_cast<double*>(std::malloc(graph::Columns * sizeof(double)));
        if (!r.ys) return false;
        r.pointCapacity = graph::Columns;
    }
    r.pointCount = graph::Columns;
    const double* xs = plots.sampleX();
    // The curve covers the plot to its right edge, x(176), one column past
    // the last sample: a view fitted to it is then the view it was sampled
    // for, and Autoscale pressed again changes nothing.
    r.recXMin = xs[0];
    // For a view of -18..18 the step is 36/176, about 0.2045, so the last sample lies near 17.7955
    // and the record ends at 18.
    r.recXMax = xs[graph::Columns - 1] + (xs[graph::Columns - 1] - xs[0]) / (graph::Columns - 1);
    r.connect = 1;
    r.marker = 0;
    source.beginSampling(block);
    for (int i = 0; i < graph::Columns; ++i) {
        double re = 0, im = 0;
        double y = graph::UndefinedSample;
        if (source.sampleAt(block, xs[i], re, im) && std::isfinite(re)) {
            y = re;
            if (im != 0) plots.imagIgnored = true;
        }
        r.ys[i] = y;
        if (!graph::isUndefined(y)) {
            r.recYMax = std::max(r.recYMax, y);
            r.recYMin = std::min(r.recYMin, y);
        }
    }
    source.endSampling(block);
    if (r.recYMax >= r.recYMin) {
        // Taken before either edge moves, so both get the same margin: -1..1 gives 0.2 and becomes
        // -1.2..1.2. A constant curve gets none.
        const double pad = (r.recYMax - r.recYMin) * 0.1;
        r.recYMax += pad;
        r.recYMin -= pad;
    }
    ++plots.recordCount;
    return true;
}
}  // namespace

bool resample(GraphView& view, PlotSet& plots, CurveSource& source) {
    // A block whose array cannot be allocated only turns the result false; the remaining blocks
    // are still processed.
    bool ok = true;
    view.hasSampledCurves = false;
    plots.imagIgnored = false;
    plots.recordCount = 0;
    double* xs = plots.sampleX();
    const double left = view.xAt(0);
    for (int i = 0; i < graph::Columns; ++i) xs[i] = i / view.xScale + left;
    plots.rescaleRequest = 0;
    for (SumoraPlotRecord& r : plots.records) {
        r.rescaleRequest = &plots.rescaleRequest;
        r.label[0] = 0;
    }
    for (int block = source.blockCount() - 1; block >= 0 && plots.recordCount < graph::MaxRecords; --block) {
        const int colour = source.colourOf(block);
        if (colour == 0) continue;
        SumoraPlotRecord& first = plots.records[plots.recordCount];
        first.kind = 0;
        first.xDependent = 0;
        // One block may yield several records, so every free slot is tagged; the next graphed
        // block overwrites the tags of those left unused.
        for (int i = plots.recordCount; i < graph::MaxRecords; ++i) {
            plots.records[i].blockIndex = static_cast<uint16_t>(block);
            plots.records[i].colour = static_cast<uint16_t>(colour);
        }
        plots.recordCount = std::clamp(plots.recordCount, 0, graph::MaxRecords);
        const int drawn = source.graphPass(block, plots);
        // The count may have been changed by the graph pass and indexes the array next, so it is
        // brought back into 0..20 first.
        plots.recordCount = std::clamp(plots.recordCount, 0, graph::MaxRecords);
        // A Library may have filled every record without drawing the block.
        if (drawn == 0 && plots.recordCount < graph::MaxRecords && !sampleBlock(plots, source, block)) ok = false;
        if (recordDependsOnX(plots)) view.hasSampledCurves = true;
    }
    for (int i = plots.recordCount; i < graph::MaxRecords; ++i) plots.clearRecord(i);

    double xLo = 1e300, xHi = -1e300, yLo = 1e300, yHi = -1e300;
    bool any = false;
    for (int i = 0; i < plots.recordCount; ++i) {
        const SumoraPlotRecord& r = plots.records[i];
        // A label placed by pixel must not stretch the extents.
        if (r.marker == graph::LabelAtPixel) continue;
        any = true;
        xLo = std::min(xLo, r.recXMin), xHi = std::max(xHi, r.recXMax);
        yLo = std::min(yLo, r.recYMin), yHi = std::max(yHi, r.recYMax);
    }
    if (any) {
        view.dataXMin = xLo, view.dataXMax = xHi, view.dataYMin = yLo, view.dataYMax = yHi;
    } else {
        view.dataXMin = view.defaultXMin, view.dataXMax = view.defaultXMax;
        view.dataYMin = view.defaultYMin, view.dataYMax = view.defaultYMax;
    }
    if (plots.recordCount > 0 && plots.rescaleRequest != 0)
        view.setRanges(view.dataXMin, view.dataXMax, view.dataYMin, view.dataYMax);
    return ok;
}
