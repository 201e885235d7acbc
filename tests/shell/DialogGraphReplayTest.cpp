// The graph's dialogs in the window, through the replay as a user reaches
// them: from the graph's menu commands and its 0 key.
#include <QImage>

#include "shell/WindowFixture.h"

namespace {

using DialogGraphReplayTest = WindowFixture;

// Types sin(x), executes it, goes up to its block and sends the command that graphs it. The tests
// append their own keys to this.
const std::string Graph = "sin(x)<EXE><UP><CMD:40007><RECORD>";
// A range field opens with six characters, such as "   -18", so six Backs empty it.
const std::string EraseField = "<BACK><BACK><BACK><BACK><BACK><BACK>";

TEST_F(DialogGraphReplayTest, SettingsAndGridChangeTheGraphOnOkAndNotOnCancel) {
    struct Case {
        const char* name;
        std::string keys;
        nlohmann::json ranges;
        double xGrid;
    } cases[] = {
        {"x 1..3", Graph + "<CMD:40020>" + EraseField + "1<DOWN>" + EraseField + "3<OK>",
         {{"xMin", 1.0}, {"xMax", 3.0}, {"yMin", -10.0}, {"yMax", 10.0}}, 0},
        {"x 5..5 shows the default x range", Graph + "<CMD:40020>" + EraseField + "5<DOWN>" + EraseField + "5<OK>",
         {{"xMin", -18.0}, {"xMax", 18.0}, {"yMin", -10.0}, {"yMax", 10.0}}, 0},
        {"settings cancelled", Graph + "<CMD:40020>" + EraseField + "1<CANCEL>",
         {{"xMin", -18.0}, {"xMax", 18.0}, {"yMin", -10.0}, {"yMax", 10.0}}, 0},
        {"key 0, Auto Grid", Graph + "0<RIGHT><OK>", {{"xMin", -18.0}, {"xMax", 18.0}, {"yMin", -10.0}, {"yMax", 10.0}},
         -1},
        {"grid cancelled", Graph + "0<RIGHT><CANCEL>",
         {{"xMin", -18.0}, {"xMax", 18.0}, {"yMin", -10.0}, {"yMax", 10.0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh graph: the cancelled ones expect the default ranges although the
        // first case has set x to 1..3.
        start(c.keys);
        EXPECT_TRUE(state()["dialog"].is_null());
        const nlohmann::json g = state()["graph"];
        EXPECT_EQ(g["visible"], true);
        EXPECT_EQ(g["ranges"], c.ranges);
        EXPECT_EQ(g["xGrid"], c.xGrid);
    }
}

TEST_F(DialogGraphReplayTest, EqualDefaultBoundsAreRefusedAndTheSettingsStayOpen) {
    std::vector<nlohmann::json> seen;
    // Runs at the end of each replay and notes which dialog is open then, before the test goes on.
    atEnd = [&] { seen.push_back(state()["dialog"]); };
    // Enters 5..5 for x, then four Downs pass y min, y max and the pen list to reach the Default
    // box, which EXE ticks.
    const std::string keys = Graph + "<CMD:40020>" + EraseField + "5<DOWN>" + EraseField +
                             "5<DOWN><DOWN><DOWN><DOWN><EXE><OK>";
    start(keys);
    // The same keys with one more OK, which closes the error box. So seen[0] is that box and
    // seen[1] the settings beneath it, with the box still ticked.
    start(keys + "<OK>");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0]["title"], "Error");
    EXPECT_EQ(seen[1]["title"], "Graph Settings");
    EXPECT_EQ(seen[1]["rows"][5], "[x] Default");
    EXPECT_EQ(state()["graph"]["ranges"]["xMax"], 18.0);
}

TEST_F(DialogGraphReplayTest, ShowOnBackgroundPutsTheKeypadPictureBehindThePlot) {
    start(Graph + "<CMD:40169><EXE><OK>");
    EXPECT_EQ(state()["graph"]["keypadOnBackground"], true);
    const QImage shot = window().screenImage();
    // The face of the "1" key, below its edge, where no curve or axis runs.
    EXPECT_EQ(shot.pixel(30, 45) & 0xFFFFFF, 0xE8E8E8u);
    // Ticked as before but cancelled, so the same pixel must be plain white.
    start(Graph + "<CMD:40169><EXE><CANCEL>");
    EXPECT_EQ(state()["graph"]["keypadOnBackground"], false);
    EXPECT_EQ(window().screenImage().pixel(30, 45) & 0xFFFFFF, 0xFFFFFFu);
}

}  // namespace
