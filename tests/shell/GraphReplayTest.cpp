// The graph in the window, driven through the replay as a user would: the
// curve on the screen, the graph keypad, the trace, the soft key, the held
// press and the exported picture.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <QWheelEvent>
#include <cstdlib>

#include "program/CommandIds.h"
#include "program/MenuTable.h"
#include "shell/Keypad.h"
#include "shell/WindowFixture.h"

namespace {

using GraphReplayTest = WindowFixture;

// Counts exact matches only. Masking both sides to 24 bits drops the alpha byte, which would
// otherwise make equal colours compare unequal.
int pixelsOf(const QImage& image, QRgb rgb) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF);
    return n;
}

TEST_F(GraphReplayTest, ASineSetToRedShowsOnRecordWithTheAxesOfTheDefaultView) {
    // EXE leaves a new empty block active, so Up goes back to the sine before the colour command,
    // which acts on the active block.
    start("sin(x)<EXE><UP><CMD:40007><RECORD>");
    const nlohmann::json g = state()["graph"];
    EXPECT_EQ(g["visible"], true);
    EXPECT_EQ(g["records"], 1);
    EXPECT_EQ(g["ranges"], nlohmann::json({{"xMin", -18.0}, {"xMax", 18.0}, {"yMin", -10.0}, {"yMax", 10.0}}));
    EXPECT_EQ(window().softKey(0).text(), "Graph");
    const QImage shot = window().screenImage();
    // The origin is at column 88, row 90: 88 columns span 18 units and 90 rows span 10, so one
    // unit of y is 9 rows.
    for (int x : {5, 40, 150}) EXPECT_EQ(shot.pixel(x, 90) & 0xFFFFFF, 0x000000u) << "x axis at column " << x;
    // The sampled rows lie outside 81 to 99, the band the sine can reach, so the curve never
    // covers the axis there.
    for (int y : {20, 60, 170}) EXPECT_EQ(shot.pixel(88, y) & 0xFFFFFF, 0x000000u) << "y axis at row " << y;
    // One red pixel or more in every column but where the curve crosses the x axis.
    EXPECT_GT(pixelsOf(shot, qRgb(255, 0, 0)), 150);
    // sin(x) at x = 1.636 (column 96) is 0.998: row 90 - 9 * 0.998, truncated.
    EXPECT_EQ(shot.pixel(96, 81) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(GraphReplayTest, TheKeypadZoomsAutoscalesAndTheArrowsTrace) {
    // The final 1 is the graph's zoom key. It halves each range about its centre: 18 becomes 9 and
    // 10 becomes 5.
    start("sin(x)<EXE><UP><CMD:40007><RECORD>1");
    EXPECT_EQ(state()["graph"]["ranges"], nlohmann::json({{"xMin", -9.0}, {"xMax", 9.0}, {"yMin", -5.0}, {"yMax", 5.0}}));
    // 1 zooms in first, then 5 autoscales, so the x range to expect is the zoomed one, not the
    // default.
    start("sin(x)<EXE><UP><CMD:40007><RECORD>15");
    nlohmann::json ranges = state()["graph"]["ranges"];
    // The data: x over the samples of the zoomed view, y of sin(x) with 10 % to spare.
    EXPECT_NEAR(ranges["yMax"].get<double>(), 1.2, 0.01);
    // Sine spans 2, and 10 % of that is 0.2 beyond each end: -1 - 0.2 = -1.2. The tolerance is
    // there because the samples, 18 / 176 = 0.102 apart, need not hit the peak exactly.
    EXPECT_NEAR(ranges["yMin"].get<double>(), -1.2, 0.01);
    EXPECT_NEAR(ranges["xMin"].get<double>(), -9.0, 1e-9);
    // The arrows alone switch the trace on. From the origin at (88, 90), two Rights and an Up lead
    // to (90, 89).
    start("sin(x)<EXE><UP><CMD:40007><RECORD><RIGHT><RIGHT><UP>");
    const nlohmann::json trace = state()["graph"]["trace"];
    EXPECT_EQ(trace["on"], true);
    EXPECT_EQ(trace["x"], 90);
    EXPECT_EQ(trace["y"], 89);
    // The cursor's x is 2 * 18 / 88 = 0.4091 and its y is 1 * 10 / 90 = 0.1111. The last row is
    // the curve's own value, sin(0.4091) = 0.39778, not the cursor's height.
    EXPECT_EQ(trace["rows"], nlohmann::json({"x=0.4091", "y=0.1111", " 0.39778"}));
    // Back (a hot key, so well after Record) undoes the zoom; EXE switches the trace.
    start("<RECORD>1<WAIT:1200><BACK><EXE><EXE><EXE>");
    EXPECT_EQ(state()["graph"]["ranges"]["xMax"], 18.0);
    // Three presses of EXE, an odd number, leave the trace on: on, off, on.
    EXPECT_EQ(state()["graph"]["trace"]["on"], true);
}

TEST_F(GraphReplayTest, TheGraphDialogsChangeWhatTheGraphShows) {
    // Key 0: Grid Setting, its mode stepped to Auto Grid.
    start("<RECORD>0<RIGHT><OK>");
    // Auto Grid is reported as -1, not as a spacing. The line checked below is at column 88 + 5 *
    // 88 / 18 = 112.4, truncated to 112.
    EXPECT_EQ(state()["graph"]["xGrid"], -1.0);
    const QImage shot = window().screenImage();
    EXPECT_EQ(shot.pixel(112, 40) & 0xFFFFFF, 0xC0C0C0u) << "the grid line at x = 5";
    start("<RECORD><CMD:40169><EXE><OK>");
    EXPECT_EQ(state()["graph"]["keypadOnBackground"], true);
    // Zooming first makes the check tell: a cancelled dialog must leave 9, neither the default 18
    // nor a new range.
    start("<RECORD>1<CMD:40020><CANCEL>");
    EXPECT_EQ(state()["graph"]["ranges"]["xMax"], 9.0);
    EXPECT_EQ(state()["dialog"], nullptr);
}

TEST_F(GraphReplayTest, RecordTwiceGivesBackTheBlocksTheLegendAndTheEqnsKey) {
    // The command may follow itself at once, but Record is a hot key, and a second press too soon
    // after the first would be dropped.
    for (const char* keys : {"<CMD:40125><CMD:40125>", "<RECORD><WAIT:1300><RECORD>"}) {
        SCOPED_TRACE(keys);
        start(keys);
        EXPECT_EQ(state()["graph"]["visible"], false);
        EXPECT_EQ(window().softKey(0).text().toStdString(), "Eqns");
        EXPECT_TRUE(workbench().screen().legendVisible);
    }
}

TEST_F(GraphReplayTest, AHeldPressOpensTheGraphPopupAndAClickDoesNot) {
    start("<RECORD><PRESS><RELEASE>");
    EXPECT_EQ(state()["graph"]["holdPopups"], 0);
    start("<RECORD><HOLD>");
    EXPECT_EQ(state()["graph"]["holdPopups"], 1);
    // Not on the blocks.
    start("<HOLD>");
    // Zero although the case before counted one, as the count starts afresh with each start.
    EXPECT_EQ(state()["graph"]["holdPopups"], 0);
}

TEST_F(GraphReplayTest, TheLeftSoftKeyOpensTheGraphPopupAndItsChoiceGoesToTheGraph) {
    start("<RECORD>");
    std::vector<std::u16string> opened;
    // Stands in for the popup: it notes the menu's label and answers Zoom In, so nothing waits for
    // a user's choice.
    window().chooseFromMenu = [&](const MenuEntry& menu) {
        opened.push_back(menu.label);
        return std::optional<int>(cmd::ZoomIn);
    };
    window().softKey(0).click();
    settle();
    EXPECT_EQ(state()["graph"]["ranges"]["xMax"], 9.0);
    // A held press opens the same popup.
    workbench().graph().screenPressed(0);
    // Passing the hold time to the tick makes the press count as held without any real waiting.
    workbench().tick(graphwin::HoldMs);
    settle();
    EXPECT_EQ(opened, (std::vector<std::u16string>{u"G", u"G"}));
    // Both routes must deliver their choice for this to hold: the soft key took 18 to 9, the held
    // press 9 to 4.5.
    EXPECT_EQ(state()["graph"]["ranges"]["xMax"], 4.5);
}

TEST_F(GraphReplayTest, ExportPictureWritesTheGraphAsAPng) {
    start("x<EXE><UP><CMD:40009><RECORD><CMD:40180>plot<OK>");
    QImage picture;
    // The name is typed without an extension, and the file gets .png. Naming the format makes the
    // load fail on any other kind of picture.
    ASSERT_TRUE(picture.load(QString::fromStdString((root.path() / "My Documents" / "plot.png").string()), "PNG"));
    EXPECT_EQ(picture.size(), QSize(176, 180));
    // The blue line y = x through the origin.
    EXPECT_EQ(picture.pixel(88, 90) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(state()["messages"], nlohmann::json::array());
}

TEST_F(GraphReplayTest, WhileTheGraphShowsOtherInputLeavesTheHiddenBlocksAlone) {
    std::string keys;
    // Twelve blocks overfill the screen, so a scroll that got through would change the first
    // visible block.
    for (int i = 0; i < 12; ++i) keys += std::to_string(i) + "<EXE>";
    start(keys + "<RECORD>");
    const int first = state()["firstVisible"];
    const nlohmann::json ranges = state()["graph"]["ranges"];
    // A known text shows up both leaks: Ctrl+V would put 77 in the edit line, Ctrl+C would replace
    // it on the clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("77"));
    ScreenWidget& screen = window().screenWidget();
    Keypad& pad = window().keypad();
    // One notch of 120 upwards, the way the list can still move while its last block is active.
    QWheelEvent wheel(QPointF(screen.widgetPoint(80, 30)), screen.mapToGlobal(QPointF(screen.widgetPoint(80, 30))),
                      QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    const std::function<void()> inputs[] = {
        [&] { QCoreApplication::sendEvent(&screen, &wheel); },
        [&] { QTest::keyClick(&window(), Qt::Key_V, Qt::ControlModifier); },
        [&] { QTest::keyClick(&window(), Qt::Key_C, Qt::ControlModifier); },
        [&] { QTest::keyClicks(&window(), QStringLiteral("x(+a")); },
        [&] { QTest::keyClick(&window(), Qt::Key_F8); },
        [&] { QTest::keyClick(&window(), Qt::Key_F9); },
        [&] { QTest::keyClick(&window(), Qt::Key_Tab); },
        [&] { QTest::mouseClick(&pad, Qt::LeftButton, {}, pad.keyRect(HandheldKey::Star).center()); },
        [&] { QTest::mouseClick(&pad, Qt::LeftButton, {}, pad.keyRect(HandheldKey::Pound).center()); },
    };
    // The inputs share one session, so the effects of one that leaked would still be there for the
    // next. The trace gives the index of the input.
    for (const auto& input : inputs) {
        SCOPED_TRACE(&input - inputs);
        input();
        settle();
        EXPECT_EQ(state()["firstVisible"], first);
        EXPECT_EQ(editText(), "");
        EXPECT_EQ(workbench().keys().shiftLevel(), 0);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("77"));
        EXPECT_EQ(state()["graph"]["ranges"], ranges);
        EXPECT_EQ(state()["graph"]["visible"], true);
    }
}

TEST_F(GraphReplayTest, TheKeypadShowsTheGraphKeysWhileTheGraphShows) {
    WindowArguments args;
    args.scale = 3;
    start("x<EXE><UP><CMD:40007><RECORD>", args);
    Keypad& pad = window().keypad();
    struct Case {
        HandheldKey key;
        const char16_t* face;
    };
    const Case cases[] = {
        {HandheldKey::Digit1, u"Zoom\nIn"},  {HandheldKey::Digit2, u"Pan\n\u2191"}, {HandheldKey::Digit5, u"Auto\nscale"},
        {HandheldKey::Digit6, u"Pan\n\u2192"}, {HandheldKey::Digit0, u"Grids"},      {HandheldKey::Action, u"Trace"},
        {HandheldKey::Star, u""},             {HandheldKey::Up, u"\u2191"},        {HandheldKey::Record, u"Graph"},
    };
    for (const Case& c : cases) EXPECT_EQ(pad.face(c.key).toStdU16String(), c.face) << int(c.key);
    // To look at the whole window with the graph: SUMORA_GRAPH_WINDOW_PNG=file.png.
    if (const char* file = std::getenv("SUMORA_GRAPH_WINDOW_PNG"))
        window().grab().save(QString::fromLocal8Bit(file));
    // A click on "Zoom In" zooms.
    QTest::mouseClick(&pad, Qt::LeftButton, {}, pad.keyRect(HandheldKey::Digit1).center());
    settle();
    EXPECT_EQ(state()["graph"]["ranges"]["xMax"], 9.0);
    // The graph's dialogs take digits as digits, and so does the block list.
    QString inDialog;
    // Runs while the dialog is still open; once start returns it has been let go, so the face has
    // to be read here.
    atEnd = [&] {
        settle();
        inDialog = window().keypad().face(HandheldKey::Digit1);
    };
    start("<RECORD>0");
    // Cleared so that the next start does not run the hook again and overwrite what was read.
    atEnd = nullptr;
    EXPECT_EQ(inDialog, QStringLiteral("1"));
    start("<RECORD><WAIT:1300><RECORD>");
    EXPECT_EQ(window().keypad().face(HandheldKey::Digit1), QStringLiteral("1"));
}

}  // namespace
