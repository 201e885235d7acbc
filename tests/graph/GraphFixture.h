// A curve source over a table of functions of x, one per block, for the
// graph's tests; a block without a function fails at every sample.
#pragma once
#include <cmath>
#include <algorithm>
#include <complex>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "graph/Resample.h"

struct TableCurves : CurveSource {
    struct Block {
        int colour = 1;
        std::function<std::optional<std::complex<double>>(double)> f;
        std::function<int(PlotSet&)> graphPass;  // a Library's drawing, if any
    };
    std::vector<Block> blocks;
    int samples = 0;

    int blockCount() const override { return static_cast<int>(blocks.size()); }
    int colourOf(int block) const override { return blocks[block].colour; }
    int graphPass(int block, PlotSet& plots) override {
        return blocks[block].graphPass ? blocks[block].graphPass(plots) : 0;
    }
    bool sampleAt(int block, double x, double& re, double& im) override {
        ++samples;
        if (!blocks[block].f) return false;
        const auto v = blocks[block].f(x);
        if (!v) return false;
        re = v->real(), im = v->imag();
        return true;
    }
};

inline TableCurves::Block curve(std::function<double(double)> f, int colour = 1) {
    return {colour, [f](double x) { return std::optional<std::complex<double>>(f(x)); }, {}};
}

// A point-data record of `colour` added to plots, as a Library fills one.
inline SumoraPlotRecord& addPoints(PlotSet& plots, const std::vector<double>& xs, const std::vector<double>& ys,
                                   uint16_t colour) {
    // A record filled at an earlier pass is freed first, as a Library must.
    plots.clearRecord(plots.recordCount);
    SumoraPlotRecord& r = plots.records[plots.recordCount++];
    r.kind = 0;
    r.colour = colour;
    r.pointCount = r.pointCapacity = static_cast<uint16_t>(xs.size());
    r.xs = static_cast<double*>(std::malloc(xs.size() * sizeof(double)));
    r.ys = static_cast<double*>(std::malloc(ys.size() * sizeof(double)));
    std::copy(xs.begin(), xs.end(), r.xs);
    std::copy(ys.begin(), ys.end(), r.ys);
    r.recXMin = r.recYMin = 1e300;
    r.recXMax = r.recYMax = -1e300;
    for (size_t i = 0; i < xs.size(); ++i) {
        r.recXMin = std::min(r.recXMin, xs[i]), r.recXMax = std::max(r.recXMax, xs[i]);
        r.recYMin = std::min(r.recYMin, ys[i]), r.recYMax = std::max(r.recYMax, ys[i]);
    }
    return r;
}
