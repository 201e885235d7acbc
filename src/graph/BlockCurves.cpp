/*
 * Supplies curve values by evaluating blocks, either in one graph pass or column by column. For
 * columns, beginSampling must come first: it saves x and the answer index, sampleAt then
 * overwrites x for each column, and endSampling restores both. The interpreter and block list are
 * shared, so a skipped restore would leak into later evaluations.
 */
#include "graph/BlockCurves.h"

#include "language/Variables.h"
#include "workspace/Block.h"

namespace {
Matrix* variableX(Interpreter& in) {
    int index = findVariable(in, u"x");
    if (index == var::NotFound) {
        char16_t name[] = u"x";
        index = addVariable(in, name, nullptr);
    }
    return resolveVariable(in, index);
}
}  // namespace

BlockCurves::~BlockCurves() { delMatrix(keptX_); }

int BlockCurves::colourOf(int block) const {
    const Block* b = list_.at(block);
    return b && b->state != CommentState ? static_cast<int>(blockColour(*b)) : 0;
}

int BlockCurves::graphPass(int block, PlotSet& plots) {
    const int16_t ans = list_.ansIndex;
    list_.ansIndex = static_cast<int16_t>(block - 1);
    const int result = evaluateBlockForGraph(in_, *list_.at(block), plots.sampleX(), plots.records.data(),
                                             &plots.recordCount);
    list_.ansIndex = ans;
    return result;
}

void BlockCurves::beginSampling(int block) {
    keptAns_ = list_.ansIndex;
    list_.ansIndex = static_cast<int16_t>(block - 1);
    x_ = variableX(in_);
    // Allocated once and reused for later blocks; the destructor frees it.
    if (!keptX_) keptX_ = newMatrix(1, 1);
    if (x_ && keptX_) copyMatMatrix(keptX_, x_);
}

void BlockCurves::endSampling(int) {
    if (x_ && keptX_) copyMatMatrix(x_, keptX_);
    x_ = nullptr;
    list_.ansIndex = keptAns_;
}

// Only the first element of the answer is plotted, and an answer without an imaginary array gives
// im = 0. On false, re and im are left untouched.
bool BlockCurves::sampleAt(int block, double x, double& re, double& im) {
    if (!x_ || copyValMatrix(x_, x, 0) != 0) return false;
    Block& b = *list_.at(block);
    evaluateBlock(in_, b);
    const Matrix* a = b.answer;
    if (b.state != 0 || !a || (a->type != 1 && a->type != 2) || !a->re || a->rows == 0 || a->cols == 0)
        return false;
    re = a->re[0];
    im = a->im ? a->im[0] : 0;
    return true;
}
