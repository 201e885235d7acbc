/*
 * Tests the mapping between graph coordinates and pixels, and the commands that change it: setting
 * ranges, zooming, panning, undo, square aspect, scaleY and autoscale. The view holds a scale and
 * an offset per axis, and its ranges are worked out from these, so the tests change the view and
 * then compare ranges. The scaling tests first fill a PlotSet through resample(), because scaleY
 * and autoscale read the recorded data and not the curves. When autoscale returns true the samples
 * no longer match the view's columns and resample() has to run again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "graph/Autoscale.h"
#include "graph/GraphView.h"
#include "graph/GraphFixture.h"

namespace {
struct Ranges {
    double xMin, xMax, yMin, yMax;
};

// Compares with a tolerance because the ranges are computed back from scale and offset, which
// rounds.
void expectRanges(const GraphView& v, Ranges r) {
    EXPECT_NEAR(v.xMin(), r.xMin, 1e-9);
    EXPECT_NEAR(v.xMax(), r.xMax, 1e-9);
    EXPECT_NEAR(v.yMin(), r.yMin, 1e-9);
    EXPECT_NEAR(v.yMax(), r.yMax, 1e-9);
}

TEST(GraphView, DefaultViewPutsTheOriginInTheMiddle) {
    GraphView v;
    expectRanges(v, {-18, 18, -10, 10});
    EXPECT_DOUBLE_EQ(v.columnOf(0), 88);
    EXPECT_DOUBLE_EQ(v.rowOf(0), 90);
    EXPECT_DOUBLE_EQ(v.xAt(88), 0);
}

// Each axis is judged by itself, so a bad y range does not cost a good x range, but the result is
// true only when both were taken. In the overflow case both ends are finite while their
// difference, 2e308, is beyond the largest double.
TEST(GraphView, SetRangesFallsBackPerAxisOnUnusableRanges) {
    const double inf = INFINITY, nan = NAN;
    struct Case {
        const char* name;
        Ranges given, shown;
        bool taken;
    } cases[] = {
        {"both empty", {1, 1, 5, 5}, {-18, 18, -10, 10}, false},
        {"y empty only", {-1, 1, 5, 5}, {-1, 1, -10, 10}, false},
        {"inverted x", {2, 1, 0, 1}, {-18, 18, 0, 1}, false},
        {"infinite x", {-inf, 1, 0, 1}, {-18, 18, 0, 1}, false},
        {"nan y", {0, 1, nan, 1}, {0, 1, -10, 10}, false},
        {"span overflowing", {-1e308, 1e308, 0, 1}, {-18, 18, 0, 1}, false},
        {"usable", {0, 4, -1, 3}, {0, 4, -1, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GraphView v;
        EXPECT_EQ(v.setRanges(c.given.xMin, c.given.xMax, c.given.yMin, c.given.yMax), c.taken);
        expectRanges(v, c.shown);
    }
}

// The fields are set directly, past the checks of setRanges. A sound x scale is positive and a
// sound y scale negative, since rows count downwards. In the first case xMin is (0 - 88) / 88 = -1
// and yMin is (180 - 90) / -45 = -2.
TEST(GraphView, AnUnsoundMappingFromAFileFallsBackPerAxis) {
    const double nan = NAN, inf = INFINITY;
    struct Case {
        const char* name;
        double xScale, xOffset, yScale, yOffset;
        Ranges shown;
        bool sound;
    } cases[] = {
        {"sound", 88, 88, -45, 90, {-1, 1, -2, 2}, true},
        {"x scale zero", 0, 88, -45, 90, {-18, 18, -2, 2}, false},
        {"x scale negative", -4, 88, -45, 90, {-18, 18, -2, 2}, false},
        {"y scale positive", 88, 88, 9, 90, {-1, 1, -10, 10}, false},
        {"offset not a number", 88, nan, -45, 90, {-18, 18, -2, 2}, false},
        {"both infinite", inf, 88, -45, -inf, {-18, 18, -10, 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GraphView v;
        v.xScale = c.xScale, v.xOffset = c.xOffset, v.yScale = c.yScale, v.yOffset = c.yOffset;
        EXPECT_EQ(v.repairMapping(), c.sound);
        expectRanges(v, c.shown);
    }
}

// The fallback has two stages: the given x range 1..1 is empty, the default 5..5 is empty as well,
// so the start-up range -18..18 is shown.
TEST(GraphView, UnusableDefaultsFallBackToTheStartUpView) {
    GraphView v;
    v.defaultXMin = v.defaultXMax = 5;
    v.setRanges(1, 1, 0, 1);
    expectRanges(v, {-18, 18, 0, 1});
}

TEST(GraphView, ZoomsAroundTheCursorAndUndoesOneLevel) {
    GraphView v;
    ASSERT_TRUE(v.zoomAboutCursor(graph::ZoomInHalfWidth, graph::ZoomInHalfHeight));
    expectRanges(v, {-9, 9, -5, 5});
    v.zoomAboutCursor(graph::ZoomOutHalfWidth, graph::ZoomOutHalfHeight);
    expectRanges(v, {-18, 18, -10, 10});
    v.zoomAboutCursor(graph::ZoomOut4xHalfWidth, graph::ZoomOut4xHalfHeight);
    expectRanges(v, {-72, 72, -40, 40});
    // Undo exchanges the view with its single saved copy, so a second undo brings back the view
    // that the first one left.
    v.undoScaling();
    expectRanges(v, {-18, 18, -10, 10});
    v.undoScaling();
    expectRanges(v, {-72, 72, -40, 40});
}

// The cursor stops at column 0 and the new view is centred on it. It reaches 44 old columns
// further left, 44 * 36 / 176 = 9 units, so xMin is -27.
TEST(GraphView, ZoomAtTheLeftEdgeReachesLeftOfTheOldView) {
    GraphView v;
    v.moveCursor(-1000, 0);
    EXPECT_EQ(v.cursorX, 0);
    v.zoomAboutCursor(graph::ZoomInHalfWidth, graph::ZoomInHalfHeight);
    EXPECT_NEAR(v.xMin(), -18 - 44 * 36.0 / 176, 1e-9);
}

TEST(GraphView, ZoomInStopsAtTheSmallestSpan) {
    GraphView v;
    // The limit of 2000 turns an endless zoom into a failure. It is generous: halving 36 about
    // 1080 times already takes a double down to zero.
    int zooms = 0;
    while (v.zoomAboutCursor(graph::ZoomInHalfWidth, graph::ZoomInHalfHeight)) ASSERT_LT(++zooms, 2000);
    EXPECT_GT(v.xMax(), v.xMin());
    EXPECT_GT(v.yMax(), v.yMin());
}

TEST(GraphView, CursorStaysInsideThePlot) {
    GraphView v;
    v.moveCursor(500, 500);
    EXPECT_EQ(v.cursorX, 175);
    EXPECT_EQ(v.cursorY, 179);
}

TEST(GraphView, PanningShiftsTheViewWithoutAnUndoCopy) {
    GraphView v;
    v.zoomAboutCursor(graph::ZoomInHalfWidth, graph::ZoomInHalfHeight);
    // A positive step moves the picture right and down, so xMin falls by 44 columns of 18 / 176
    // units, which is 4.5. The negative y step moves it up, and yMax falls by 44 rows at 18 rows a
    // unit.
    v.panView(GraphAxis::X, graph::PanStep);
    v.panView(GraphAxis::Y, -graph::PanStep);
    EXPECT_NEAR(v.xMin(), -9 - 4.5, 1e-9);
    EXPECT_NEAR(v.yMax(), 5 - 44 / 18.0 * 0 - 44.0 / 18, 1e-9);
    // The saved copy is still the one from the zoom, so undo goes past both pans to the view
    // before it.
    v.undoScaling();
    expectRanges(v, {-18, 18, -10, 10});
}

TEST(GraphView, SquareAspectWidensTheMoreStretchedAxis) {
    GraphView v;
    v.squareAspect = 1;
    // The default view has 176 / 36 = 4.89 pixels a unit across and 9 down. The y axis is the more
    // stretched one, so its scale drops to 4.89 and its range grows, while x stays.
    EXPECT_FALSE(v.applyAspect(false));
    EXPECT_NEAR(v.xMin(), -18, 1e-9);
    EXPECT_NEAR(v.yMax(), 90 / (176 / 36.0), 1e-9);  // about 18.4
    EXPECT_NEAR(v.xScale, -v.yScale, 1e-9);

    // Now x has 88 pixels a unit against 9, so x widens to 88 / 9 = 9.78 on each side. The x range
    // changes while sampled curves exist, and the call reports it.
    v.setRanges(-1, 1, -10, 10);
    v.hasSampledCurves = true;
    EXPECT_TRUE(v.applyAspect(false));
    expectRanges(v, {-88 / 9.0, 88 / 9.0, -10, 10});
}

struct ScaleYTest : ::testing::Test {
    GraphView view;
    PlotSet plots;
    TableCurves source;
};

TEST_F(ScaleYTest, WithoutRecordsOnlyTheUndoCopyChanges) {
    view.zoomAboutCursor(graph::ZoomInHalfWidth, graph::ZoomInHalfHeight);
    scaleY(view, plots);
    expectRanges(view, {-9, 9, -5, 5});
    // The zoom had saved the default view. scaleY overwrites that copy with the current view even
    // though it finds nothing to scale.
    EXPECT_EQ(view.undoXScale, view.xScale);
}

TEST_F(ScaleYTest, AConstantCurveShowsTheDefaultYRange) {
    source.blocks = {curve([](double) { return 5.0; })};
    resample(view, plots, source);
    // The y range is set to something other than the default, so a scaleY that did nothing would
    // be noticed.
    view.setRanges(-2, 2, 0, 1);
    scaleY(view, plots);
    expectRanges(view, {-2, 2, -10, 10});
}

// The data runs from -18 to about 17, and 5% of that span, 1.75, is added at each end. The
// tolerance of 0.3 covers the last defined sample, which may lie up to one column, 0.2045, short
// of 17.
TEST_F(ScaleYTest, FitsTheCurveSkippingUndefinedSamples) {
    source.blocks = {{1, [](double x) -> std::optional<std::complex<double>> {
                          if (x > 17) return std::nullopt;
                          return x;
                      }, {}}};
    resample(view, plots, source);
    scaleY(view, plots);
    EXPECT_NEAR(view.yMax(), 17 + 0.05 * 35, 0.3);
    EXPECT_NEAR(view.yMin(), -18 - 0.05 * 35, 0.3);
    EXPECT_NEAR(view.xMin(), -18, 1e-9);
}

// x = -30 is left of the plot and 17.99 falls into the last column, so the values 100 and -100 do
// not count and only y = 2 remains.
TEST_F(ScaleYTest, DataPointsOutsideColumnsZeroTo174AreIgnored) {
    source.blocks = {{1, {}, [](PlotSet& p) {
                          addPoints(p, {-30, 0, 17.99}, {100, 2, -100}, 1);  // 17.99 is column 175
                          return -1;
                      }}};
    resample(view, plots, source);
    view.setRanges(-18, 18, -1, 5);
    scaleY(view, plots);
    expectRanges(view, {-18, 18, -10, 10});  // one point left: max = min
}

TEST(Autoscale, ShowsTheDataExtentsAndKeepsOnlySamplesOfItsColumns) {
    struct Case {
        const char* name;
        double pointsFrom, pointsTo;  // point data beside the curve (none when equal)
        bool resample;
    };
    const Case cases[] = {
        // The curve's extents reach the right edge, x(176): the same columns.
        {"curve alone", 0, 0, false},
        {"points inside the view", -10, 10, false},
        {"points beyond the view", -30, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GraphView view;
        PlotSet plots;
        TableCurves source;
        source.blocks = {curve([](double x) { return x * x; })};
        if (c.pointsFrom != c.pointsTo)
            source.blocks.push_back({2, {}, [&c](PlotSet& p) {
                                         addPoints(p, {c.pointsFrom, c.pointsTo}, {0, 0}, 2);
                                         return -1;
                                     }});
        resample(view, plots, source);
        EXPECT_EQ(autoscale(view, plots), c.resample);
        // The curve runs from 0 to 18 * 18 = 324, and autoscale adds 10% of that, 32.4, at both
        // ends.
        EXPECT_NEAR(view.yMax(), 324 + 32.4, 1e-6);
        EXPECT_NEAR(view.yMin(), -32.4, 1e-6);
        if (c.resample) resample(view, plots, source);
        // Blocks are sampled from the last one up, so when there is a points block it takes record
        // 0 and the curve comes after it.
        const SumoraPlotRecord& r = plots.records[c.pointsFrom != c.pointsTo ? 1 : 0];
        // ys holds one sample per column, so each must equal the function at that column's x in
        // the view as it is now. Without a resample this shows that the old samples still fit.
        for (int column : {0, 88, 175}) EXPECT_NEAR(r.ys[column], std::pow(view.xAt(column), 2), 1e-9) << column;
        // Pressed again, Autoscale keeps the view.
        const double xMin = view.xMin(), xMax = view.xMax();
        EXPECT_FALSE(autoscale(view, plots));
        EXPECT_NEAR(view.xMin(), xMin, 1e-9);
        EXPECT_NEAR(view.xMax(), xMax, 1e-9);
    }
    GraphView view;
    PlotSet plots;
    TableCurves source;
    source.blocks = {curve([](double x) { return x * x; })};
    resample(view, plots, source);
    // The y range of 388.8 units over 180 rows gives only 0.46 pixels a unit. Square aspect
    // therefore widens x as well, and the samples have to be taken again.
    view.squareAspect = 1;
    EXPECT_TRUE(autoscale(view, plots));
}

// A constant curve has no height, so a margin of 10% would add nothing and leave an empty range;
// the default y range is shown instead.
TEST(Autoscale, AConstantCurveFallsBackToTheDefaultYRange) {
    GraphView view;
    PlotSet plots;
    TableCurves source;
    source.blocks = {curve([](double) { return 5.0; })};
    view.setRanges(-3, 3, 0, 1);
    resample(view, plots, source);
    EXPECT_FALSE(autoscale(view, plots));  // the x range, and so the samples, stay
    EXPECT_NEAR(view.xMin(), -3, 1e-12);
    EXPECT_NEAR(view.yMin(), -10, 1e-12);
    EXPECT_NEAR(view.yMax(), 10, 1e-12);
}
}  // namespace
