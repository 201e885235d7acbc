/*
 * Sets up the plot records with empty extents and releases their malloc'd arrays, for the
 * destructor and for sampling.
 */
#include "graph/PlotSet.h"

#include <cstdlib>

PlotSet::PlotSet() {
    sampleStorage[0] = graph::Columns;
    for (SumoraPlotRecord& r : records) {
        r.kind = 1;
        r.recXMin = r.recYMin = 1e300;
        r.recXMax = r.recYMax = -1e300;
    }
}

PlotSet::~PlotSet() {
    for (int i = 0; i < graph::MaxRecords; ++i) clearRecord(i);
}

void PlotSet::clearRecord(int index) {
    SumoraPlotRecord& r = records[index];
    std::free(r.ys);
    std::free(r.xs);
    std::free(r.extra);
    std::free(r.connectFlags);
    // Null pointers and zero capacity let a record be cleared twice and make the next sampling
    // allocate afresh.
    r.ys = r.xs = nullptr;
    r.extra = nullptr;
    r.connectFlags = nullptr;
    r.pointCapacity = r.pointCount = 0;
    r.label[0] = 0;
}
