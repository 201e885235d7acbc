/*
 * Checks the readout beside the graph's cross hair. The tests fill a PlotSet by resample or
 * addPoints, and traceRows turns it, with the view's cursor, into text rows: x and y of the cursor
 * first, then the curves and point data. Expected numbers go through the same formatNumber call as
 * num() makes, so they follow the format settings. The cursor starts at column 88, row 90, which
 * is the origin of the default view.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "format/ValueText.h"
#include "graph/GraphFixture.h"
#include "graph/GraphTrace.h"
#include "support/ImagePainter.h"

namespace {
struct TraceTest : ::testing::Test {
    GraphView view;
    PlotSet plots;
    TableCurves source;
    FormatSettings format;

    SumoraPlotRecord& points(const std::vector<double>& xs, const std::vector<double>& ys, uint16_t connect) {
        SumoraPlotRecord& r = addPoints(plots, xs, ys, 2);
        r.connect = connect;
        return r;
    }
    std::vector<std::u16string> texts() {
        std::vector<std::u16string> out;
        for (const TraceRow& row : traceRows(view, plots, format)) out.push_back(row.text);
        return out;
    }
    std::u16string num(double v) { return formatNumber(format, v, 0, false, false); }
};

// resample stores the blocks from last to first and the trace reads the records backwards, so the
// rows come out in block order. At x = 0 the first block gives 1 and the last gives 0; the block
// without a function still keeps its row.
TEST_F(TraceTest, CurvesReadTheirSampleAtTheCursorFromTheLastRecord) {
    source.blocks = {curve([](double x) { return x + 1; }, 1), {3, {}, {}}, curve([](double x) { return 2 * x; }, 4)};
    resample(view, plots, source);
    const auto rows = traceRows(view, plots, format);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].text, u"x=0");
    EXPECT_EQ(rows[1].text, u"y=0");
    EXPECT_EQ(rows[2].colour, 1);  // the top block, sampled last
    EXPECT_EQ(rows[2].text, num(1));
    EXPECT_EQ(rows[3].text, u" --  ");  // fails at every column
    EXPECT_EQ(rows[4].colour, 4);
    EXPECT_EQ(rows[4].text, num(0));
}

// Two cursor rows and five curves make seven. Blocks 5 and 6, which are sampled first, are the
// ones dropped.
TEST_F(TraceTest, OnlyFiveCurvesNearestTheTopAreListed) {
    for (int i = 0; i < 7; ++i) source.blocks.push_back(curve([i](double) { return i; }));
    resample(view, plots, source);
    const auto t = texts();
    ASSERT_EQ(t.size(), 7u);
    EXPECT_EQ(t[2], num(0));
    EXPECT_EQ(t[6], num(4));
}

TEST_F(TraceTest, PointDataReadsTheNearPointOrTheInterpolatedValue) {
    // A point counts as near within one and a half columns, about 0.307 in x here. The cases use
    // half of that to be clearly inside.
    const double tol = 1.5 / view.xScale;
    // The expected text is a plain function pointer, so its lambdas cannot capture tol; they take
    // the fixture and work the distance out again. In the first case the line from (-10, -4) to
    // (10, 6) passes x = 0 at 1, marked (I) as interpolated. The two lone points are equally far
    // in x, so the y distance decides: -1 is nearer the cursor's 0 than 3.
    struct Case {
        const char* name;
        std::vector<double> xs, ys;
        uint16_t connect;
        int cursorDx, cursorDy;
        std::u16string (*expected)(TraceTest&);
    } cases[] = {
        {"between far points", {-10, 10}, {-4, 6}, 1, 0, 0, [](TraceTest& t) { return t.num(1) + u" (I)"; }},
        {"near a joined point", {-10, tol / 2}, {-4, 6}, 1, 0, 0,
         [](TraceTest& t) { return t.num(1.5 / t.view.xScale / 2) + u", " + t.num(6); }},
        {"two lone points, nearer in y", {-tol / 2, tol / 2}, {3, -1}, 0, 0, 0,
         [](TraceTest& t) { return t.num(1.5 / t.view.xScale / 2) + u", " + t.num(-1); }},
        {"no point near", {5, 9}, {1, 2}, 0, 0, 0, [](TraceTest&) { return std::u16string(u" --  "); }},
        {"undefined point dropped", {0}, {graph::UndefinedSample}, 0, 0, 0,
         [](TraceTest&) { return std::u16string(u" --  "); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clear the records while recordCount still bounds the loop. addPoints then starts again
        // at record 0 and overwrites its array pointers.
        for (int i = 0; i < plots.recordCount; ++i) plots.clearRecord(i);
        plots.recordCount = 0;
        points(c.xs, c.ys, c.connect);
        // Rows 0 and 1 are the cursor's x and y, so the record's own row is at index 2.
        EXPECT_EQ(texts().at(2), c.expected(*this));
    }
}

TEST_F(TraceTest, TextRecordsGetNoRow) {
    points({1}, {1}, 0).marker = graph::LabelAtPixel;
    points({1}, {1}, 0).marker = graph::LabelAtPoints;
    EXPECT_EQ(texts().size(), 2u);
}

TEST_F(TraceTest, CrossHairAndRowsAreDrawnAtTheCursor) {
    ImagePainter p;
    // The cursor moves by pixels, from (88, 90) to (98, 70). One probe is on the vertical line in
    // column 98, the other on the horizontal line in row 70.
    view.moveCursor(10, -20);
    drawTrace(p, view, traceRows(view, plots, format));
    EXPECT_EQ(p.rgb(98, 5), graph::CrossHairRgb);
    EXPECT_EQ(p.rgb(150, 70), graph::CrossHairRgb);
    ASSERT_EQ(p.texts.size(), 2u);
    EXPECT_EQ(p.texts[1].y, 25);
}
}  // namespace
