/*
 * Checks that BlockCurves supplies curve samples from the blocks of a list when resample fills a
 * PlotSet. The fixture builds blocks from text and colour, and the tests then look at the records.
 * They also check that sampling restores x and the answer index, and that both settings of the
 * interpreter's shortcuts give equal samples.
 */
#include <gtest/gtest.h>

#include "graph/BlockCurves.h"
#include "language/Variables.h"
#include "workspace/Block.h"

namespace {
struct BlockCurvesTest : ::testing::Test {
    Interpreter in;
    BlockList list;
    GraphView view;
    PlotSet plots;

    void setBlocks(std::initializer_list<std::pair<const char16_t*, uint32_t>> blocks) {
        list.blocks.clear();
        for (const auto& [text, colour] : blocks) {
            list.blocks.push_back(std::make_unique<Block>());
            setBlockText(in, *list.blocks.back(), text);
            // The colour is stored as the block's flags; a block with 0 gets no record.
            list.blocks.back()->flags = colour;
        }
    }
    Matrix& x() { return *resolveVariable(in, findVariable(in, u"x")); }
};

TEST_F(BlockCurvesTest, SamplesGraphedBlocksThroughTheEvaluatorAndPutsXBack) {
    setBlocks({{u"x*x", 1}, {u"3", 0}, {u"1/x", 2}, {u"\"text\"", 3}});
    copyValMatrix(&x(), 7, 0);
    BlockCurves source(in, list);
    ASSERT_TRUE(resample(view, plots, source));
    ASSERT_EQ(plots.recordCount, 3);
    // Records run from the last graphed block to the first, so block 3 comes first and x*x last.
    // Sample 0 lies at x = -18, hence 324 and -1/18, and sample 88 at x = 0.
    EXPECT_EQ(plots.records[0].blockIndex, 3);
    EXPECT_TRUE(graph::isUndefined(plots.records[0].ys[5]));  // a string has no value
    EXPECT_EQ(plots.records[1].colour, 2);
    EXPECT_TRUE(graph::isUndefined(plots.records[1].ys[88]));  // 1/0
    EXPECT_DOUBLE_EQ(plots.records[1].ys[0], -1 / 18.0);
    EXPECT_DOUBLE_EQ(plots.records[2].ys[0], 324);
    EXPECT_EQ(x().re[0], 7);
}

TEST_F(BlockCurvesTest, ThePreviousAnswerIndexIsPutBack) {
    setBlocks({{u"x+1", 0}, {u"ANS*2", 1}});
    evaluateBlock(in, *list.at(0));
    list.ansIndex = 1;
    BlockCurves source(in, list);
    resample(view, plots, source);
    ASSERT_EQ(plots.recordCount, 1);
    EXPECT_EQ(list.ansIndex, 1);
}
}  // namespace

namespace {
TEST_F(BlockCurvesTest, BothEvaluatorRoadsSampleAlike) {
    setBlocks({{u"x*x-2*x+1/3", 1}, {u"(x+1)*(x-3)/7", 4}});
    BlockCurves source(in, list);
    resample(view, plots, source);
    ASSERT_FALSE(graph::isUndefined(plots.records[0].ys[100]));
    ASSERT_FALSE(graph::isUndefined(plots.records[1].ys[100]));
    // Copied out because the second resample writes into the same plots.
    std::vector<double> fast(plots.records[0].ys, plots.records[0].ys + 176);
    fast.insert(fast.end(), plots.records[1].ys, plots.records[1].ys + 176);
    in.shortcuts = false;
    resample(view, plots, source);
    std::vector<double> slow(plots.records[0].ys, plots.records[0].ys + 176);
    slow.insert(slow.end(), plots.records[1].ys, plots.records[1].ys + 176);
    // The vectors compare exactly, so both roads must round alike at all 176 samples of each
    // curve.
    EXPECT_EQ(fast, slow);
}
}  // namespace
