// The sampling pass: every graphed block, from the last to the first, is
// offered to the Libraries (the graph pass) and, when none drew it, evaluated
// once per plot column into a sampled-curve record. Then the data extents of
// the view are rebuilt.
#pragma once

#include "graph/GraphView.h"
#include "graph/PlotSet.h"

// What sampling needs of the block list and the evaluator; the program
// implements it over its blocks (evaluateBlockForGraph, evaluateBlock with
// the variable x set).
class CurveSource {
public:
    virtual ~CurveSource() = default;
    virtual int blockCount() const = 0;
    // The block's graph colour (1..7), 0 when it is not graphed.
    virtual int colourOf(int block) const = 0;
    // The graph pass of the block over plots.sampleX() and plots.records;
    // a Library may add records and raise plots.recordCount. Non-zero when
    // the block is not to be sampled (drawn by a Library, or failed).
    virtual int graphPass(int block, PlotSet& plots) = 0;
    // The block's value with x set to `x`: false on an error, else the real
    // and imaginary parts of its first element.
    virtual bool sampleAt(int block, double x, double& re, double& im) = 0;
    // Around the samples of one block (keep and restore x, ANS).
    virtual void beginSampling(int /*block*/) {}
    virtual void endSampling(int /*block*/) {}
};

// Rebuilds plots from source for the view's x range and sets the view's data
// extents and hasSampledCurves. Non-finite samples count as undefined. When a
// Library asked for it (plots.rescaleRequest) the view is set to the data
// extents. Returns false only when a record's array could not be had.
bool resample(GraphView& view, PlotSet& plots, CurveSource& source);
