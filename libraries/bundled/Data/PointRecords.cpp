#include "PointRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace data {
namespace {

void release(SumoraPlotRecord& r) {
    std::free(r.xs);
    std::free(r.ys);
    std::free(r.extra);
    std::free(r.connectFlags);
    r.xs = r.ys = nullptr;
    r.extra = nullptr;
    r.connectFlags = nullptr;
    r.pointCount = r.pointCapacity = 0;
}

// The finite points, each with whether it joins the one kept before it.
Points finitePoints(const Points& p, bool& gaps) {
    Points kept;
    gaps = false;
    bool broken = false;
    for (size_t i = 0; i < p.xs.size(); ++i) {
        if (!std::isfinite(p.xs[i]) || !std::isfinite(p.ys[i])) {
            broken = true;
            continue;
        }
        const bool joined = !broken && (p.joins.empty() || p.joins[i] != 0);
        if (!kept.xs.empty() && !joined) gaps = true;
        kept.xs.push_back(p.xs[i]);
        kept.ys.push_back(p.ys[i]);
        kept.joins.push_back(joined ? 1 : 0);
        broken = false;
    }
    return kept;
}

// A tenth of the span on each side; a single value gets a tenth of its
// size, at least 1.
std::pair<double, double> withMargin(double lo, double hi) {
    double pad = (hi - lo) * 0.1;
    if (!(pad > 0)) pad = std::max(std::fabs(lo) * 0.1, 1.0);
    return {lo - pad, hi + pad};
}

}  // namespace

bool addPointRecord(const bundled::GraphCall& call, const Points& points, const PointStyle& style) {
    if (!call.records || !call.recordCount || *call.recordCount < 0 || *call.recordCount >= GraphRecords) return false;
    bool gaps = false;
    const Points kept = finitePoints(points, gaps);
    const size_t n = kept.xs.size();
    if (n == 0 || n > UINT16_MAX) return false;

    SumoraPlotRecord& r = call.records[*call.recordCount];
    release(r);
    r.xs = static_cast<double*>(std::malloc(n * sizeof(double)));
    r.ys = static_cast<double*>(std::malloc(n * sizeof(double)));
    if (gaps) r.connectFlags = static_cast<uint8_t*>(std::malloc(n));
    if (!r.xs || !r.ys || (gaps && !r.connectFlags)) {
        release(r);
        return false;
    }
    std::copy(kept.xs.begin(), kept.xs.end(), r.xs);
    std::copy(kept.ys.begin(), kept.ys.end(), r.ys);
    if (gaps) std::copy(kept.joins.begin(), kept.joins.end(), r.connectFlags);
    r.kind = 0;
    r.pointCount = r.pointCapacity = uint16_t(n);
    r.connect = style.connect ? 1 : 0;
    r.marker = style.marker;
    r.xDependent = 0;
    std::memset(r.reserved1, 0, sizeof r.reserved1);
    const auto [xLo, xHi] = std::minmax_element(kept.xs.begin(), kept.xs.end());
    const auto [yLo, yHi] = std::minmax_element(kept.ys.begin(), kept.ys.end());
    // The extents get a margin, as sampled curves do: a view fitted to them
    // would otherwise put the outermost points on the plot's edges, where
    // markers are not drawn.
    const auto [x0, x1] = withMargin(*xLo, *xHi);
    const auto [y0, y1] = withMargin(*yLo, *yHi);
    r.recXMin = x0, r.recXMax = x1, r.recYMin = y0, r.recYMax = y1;
    const size_t units = std::min(style.label.size(), LabelUnits);
    for (size_t i = 0; i < units; ++i) r.label[i] = style.label[i];
    r.label[units] = 0;
    ++*call.recordCount;
    return true;
}

void requestRescale(const bundled::GraphCall& call) {
    if (call.records && call.records[0].rescaleRequest) *call.records[0].rescaleRequest = 1;
}

}  // namespace data
