// A curve source over a table of functions of x, one per block, for the
// graph's tests; a block without a function fails at every sample.
#pragma once
#include <cmath>
#include <complex>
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
