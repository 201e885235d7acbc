/*
 * Replaces or drops a block's text and brings its answer into line.
 */
#include "input/RpnStack.h"

void setAndEvaluate(ListContext& cx, int i, std::u16string_view text) {
    Block* b = cx.list.at(i);
    if (!b) return;
    setBlockText(cx.interp, *b, text);
    // Must precede evaluateBlock, or ANS could read another block.
    setAnsIndex(cx.list, i - 1);
    evaluateBlock(cx.interp, *b);
    setAnsIndex(cx.list, i);
}

void releaseText(Block& block) {
    block.text.reset();
    if (block.answer) copyValMatrix(block.answer, 0.0, 0.0);
}
