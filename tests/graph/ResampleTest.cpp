/*
 * Checks how resample fills a PlotSet from a curve source. For each graphed block it first runs
 * the block's graph pass, which may add records itself, and then samples the block once per column
 * unless the pass returned -1. It also leaves the data extents and the sampled-curves flag in the
 * view, which the scaling functions use later. TableCurves counts its sampleAt calls, so a test
 * can tell that no sampling took place.
 */
#include <gtest/gtest.h>

#include "graph/GraphFixture.h"

namespace {
struct ResampleTest : ::testing::Test {
    GraphView view;
    PlotSet plots;
    TableCurves source;
};

TEST_F(ResampleTest, SamplesOneColumnPerPixelWithTheCountBeforeThem) {
    source.blocks = {curve([](double x) { return 2 * x; }, 4)};
    ASSERT_TRUE(resample(view, plots, source));
    // The number of samples is stored as a double just before the first x value, so index -1 is
    // valid here.
    EXPECT_EQ(plots.sampleX()[-1], 176.0);
    EXPECT_EQ(plots.sampleX()[88], 0.0);
    ASSERT_EQ(plots.recordCount, 1);
    const SumoraPlotRecord& r = plots.records[0];
    EXPECT_EQ(r.kind, 1);
    EXPECT_EQ(r.colour, 4);
    EXPECT_EQ(r.pointCount, 176);
    EXPECT_EQ(r.ys[88], 0.0);
    // The record points into plots itself, so the PlotSet must stay in place while its records are
    // in use.
    EXPECT_EQ(r.rescaleRequest, &plots.rescaleRequest);
    EXPECT_TRUE(view.hasSampledCurves);
    EXPECT_DOUBLE_EQ(view.dataXMin, -18);
    // The largest sample is at column 175, x about 17.8, and the smallest is -36. A tenth of that
    // span is added: 35.59 + 7.16 = 42.75.
    EXPECT_DOUBLE_EQ(view.dataYMax, 2 * plots.sampleX()[175] + 0.1 * (2 * plots.sampleX()[175] + 36));
}

// Column 88 is x = 0 and fails; column 0 is the only one below -17.9 and gives infinity. The
// others have real part 1, and those beyond x = 10 an imaginary part, which sets imagIgnored but
// does not make the sample undefined.
TEST_F(ResampleTest, FailedAndNonFiniteSamplesAreUndefinedAndLeftOutOfTheExtents) {
    source.blocks = {{1, [](double x) -> std::optional<std::complex<double>> {
                          if (x == 0) return std::nullopt;
                          if (x < -17.9) return std::complex<double>(INFINITY);
                          return std::complex<double>(1, x > 10 ? 1 : 0);
                      }, {}}};
    resample(view, plots, source);
    const double* ys = plots.records[0].ys;
    EXPECT_TRUE(graph::isUndefined(ys[88]));
    EXPECT_TRUE(graph::isUndefined(ys[0]));
    EXPECT_EQ(ys[1], 1.0);
    EXPECT_TRUE(plots.imagIgnored);
    EXPECT_EQ(view.dataYMin, 1.0);  // constant: no pad
    EXPECT_EQ(view.dataYMax, 1.0);
}

// Blocks are taken from the last one up. Blocks 21 to 4 fill records 0 to 17, block 3 has colour 0
// and is passed over, and blocks 2 and 1 fill the last two, leaving none for block 0.
TEST_F(ResampleTest, TwentyOneGraphedBlocksGiveTheLowestTwenty) {
    for (int i = 0; i < 21; ++i) source.blocks.push_back(curve([i](double) { return i; }, 1 + i % 5));
    source.blocks.insert(source.blocks.begin() + 3, TableCurves::Block{0, {}, {}});
    resample(view, plots, source);
    ASSERT_EQ(plots.recordCount, 20);
    EXPECT_EQ(plots.records[0].blockIndex, 21);
    EXPECT_EQ(plots.records[18].blockIndex, 2);  // block 3 is not graphed
    EXPECT_EQ(plots.records[19].blockIndex, 1);
    EXPECT_EQ(plots.records[19].ys[0], 1.0);
}

// The pass writes through rescaleRequest, so resample must set that pointer before it calls the
// pass. The view then takes the record's extents without a pad, and the record gets the block's
// colour though the pass never set one.
TEST_F(ResampleTest, LibraryRecordsAreKeptAndTheirRescaleRequestHonoured) {
    source.blocks = {{2, {}, [](PlotSet& p) {
                          SumoraPlotRecord& r = p.records[p.recordCount++];
                          r.recXMin = 0, r.recXMax = 4, r.recYMin = 1, r.recYMax = 9;
                          *r.rescaleRequest = 1;
                          return -1;
                      }}};
    resample(view, plots, source);
    EXPECT_EQ(source.samples, 0);
    EXPECT_EQ(plots.records[0].kind, 0);
    EXPECT_EQ(plots.records[0].colour, 2);
    EXPECT_FALSE(view.hasSampledCurves);
    EXPECT_NEAR(view.xMin(), 0, 1e-12);
    EXPECT_NEAR(view.yMax(), 9, 1e-12);
}

TEST_F(ResampleTest, NoRecordsGiveTheDefaultsAsExtents) {
    view.defaultXMin = -1;
    resample(view, plots, source);
    EXPECT_EQ(view.dataXMin, -1);
    EXPECT_EQ(view.dataYMax, 10);
}

// A result of 0 asks for sampling too, but with no free record the block's function is never
// called, and resample still succeeds.
TEST_F(ResampleTest, ALibraryFillingEveryRecordLeavesNoRoomToSample) {
    source.blocks = {{1, [](double) { return std::optional<std::complex<double>>(1.0); }, [](PlotSet& p) {
                          p.recordCount = graph::MaxRecords;
                          return 0;
                      }}};
    EXPECT_TRUE(resample(view, plots, source));
    EXPECT_EQ(plots.recordCount, graph::MaxRecords);
    EXPECT_EQ(source.samples, 0);
}
}  // namespace
