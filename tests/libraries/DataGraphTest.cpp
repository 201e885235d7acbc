// The Data Library on the graph, through the sampling pass a graphed block
// list gets: the plot records it fills (points, markers, connect flags,
// labels), that its blocks are not sampled, the rescale request, and the
// trace read-out of its points.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "format/ValueText.h"
#include "graph/BlockCurves.h"
#include "graph/GraphTrace.h"
#include "graph/Resample.h"
#include "platform/Text.h"
#include "program/Program.h"
#include "support/FakeUi.h"
#include "support/TempRoot.h"
#include "workspace/ListTexts.h"

namespace {

struct Graphed {
    const char16_t* text;
    uint32_t colour = 1;
};

class DataGraphTest : public ::testing::Test {
protected:
    DataGraphTest() {
        std::ostringstream log;
        program.loadLibraries(log);
    }

    // The list holds these blocks, evaluated, then the graph samples it.
    void graph(const std::vector<Graphed>& blocks) {
        std::vector<std::u16string> texts;
        for (const Graphed& b : blocks) texts.push_back(b.text);
        setListTexts(program.interpreter(), program.blockList(), texts);
        for (size_t i = 0; i < blocks.size(); ++i) program.blockList().at(int(i))->flags |= blocks[i].colour;
        program.evaluateAllBlocks();
        BlockCurves source(program.interpreter(), program.blockList());
        ASSERT_TRUE(resample(view, plots, source));
    }
    const SumoraPlotRecord& record(int i) const { return plots.records[size_t(i)]; }
    std::vector<double> xs(int i) const { return {record(i).xs, record(i).xs + record(i).pointCount}; }
    std::vector<double> ys(int i) const { return {record(i).ys, record(i).ys + record(i).pointCount}; }
    std::vector<int> joins(int i) const {
        if (!record(i).connectFlags) return {};
        return {record(i).connectFlags, record(i).connectFlags + record(i).pointCount};
    }
    std::u16string label(int i) const { return reinterpret_cast<const char16_t*>(record(i).label); }

