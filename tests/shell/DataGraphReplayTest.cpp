// The Data Library's points in the window's graph, through the replay as a
// user makes them: markers where the points are, the ranges rescale() asks
// for, and the trace between joined points.
#include <QImage>

#include "shell/WindowFixture.h"

namespace {

using DataGraphReplayTest = WindowFixture;

TEST_F(DataGraphReplayTest, ScatterSetToRedDrawsThreeCrossesAtItsPoints) {
    start("scatter({1,2,3},{1,4,9})<EXE><UP><CMD:40007><RECORD>");
    EXPECT_EQ(state()["graph"]["records"], 1);
    const QImage shot = window().screenImage();
    // Default view: column = 88 + x * 176/36, row = 90 - 9 * y, truncated;
    // a cross's two strokes meet at its point.
    struct Point {
        int column, row;
    } crosses[] = {{92, 81}, {97, 54}, {102, 9}};
    for (const Point& p : crosses) {
        EXPECT_EQ(shot.pixel(p.column, p.row) & 0xFFFFFF, 0xFF0000u) << p.column << "," << p.row;
        EXPECT_EQ(shot.pixel(p.column - 2, p.row - 2) & 0xFFFFFF, 0xFF0000u) << p.column << "," << p.row;
        EXPECT_EQ(shot.pixel(p.column, p.row - 3) & 0xFFFFFF, 0xFFFFFFu) << p.column << "," << p.row;
    }
    // Points, not a sampled curve: nothing red left of the y axis.
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 88; ++x) ASSERT_NE(shot.pixel(x, y) & 0xFFFFFF, 0xFF0000u) << x << "," << y;
}

TEST_F(DataGraphReplayTest, RescaleFitsTheRangesToThePoints) {
    start("scatter({10,20},{100,300})<EXE><UP><CMD:40007><DOWN>rescale()<EXE><UP><CMD:40007><RECORD>");
    EXPECT_EQ(state()["graph"]["ranges"],
              nlohmann::json({{"xMin", 9.0}, {"xMax", 21.0}, {"yMin", 80.0}, {"yMax", 320.0}}));
}

TEST_F(DataGraphReplayTest, TheTraceReadsTheLineBetweenJoinedPoints) {
    start("lines({-10,10},{0,20})<EXE><UP><CMD:40008><RECORD><EXE>");
    EXPECT_EQ(state()["graph"]["trace"]["rows"], nlohmann::json({"x=0", "y=0", " 10.000 (I)"}));
}

}  // namespace
