// The curve source over the program's block list: a block's colour flag
// graphs it, its graph pass goes through the evaluator's graph entry (the
// Libraries' doGraph), and each sample evaluates the block with the variable
// x set to the column's x and the previous answer meaning the block above.
// Holds references only; x and the previous-answer index are put back after
// each block.
#pragma once

#include "graph/Resample.h"
#include "workspace/BlockList.h"

class BlockCurves : public CurveSource {
public:
    BlockCurves(Interpreter& in, BlockList& list) : in_(in), list_(list) {}
    ~BlockCurves() override;

    int blockCount() const override { return list_.count(); }
    int colourOf(int block) const override;
    int graphPass(int block, PlotSet& plots) override;
    bool sampleAt(int block, double x, double& re, double& im) override;
    void beginSampling(int block) override;
    void endSampling(int block) override;

private:
    Interpreter& in_;
    BlockList& list_;
    Matrix* x_ = nullptr;     // the variable x while a block is sampled
    Matrix* keptX_ = nullptr;  // its value before
    int16_t keptAns_ = -1;
};