    TempRoot root;
    FakeUi ui;
    Program program{DeviceFileSystem::withRoot(root.path(), SUMORA_BUILD_DIR), &ui};
    GraphView view;
    PlotSet plots;
};

TEST_F(DataGraphTest, ScatterInAColouredBlockDrawsItsPointsAndIsNotSampled) {
    graph({{u"scatter({1,2,3},{1,4,9})", 4}});
    ASSERT_EQ(plots.recordCount, 1);
    const SumoraPlotRecord& r = record(0);
    EXPECT_EQ(r.kind, 0);
    EXPECT_EQ(r.colour, 4);
    EXPECT_EQ(r.blockIndex, 0);
    EXPECT_EQ(r.marker, 1);
    EXPECT_EQ(r.connect, 0);
    EXPECT_EQ(r.xDependent, 0);
    EXPECT_EQ(xs(0), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(ys(0), (std::vector<double>{1, 4, 9}));
    // A tenth of each span as margin.
    const double extents[] = {r.recXMin, r.recXMax, r.recYMin, r.recYMax}, expected[] = {0.8, 3.2, 0.2, 9.8};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(extents[i], expected[i], 1e-12) << "extent " << i;
    EXPECT_FALSE(view.hasSampledCurves);  // pans and zooms need not resample
    EXPECT_NEAR(view.dataXMax, 3.2, 1e-12);
    // The block still shows its value in the list.
    EXPECT_EQ(program.blockList().at(0)->state, 0);
}

TEST_F(DataGraphTest, RecordsOfEveryPlottingFunction) {
    struct Case {
        const char16_t* block;
        uint16_t marker, connect;
        std::vector<double> xs, ys;
        std::vector<int> joins;  // empty: no connect flags
        std::u16string label;
    } cases[] = {
        {u"scatter({1,2},{3,4},1)", 1, 0, {1, 2}, {3, 4}, {}, u""},
        {u"scatter({1,2},{3,4},2)", 2, 0, {1, 2}, {3, 4}, {}, u""},
        {u"scatter({1,2},{3,4},3)", 3, 0, {1, 2}, {3, 4}, {}, u""},
        {u"scatter({1,2},{3,4},4)", 4, 0, {1, 2}, {3, 4}, {}, u""},
        {u"scatter({1+2i,-1-i})", 1, 0, {1, -1}, {2, -1}, {}, u""},  // the Argand plane
        {u"scatter({1+2i,-1-i},4)", 4, 0, {1, -1}, {2, -1}, {}, u""},
        {u"lines({0,1,2},{5,6,7})", 0, 1, {0, 1, 2}, {5, 6, 7}, {}, u""},
        {u"lines({0,1,2,3},{0,1,0,1},{1,1,0,1})", 0, 1, {0, 1, 2, 3}, {0, 1, 0, 1}, {1, 1, 0, 1}, u""},
        {u"lines({0,1,2},{0,1E308*10,2})", 0, 1, {0, 2}, {0, 2}, {1, 0}, u""},  // gap at a non-finite point
        {u"lines({i,1+i,2})", 0, 1, {0, 1, 2}, {1, 1, 0}, {}, u""},
        {u"lines({i,1+i,2},{1,0,1})", 0, 1, {0, 1, 2}, {1, 1, 0}, {1, 0, 1}, u""},
        {u"label(2,3,\"peak\")", 10, 0, {2}, {3}, {}, u"peak"},
        {u"label({1,2},{3,4},\"p\")", 10, 0, {1, 2}, {3, 4}, {}, u"p"},
        {u"note(10,20,\"hello\")", 11, 0, {10}, {20}, {}, u"hello"},
        {u"note(0,0,\"123456789012345678901234567890123456789012345678901234567890XYZ\")", 11, 0, {0}, {0}, {},
         u"12345678901234567890123456789012345678901234567890123456789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toUtf8(c.block));
        graph({{c.block}});
        ASSERT_EQ(plots.recordCount, 1);
        EXPECT_EQ(record(0).kind, 0);
        EXPECT_EQ(record(0).marker, c.marker);
        EXPECT_EQ(record(0).connect, c.connect);
        EXPECT_EQ(xs(0), c.xs);
        EXPECT_EQ(ys(0), c.ys);
        EXPECT_EQ(joins(0), c.joins);
        EXPECT_EQ(label(0), c.label);
    }
}

TEST_F(DataGraphTest, AWrongCallDrawsNothingAndIsNotSampled) {
    for (const char16_t* block : {u"scatter({1,2},{1})", u"scatter({1},{2},9)", u"label(1,2,3)", u"lines({1,2},{1,2},{1})"}) {
        SCOPED_TRACE(toUtf8(block));
        graph({{block}});
        EXPECT_EQ(plots.recordCount, 0);
    }
    EXPECT_NE(program.blockList().at(0)->state, 0);  // the list shows why
}

TEST_F(DataGraphTest, PointsBesideSampledCurvesInBlockOrder) {
    graph({{u"sqrt(x)", 1}, {u"scatter({-1,1},{0,2},2)", 2}, {u"x^2", 3}});
    ASSERT_EQ(plots.recordCount, 3);
    // From the last block to the first.
    EXPECT_EQ(record(0).kind, 1);
    EXPECT_EQ(record(0).colour, 3);
    EXPECT_EQ(record(1).kind, 0);
    EXPECT_EQ(record(1).colour, 2);
    EXPECT_EQ(record(1).blockIndex, 1);
    EXPECT_EQ(record(1).marker, 2);
    EXPECT_EQ(record(2).kind, 1);
    EXPECT_TRUE(plots.imagIgnored);  // sqrt of negative x
    EXPECT_TRUE(view.hasSampledCurves);
    // A point record is made afresh at every pass, also over a sampled one.
    graph({{u"x", 1}});
    graph({{u"lines({1,2,3},{1,2,3})", 1}});
    ASSERT_EQ(plots.recordCount, 1);
    EXPECT_EQ(record(0).pointCount, 3);
    EXPECT_EQ(record(0).pointCapacity, 3);
    EXPECT_FALSE(plots.imagIgnored);
}

TEST_F(DataGraphTest, RescaleFitsTheViewToTheDataButNotToNotes) {
    graph({{u"scatter({10,20},{100,300})"}, {u"note(5,5,\"far\")"}});
    EXPECT_EQ(plots.rescaleRequest, 0);
    EXPECT_NEAR(view.xMin(), -18, 1e-9);  // the default view stays
    graph({{u"scatter({10,20},{100,300})"}, {u"note(5,5,\"far\")"}, {u"rescale()"}});
    EXPECT_EQ(plots.recordCount, 2);  // rescale() itself draws nothing
    EXPECT_NE(plots.rescaleRequest, 0);
    // The points with a tenth of each span around them, so the outermost
    // markers are not on the edges, where they would not be drawn.
    EXPECT_EQ(view.dataXMin, 9);
    EXPECT_EQ(view.dataYMax, 320);
    EXPECT_NEAR(view.xMin(), 9, 1e-9);
    EXPECT_NEAR(view.yMax(), 320, 1e-9);
    // Not graphed, it asks for nothing.
    graph({{u"scatter({10,20},{100,300})"}, {u"rescale()", 0}});
    EXPECT_EQ(plots.rescaleRequest, 0);
}

TEST_F(DataGraphTest, TheTraceReadsPointsAndInterpolatesLines) {
    FormatSettings format;
    auto num = [&](double v) { return formatNumber(format, v, 0, false, false); };
    // The cursor starts at the origin (column 88, row 90).
    graph({{u"lines({-10,10},{0,20})", 2}});
    auto rows = traceRows(view, plots, format);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].colour, 2);
    EXPECT_EQ(rows[2].text, num(10) + u" (I)");
    graph({{u"scatter({0,0.1,5},{3,-1,0})", 3}});
    rows = traceRows(view, plots, format);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].text, num(0.1) + u", " + num(-1));  // of the two near points the nearer in y
    graph({{u"label(0,0,\"here\")", 1}, {u"note(1,1,\"there\")", 1}});
    EXPECT_EQ(traceRows(view, plots, format).size(), 2u);  // text records get no row
}

}  // namespace
