/*
 * Tests how the graph's grid, range labels, curves, markers and text records come out, by painting
 * into an image and reading back pixels and texts. The grid and label tests need only a view. The
 * DrawTest cases fill a PlotSet, either with resample() from functions of x or with points()
 * directly, and pass it with the view to drawGraph, which never sees the curve source, so
 * resample() has to come first. Most expected pixels follow from the default view: 36 units over
 * 176 columns and 20 units over 180 rows, with the origin at column 88, row 90.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "graph/GraphCurves.h"
#include "graph/GraphFixture.h"
#include "graph/GraphGrid.h"
#include "support/ImagePainter.h"

namespace {
std::vector<std::u16string> textsOf(const std::vector<PlacedText>& texts) {
    std::vector<std::u16string> out;
    for (const PlacedText& t : texts) out.push_back(t.text);
    return out;
}

// Setting xGrid alone to -1 gives both axes a spacing fitted to the view, here 5 and 1.
TEST(GraphGrid, AutoGridOfTheDefaultView) {
    GraphView v;
    v.xGrid = -1;
    const GridLines grid = gridLines(v);
    EXPECT_EQ(grid.xSpacing, 5);
    EXPECT_EQ(grid.ySpacing, 1);
    std::vector<int> columns;
    // Grid columns are cut to whole pixels: x = -15 lies at 88 - 15 * 176 / 36 = 14.67, so column
    // 14.
    for (int x = -15; x <= 15; x += 5) columns.push_back(static_cast<int>(v.columnOf(x)));
    EXPECT_EQ(grid.columns, columns);
    ASSERT_EQ(grid.rows.size(), 20u);  // 10 down to -9; -10 is row 180, below the plot
    EXPECT_EQ(grid.rows.front(), 0);
    EXPECT_EQ(grid.rows[10], 90);
}

// At 0.1 the default view would need 360 vertical lines in 176 columns, less than half a pixel
// apart. The lines are dropped, yet the spacing is still recorded in shownXGrid and named in the
// label.
TEST(GraphGrid, FixedGridTooFineDrawsNoLinesButKeepsItsLabel) {
    GraphView v;
    v.xGrid = 0.1;
    v.yGrid = 2;
    ImagePainter p;
    drawGrid(p, v);
    EXPECT_EQ(v.shownXGrid, 0.1);
    EXPECT_TRUE(gridLines(v).columns.empty());
    EXPECT_EQ(gridLines(v).rows.size(), 10u);  // 10 down to -8
    EXPECT_EQ(textsOf(gridLabels(v, p.metrics)), (std::vector<std::u16string>{u"X-Grid=0.1", u"Y-Grid=2"}));
}

TEST(GraphGrid, NoGridDrawsNothingAndKeepsTheShownSpacings) {
    GraphView v;
    v.shownXGrid = 5;
    ImagePainter p;
    drawGrid(p, v);
    EXPECT_EQ(v.shownXGrid, 5);
    EXPECT_TRUE(p.texts.empty());
    EXPECT_EQ(p.rgb(10, 10), 0x000000u);  // untouched (the image starts black)
}

// At the smallest span the grid lines lie close to the resolution of a double, so stepping from
// line to line must still get ahead and finish. The bounds allow about one line every four pixels:
// 176 / 45 and 180 / 46 are both near 3.9.
TEST(GraphGrid, AutoGridEndsAfterAnyNumberOfZooms) {
    GraphView v;
    v.xGrid = -1;
    v.moveCursor(50, -40);
    while (v.zoomAboutCursor(graph::ZoomInHalfWidth, graph::ZoomInHalfHeight)) {
    }
    const GridLines grid = gridLines(v);
    EXPECT_LE(grid.columns.size(), 45u);
    EXPECT_LE(grid.rows.size(), 46u);
}

TEST(GraphLabels, RangeLabelsKeepFourDigits) {
    struct Case {
        double xMin, xMax;
        std::u16string left, right;
    } cases[] = {{-18, 18, u"-18", u"18"}, {1000, 1000.1, u"1000", u"1000"}, {0.5, 123456, u"0.5", u"1.235E+05"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xMax);
        GraphView v;
        v.setRanges(c.xMin, c.xMax, -10, 10);
        // The labels come in the order left, right, top, bottom. 1000.1 needs a fifth digit and so
        // reads 1000, the same as the other end of its range.
        const auto texts = textsOf(rangeLabels(v, false, FixedWidthMetrics{}));
        EXPECT_EQ(texts, (std::vector<std::u16string>{c.left, c.right, u"10", u"-10"}));
    }
    // The note stays clear of the top edge's label: beside it when it
    // ends in time, else in the row below.
    for (const int labelWidth : {3, 4}) {
        SCOPED_TRACE(labelWidth);
        FixedWidthMetrics metrics;
        metrics.charWidth[size_t(FontId::Label)] = labelWidth;
        const std::vector<PlacedText> texts = rangeLabels(GraphView{}, true, metrics);
        // With the note present it comes first and moves the others up by one, so the top label is
        // at index 3.
        const PlacedText &note = texts.front(), &top = texts[3];
        EXPECT_EQ(note.text, u"imag data ignored");
        EXPECT_EQ(top.text, u"10");
        EXPECT_EQ(note.x, 15);
        // The 17 characters of the note end at 15 + 51 = 66 with 3-pixel text and at 15 + 68 = 83
        // with 4-pixel text. The check follows the measured end, so either placement passes if it
        // fits the label's position.
        const bool beside = note.x + metrics.textWidth(FontId::Label, note.text) < top.x;
        EXPECT_TRUE(beside ? note.y == top.y : note.y >= top.y + 12);
    }
}

struct DrawTest : ::testing::Test {
    GraphView view;
    PlotSet plots;
    TableCurves source;
    ImagePainter painter;

    // Adds a record in colour 4, which is drawn blue, and returns it by reference so that a test
    // can still set its connect flags or label before drawing.
    SumoraPlotRecord& points(const std::vector<double>& xs, const std::vector<double>& ys, uint16_t marker) {
        SumoraPlotRecord& r = addPoints(plots, xs, ys, 4);
        r.marker = marker;
        return r;
    }
};

TEST_F(DrawTest, AxesOfTheDefaultViewAndARedCurve) {
    source.blocks = {curve([](double x) { return x / 4 + 5; })};
    resample(view, plots, source);
    drawGraph(painter, view, plots);
    EXPECT_EQ(painter.rgb(10, 90), 0x000000u);
    EXPECT_EQ(painter.rgb(88, 150), 0x000000u);
    // Column 128 is x = 40 * 36 / 176 = 8.18, where the curve is at 7.05, which is row 26.
    EXPECT_EQ(painter.rgb(88 + 40, static_cast<int>(view.rowOf(view.xAt(128) / 4 + 5))), 0xFF0000u);
    EXPECT_EQ(painter.rgb(5, 5), 0xFFFFFFu);
}

// Columns are 0.2045 apart, so column 87 is x = -0.2045 and 86 is -0.409, outside the undefined
// stretch. Both segments touching 87 are missing. The right side is checked at 89 because the y
// axis runs through column 88.
TEST_F(DrawTest, AnUndefinedSampleLeavesAGapOnBothSides) {
    source.blocks = {{1, [](double x) -> std::optional<std::complex<double>> {
                          if (x > -0.3 && x < 0) return std::nullopt;  // column 87 only
                          return 5.0;
                      }, {}}};
    resample(view, plots, source);
    drawGraph(painter, view, plots);
    const int row = static_cast<int>(view.rowOf(5));
    EXPECT_EQ(painter.rgb(86, row), 0xFF0000u);  // end of the segment 85-86
    EXPECT_EQ(painter.rgb(87, row), 0xFFFFFFu);
    EXPECT_EQ(painter.rgb(89, row), 0xFF0000u);
}

TEST_F(DrawTest, MarkersOnTheEdgesOfThePlot) {
    // Column 175 at row 50, column 176 at row 120; rows 0 and 180 at
    // columns 40 and 60.
    points({view.xAt(175.5), view.xAt(176.5), view.xAt(40.5), view.xAt(60.5)},
           {view.yAt(50.5), view.yAt(120.5), view.yAt(0), view.yAt(180)}, 4);
    // The halves above aim at the middle of a pixel, so rounding cannot push a point into the next
    // column or row. Only the first point is drawn: column 176 and row 180 are past the last ones,
    // 175 and 179, and a point on row 0 is left out too.
    drawGraph(painter, view, plots);
    EXPECT_EQ(painter.rgb(174, 49), 0x0000FFu);
    EXPECT_EQ(painter.rgb(175, 119), 0xFFFFFFu);
    EXPECT_EQ(painter.rgb(39, 0), 0xFFFFFFu);
    EXPECT_EQ(painter.rgb(59, 179), 0xFFFFFFu);
}

TEST_F(DrawTest, LinesSkipSegmentsLeftOfThePlotAndHonourConnectFlags) {
    SumoraPlotRecord& r = points({-40, -30, 0, 10}, {-10, 10, 0, 5}, 0);
    r.connect = 1;
    r.connectFlags = static_cast<uint8_t*>(std::calloc(4, 1));
    // A segment's flag is kept at its end point: index 2 joins points 1 and 2, while the 0 at
    // index 3 leaves out the line from (0, 0) to (10, 5).
    r.connectFlags[2] = 1;
    drawGraph(painter, view, plots);
    // Searches the whole column, as only the presence of the line matters and not its exact row.
    const auto blueIn = [&](int column) {
        for (int row = 0; row < graph::PlotHeight; ++row)
            if (painter.rgb(column, row) == 0x0000FF) return true;
        return false;
    };
    EXPECT_TRUE(blueIn(static_cast<int>(view.columnOf(-9))));  // on (-30, 10)-(0, 0)
    EXPECT_FALSE(blueIn(static_cast<int>(view.columnOf(5))));   // its flag is 0
}

TEST_F(DrawTest, TextRecordsAreDrawnAtTheirPixel) {
    // Here the record's values are pixels, not graph coordinates: x = 20 on the default view would
    // be column 185, off the plot. The text's y comes out 10 above the record's, 20 for 30.
    SumoraPlotRecord& r = points({20}, {30}, graph::LabelAtPixel);
    r.label[0] = 'h', r.label[1] = 'i', r.label[2] = 0;
    drawGraph(painter, view, plots);
    ASSERT_FALSE(painter.texts.empty());
    EXPECT_EQ(painter.texts.back().text, u"hi");
    EXPECT_EQ(painter.texts.back().x, 20);
    EXPECT_EQ(painter.texts.back().y, 20);
    EXPECT_EQ(painter.texts.back().rgb, 0x0000FFu);
}
}  // namespace

namespace {
TEST_F(DrawTest, PenWidthsOneToThreePixels) {
    source.blocks = {curve([](double) { return 5.0; })};
    resample(view, plots, source);
    const int row = static_cast<int>(view.rowOf(5));
    // One set of samples serves all three widths, as the pen is chosen only when drawing. Each
    // width gets a new image so that red from the pass before is not counted.
    for (uint16_t index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        view.penWidthIndex = index;
        ImagePainter p;
        drawGraph(p, view, plots);
        int red = 0;
        // Seven rows around the line hold the widest pen wherever it is centred, and column 40 is
        // well away from the y axis.
        for (int y = row - 3; y <= row + 3; ++y) red += p.rgb(40, y) == 0xFF0000;
        EXPECT_EQ(red, index + 1);
    }
}
}  // namespace

namespace {
// Width index 2 gives three pixels, except for code 8, black, which stays at one. Codes on either
// side of 1 to 8 give no pen.
TEST(CurvePens, EachColourCodeHasItsPenAndOtherCodesNone) {
    struct Case {
        int colour;
        std::optional<uint32_t> rgb;
        int width;
    };
    const Case cases[] = {
        {1, 0xFF0000, 3}, {2, 0x00FF00, 3}, {3, 0xC0C000, 3}, {4, 0x0000FF, 3}, {5, 0xFF00FF, 3},
        {6, 0x00FFFF, 3}, {7, 0xC0C0C0, 3}, {8, 0x000000, 1}, {0, {}, 0},       {9, {}, 0},
    };
    CurvePens pens;
    createPens(pens, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        const std::optional<CurvePen> pen = selectCurvePen(pens, c.colour);
        ASSERT_EQ(pen.has_value(), c.rgb.has_value());
        if (!pen) continue;
        EXPECT_EQ(pen->rgb, *c.rgb);
        EXPECT_EQ(pen->width, c.width);
    }
    // Creating the pens again in the same object replaces the earlier widths.
    createPens(pens, 0);
    EXPECT_EQ(selectCurvePen(pens, 4)->width, 1);
}

// Block order matters here: the block with code 9 is listed first so that it is drawn second, when
// the blue pen is already in use.
TEST_F(DrawTest, ACurveOfACodeWithoutAPenKeepsThePenBefore) {
    // Sampled from the last block up: blue first, then the code 9.
    source.blocks = {curve([](double) { return 5.0; }, 9), curve([](double) { return 3.0; }, 4)};
    resample(view, plots, source);
    drawGraph(painter, view, plots);
    EXPECT_EQ(painter.rgb(40, static_cast<int>(view.rowOf(5))), 0x0000FFu);
    EXPECT_EQ(painter.rgb(40, static_cast<int>(view.rowOf(3))), 0x0000FFu);
}
}  // namespace
