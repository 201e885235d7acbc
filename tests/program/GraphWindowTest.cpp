// The graph window as the workbench drives it: showing it, its commands and
// keys, the trace, tap-and-hold, the picture export and what it paints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Text.h"
#include "program/CommandIds.h"
#include "program/GraphPicture.h"
#include "program/Workbench.h"
#include "support/WorkbenchFixture.h"
#include "support/ImagePainter.h"

namespace {

// Limits of a view in graph units, used both to set a view and to state the one a test expects.
struct Ranges {
    double xMin, xMax, yMin, yMax;
};

// Tests send keys and commands through `bench`, then read the outcome from `program` and from what
// `shell` recorded. Helpers that press keys advance the shared tick `now`, so later presses in a
// test carry later times.
struct GraphWindowTest : WorkbenchFixture {

    GraphView& view() { return program.graphView(); }
    // A block graphed in `colour`.
    void graphed(const char16_t* text, uint32_t colour = 1) {
        // The text goes through the entry line and a commit, the route a typed calculation takes,
        // so the block is evaluated before its colour is set.
        bench.entryLine().setText(text);
        program.commitEditLine(CommitExecute);
        BlockList& list = program.blockList();
        // A commit leaves an empty block at the end of the list, so the new one is the last but
        // one: with two blocks, index 0. The colour is a flag bit and is or-ed in to keep the
        // block's other flags.
        list.at(list.count() - 2)->flags |= colour;
    }
    void showGraph() {
        // The Graph command is a toggle, so sending it while the graph is showing would hide it.
        if (!bench.screen().graphVisible) bench.handleCommand(0, cmd::Graph);
    }
    // Keys as the graph gets them; the commands they post run after each.
    void press(const std::vector<HandheldKey>& keys) {
        for (HandheldKey k : keys) {
            // Clearing before the press leaves just this key's commands to run; otherwise those of
            // the key before would run a second time.
            shell.posted.clear();
            bench.press(k, now += 250);
            // The loop walks a copy because a command may itself post to `shell.posted`, and
            // growing that vector would invalidate the iteration.
            for (int id : std::vector<int>(shell.posted)) bench.handleCommand(0, id);
        }
    }
    void expectRanges(const Ranges& r) {
        // The limits are compared with a tolerance because values such as 10 + 44.0 / 9 have no
        // exact binary form.
        EXPECT_NEAR(view().xMin(), r.xMin, 1e-9);
        EXPECT_NEAR(view().xMax(), r.xMax, 1e-9);
        EXPECT_NEAR(view().yMin(), r.yMin, 1e-9);
        EXPECT_NEAR(view().yMax(), r.yMax, 1e-9);
    }
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        // Rows become UTF-8 so that a failed comparison prints readable text.
        for (const TraceRow& r : bench.graph().traceRows()) out.push_back(toUtf8(r.text));
        return out;
    }
};

using K = HandheldKey;

TEST_F(GraphWindowTest, RecordShowsTheGraphWithItsCurvesAndHidesItAgain) {
    graphed(u"x*x");
    graphed(u"x/2", 4);
    showGraph();
    EXPECT_TRUE(bench.screen().graphVisible);
    EXPECT_FALSE(bench.screen().legendVisible);
    EXPECT_EQ(program.plots().recordCount, 2);
    EXPECT_EQ(program.plots().records[0].colour, 4);  // the lower block first
    EXPECT_TRUE(view().hasSampledCurves);
    EXPECT_TRUE(program.graphShowing());
    bench.handleCommand(0, cmd::Graph);
    EXPECT_FALSE(bench.screen().graphVisible);
    EXPECT_FALSE(program.graphShowing());
    EXPECT_TRUE(bench.screen().legendVisible);
}

TEST_F(GraphWindowTest, ZoomsUndoAndTheDefaultViewFromThePopupAndTheKeypad) {
    struct Case {
        std::vector<int> commands;
        std::vector<K> keys;
        Ranges view;
    };
    // A zoom in halves the spans and a zoom out doubles them, so 1, 3, 3 takes the x limit from 18
    // to 9, 18 and 36. A pan moves 44 pixels: at 9 pixels per y unit that is 44 / 9, and at 176 /
    // 36 pixels per x unit it is 9.
    const Case cases[] = {
        {{cmd::ZoomIn}, {}, {-9, 9, -5, 5}},
        {{cmd::ZoomIn, cmd::ZoomOut}, {}, {-18, 18, -10, 10}},
        {{cmd::ZoomOut4x}, {}, {-72, 72, -40, 40}},
        {{}, {K::Digit1, K::Digit3, K::Digit3}, {-36, 36, -20, 20}},
        // Undo twice in a row brings back the view the first one left.
        {{cmd::ZoomIn, cmd::UndoScaling}, {}, {-18, 18, -10, 10}},
        {{cmd::ZoomIn, cmd::UndoScaling, cmd::UndoScaling}, {}, {-9, 9, -5, 5}},
        {{}, {K::Digit1, K::Back}, {-18, 18, -10, 10}},
        // 2 then 8 returns to the same view.
        {{}, {K::Digit2, K::Digit8}, {-18, 18, -10, 10}},
        {{}, {K::Digit4}, {-27, 9, -10, 10}},
        {{}, {K::Digit2}, {-18, 18, -10 + 44.0 / 9, 10 + 44.0 / 9}},
        // Undo after a pan: the view the last zoom saved, not the one before the pan.
        {{cmd::ZoomIn}, {K::Digit6, K::Back}, {-18, 18, -10, 10}},
        {{cmd::ZoomOut4x}, {K::Digit9}, {-18, 18, -10, 10}},
    };
    graphed(u"x");
    showGraph();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "case " << (&c - cases));
        // The view outlives a case, so both the ranges and the undo copy are put back; an undo
        // would otherwise depend on the case before. The replot then samples the curve for the
        // restored view.
        view().setRanges(-18, 18, -10, 10);
        view().saveUndo();
        bench.handleCommand(0, cmd::Replot);
        for (int id : c.commands) bench.handleCommand(0, id);
        // Commands run before keys, so a case with both, such as ZoomIn followed by 6 and Back,
        // pans the zoomed view and then undoes.
        press(c.keys);
        expectRanges(c.view);
        // The curve follows every change of the x range.
        EXPECT_DOUBLE_EQ(program.plots().sampleX()[0], view().xMin());
    }
}

TEST_F(GraphWindowTest, TheCurvesAreSampledOverTheViewTheAspectStepLeaves) {
    struct Case {
        const char* name;
        uint16_t squareAspect, alwaysAutoscale;
        Ranges before;
    };
    const Case cases[] = {
        {"square aspect widening x", 1, 0, {-1, 1, -10, 10}},
        {"always autoscale", 0, 1, {-18, 18, -10, 10}},
    };
    graphed(u"x/2");
    showGraph();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both switches are set in every case, since square aspect left on from the first would
        // also shape the second.
        view().squareAspect = c.squareAspect;
        view().alwaysAutoscale = c.alwaysAutoscale;
        view().setRanges(c.before.xMin, c.before.xMax, c.before.yMin, c.before.yMax);
        bench.handleCommand(0, cmd::Replot);
        // This proves that the step did move the view. If it had not, samples taken over the old
        // range would pass the next check too.
        EXPECT_NE(view().xMax(), c.before.xMax);
        // Column 175 is the last of the 176 columns, where a sample taken over a stale range is
        // furthest off.
        EXPECT_NEAR(program.plots().sampleX()[175], view().xAt(175), 1e-9);
    }
}

TEST_F(GraphWindowTest, ZoomCentresOnTheCursorEvenWithTheTraceOff) {
    showGraph();
    // The first arrow switches the trace on and moves the cursor from the middle column, so four
    // of them give 88 + 4 = 92. Action then switches the trace off without moving the cursor.
    press({K::Right, K::Right, K::Right, K::Right, K::Action});
    ASSERT_FALSE(view().traceOn);
    EXPECT_EQ(view().cursorX, 92);
    bench.handleCommand(0, cmd::ZoomIn);
    // The zoom saved the earlier scale as `undoXScale`. The cursor stood 4 columns right of x = 0,
    // so the new centre is 4 / (176 / 36), about 0.82.
    EXPECT_NEAR((view().xMin() + view().xMax()) / 2, 4 / view().undoXScale, 1e-9);
}

TEST_F(GraphWindowTest, DigitsPostTheirCommandsAndOtherKeysDoNothing) {
    showGraph();
    struct Case {
        K key;
        int posted;  // 0: none
    };
    // Key 2 is listed with no command because it pans the view directly instead of posting.
    const Case cases[] = {
        {K::Digit0, cmd::Grids},     {K::Digit1, cmd::ZoomIn}, {K::Digit3, cmd::ZoomOut},
        {K::Digit5, cmd::Autoscale}, {K::Digit7, cmd::ScaleY}, {K::Digit9, cmd::DefaultView},
        {K::Digit2, 0},              {K::Star, 0},             {K::Pound, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.key));
        shell.posted.clear();
        // The key goes straight to `bench` and not through `press`, so the posted commands are
        // looked at but not run; 0 would otherwise open the grid dialog.
        bench.press(c.key, now += 250);
        EXPECT_EQ(shell.posted, c.posted ? std::vector<int>{c.posted} : std::vector<int>{});
    }
    bench.type(u'x', now += 250);
    // The empty line and the zero shift level also cover the keys pressed in the loop: Star and
    // Pound must leave nothing behind while the graph shows.
    EXPECT_EQ(toUtf8(bench.entryLine().text()), "");
    EXPECT_EQ(bench.keys().shiftLevel(), 0);
    // Record (posted as ever) and Back (Undo Scaling, posted to the graph) stay hot keys.
    shell.posted.clear();
    bench.press(K::Record, now += 2000);
    bench.press(K::Back, now += 2000);
    EXPECT_EQ(shell.posted, (std::vector<int>{cmd::Graph, cmd::UndoScaling}));
}

TEST_F(GraphWindowTest, TheTraceReadsTheCursorAndEachCurve) {
    graphed(u"x+1");
    showGraph();
    press({K::Action});
    EXPECT_TRUE(view().traceOn);
    // The first two rows are the cursor's own position; a row for each curve follows, here x+1 at
    // x = 0.
    EXPECT_EQ(rows(), (std::vector<std::string>{"x=0", "y=0", " 1.0000"}));
    press({K::Up, K::Right});
    EXPECT_EQ(view().cursorX, 89);
    EXPECT_EQ(view().cursorY, 89);
    // One column to the right of the middle is 36 / 176 = 0.2045 units.
    EXPECT_EQ(rows()[0], "x=0.2045");
    // A replot keeps the read-out until the next key.
    program.blockList().at(0)->text = u"x+2";
    setBlockText(program.interpreter(), *program.blockList().at(0), u"x+2");
    bench.handleCommand(0, cmd::Replot);
    // The row still shows 0.2045 + 1, the value of the old text.
    EXPECT_EQ(rows()[2], " 1.2045");
    press({K::Digit2});
    // Key 2 pans only in y, so x is still 0.2045 and the new text gives 0.2045 + 2.
    EXPECT_EQ(rows()[2], " 2.2045");
    press({K::Action});
    EXPECT_FALSE(view().traceOn);
    // Switched on again, the cursor is back in the middle.
    press({K::Action});
    EXPECT_EQ(view().cursorX, 88);
    EXPECT_EQ(view().cursorY, 90);
}

TEST_F(GraphWindowTest, AfterAutoscaleTheTraceReadsTheCurveAtTheXItShows) {
    graphed(u"x*x");
    showGraph();
    // Moved without a resample: Autoscale goes back to the view the curve
    // was sampled for, and that sampled view ends at the plot's right edge.
    view().panView(GraphAxis::X, 5);
    // The Autoscale posted by 5 has already run when Action switches the trace on, because `press`
    // runs the commands after each key.
    press({K::Digit5, K::Action});
    ASSERT_NEAR(view().xMax(), 18, 1e-9);
    // The steps add up, so the cursor is read at columns 88, 128 and 168, from the middle to near
    // the right edge.
    for (int steps : {0, 40, 40}) {
        std::vector<K> right(size_t(steps), K::Right);
        press(right);
        SCOPED_TRACE(view().cursorX);
        const double x = view().xAt(view().cursorX);
        ASSERT_EQ(rows().size(), 3u);
        // The text is rounded, so the tolerance grows with the value; `substr(2)` drops the "x="
        // in front of the number.
        EXPECT_NEAR(std::stod(rows()[0].substr(2)), x, 5e-4 * std::max(1.0, std::fabs(x)));
        // At column 168, x is about 16.4 and x * x about 268, which allows an error of 0.03.
        // Reading the neighbouring column would be off by more than 6, so a shifted sample cannot
        // pass.
        EXPECT_NEAR(std::stod(rows()[2]), x * x, 1e-4 * std::max(1.0, x * x));
    }
}

TEST_F(GraphWindowTest, ScaleYWithoutRecordsChangesOnlyTheUndoCopy) {
    showGraph();
    bench.handleCommand(0, cmd::ZoomIn);
    // The zoom saved an undo copy and a pan does not, so from here `yOffset` and `undoYOffset`
    // differ. They can agree below only if Scale Y saved the view again.
    view().panView(GraphAxis::Y, 20);
    const double yOffset = view().yOffset;
    shell.calls.clear();
    bench.handleCommand(0, cmd::ScaleY);
    EXPECT_EQ(view().yOffset, yOffset);
    EXPECT_EQ(view().undoYOffset, yOffset);
    // With no curve to scale the view is unchanged, so no repaint is asked for.
    EXPECT_EQ(shell.count("repaintScreen"), 0);
}

TEST_F(GraphWindowTest, BlocksChangedWhileTheGraphShowsAreReplotted) {
    graphed(u"x");
    showGraph();
    ASSERT_EQ(program.plots().recordCount, 1);
    // `graphed` put x at index 0, which makes index 1 the empty last block.
    program.blockList().activeIndex = 1;
    bench.handleCommand(0, cmd::Red);  // on the empty last block: nothing to sample
    bench.entryLine().setText(u"2*x");
    bench.commit(CommitExecute);
    bench.graphRecompute();
    // Setting the flag directly tells the window nothing; the command that follows gives it the
    // occasion to sample both blocks.
    program.blockList().at(1)->flags |= 2;
    bench.handleCommand(0, cmd::DegRad);
    EXPECT_EQ(program.plots().recordCount, 2);
}

TEST_F(GraphWindowTest, AHeldPressOpensThePopupOnceAndAClickNothing) {
    showGraph();
    GraphWindow& g = bench.graph();
    g.screenPressed(1000);
    // A press counts as held after 500 ms: 1499 is 499 ms after the press, and 1500 reaches the
    // limit. Neither the tick at 1900 nor the release may open the popup again.
    bench.tick(1499);
    EXPECT_EQ(shell.count("openGraphPopup"), 0);
    bench.tick(1500);
    bench.tick(1900);
    g.screenReleased(2000);
    EXPECT_EQ(shell.count("openGraphPopup"), 1);
    // Seen by the release when no tick came in between.
    g.screenPressed(3000);
    g.screenReleased(3600);
    EXPECT_EQ(shell.count("openGraphPopup"), 2);
    // The release after 200 ms has to end the press; otherwise the tick at 6000, a full second
    // after it began, would count as a hold.
    g.screenPressed(5000);
    g.screenReleased(5200);
    bench.tick(6000);
    EXPECT_EQ(shell.count("openGraphPopup"), 2);
    EXPECT_EQ(g.holdPopups(), 2);
}

TEST_F(GraphWindowTest, DialogsRebuildThePlotButACancelledKeypadDialog) {
    showGraph();
    struct Case {
        int id;
        const char* dialog;
        bool redraws;
    };
    const Case cases[] = {
        {cmd::GraphSettings, "graphSettingsDialog", true},
        {cmd::Grids, "gridSettingDialog", true},
        {cmd::GraphKeyHelp, "graphKeypadDialog", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        // The flag stays set once a dialog has raised it, so it is cleared for each case to show
        // what that dialog alone does.
        view().needsRedraw = false;
        shell.calls.clear();
        bench.handleCommand(0, c.id);
        EXPECT_EQ(shell.count(c.dialog), 1);
        EXPECT_EQ(view().needsRedraw, c.redraws);
    }
    // The comma expression sets `on` and then returns 1, the answer that accepts the dialog.
    shell.graphKeypadAnswer = [](bool& on) { return on = true, 1; };
    bench.handleCommand(0, cmd::GraphKeyHelp);
    EXPECT_TRUE(view().keypadOnBackground);
    // The last case in the loop left the flag false, so it is the accepted dialog that raised it.
    EXPECT_TRUE(view().needsRedraw);
}

TEST_F(GraphWindowTest, PaintsTheDefaultViewWithARedCurveAndTheTraceOverIt) {
    graphed(u"x/4");
    showGraph();
    ImagePainter p;
    bench.paint(p);
    EXPECT_FALSE(view().needsRedraw);
    // The samples are taken away from the crossing at column 88, row 90, so each belongs to one
    // axis only.
    EXPECT_EQ(p.rgb(10, 90), 0x000000u);   // the x axis
    EXPECT_EQ(p.rgb(88, 10), 0x000000u);   // the y axis
    EXPECT_EQ(p.rgb(10, 179), 0x000000u);  // the bottom line
    EXPECT_EQ(p.rgb(10, 178), 0xFFFFFFu);
    // x/4 at column 132 (x = 9) is row 90 - 9 * 9 / 4.
    EXPECT_EQ(p.rgb(132, 69), 0xFF0000u);
    // Left switches the trace on and moves the cursor from column 88 to 87. The cursor's row is
    // still 90, so a pixel at row 150 can only belong to the vertical line of the cross.
    press({K::Left});
    bench.paint(p);
    EXPECT_EQ(p.rgb(87, 150), graph::CrossHairRgb);
}

TEST_F(GraphWindowTest, AZoomedViewIsWhatTheNextSaveWrites) {
    showGraph();
    bench.handleCommand(0, cmd::ZoomIn);
    ASSERT_TRUE(program.saveWorkspace(u"\\My Documents\\z.suw", false));
    // The view is changed after the save, so the ranges checked below can only have come from the
    // file.
    view().setRanges(-1, 1, -1, 1);
    ASSERT_TRUE(program.loadWorkspace(u"\\My Documents\\z.suw", 0u));
    expectRanges({-9, 9, -5, 5});
    EXPECT_EQ(program.graphSettings().xScale, view().xScale);
}

// One export: the name entered, the replies given to message boxes in order, and what should
// result.
struct ExportCase {
    const char16_t* typed;
    std::vector<UiAnswer> answers;
    const char* file;  // under My Documents, or null: nothing written
    const char* box;   // the message shown, or null
};

TEST_F(GraphWindowTest, ExportPictureWritesAPngIntoTheScriptDirectory) {
    root.write("My Documents/old.png", "old");
    // Spaces around the name are dropped, ".png" is added where it is missing, and an existing
    // extension counts in either case, so "sine.PNG" keeps its spelling. A bare ".png" leaves no
    // name and is refused.
    const ExportCase cases[] = {
        {u"plot", {}, "plot.png", nullptr},
        {u" sine.PNG ", {}, "sine.PNG", nullptr},
        {u"old", {UiAnswer::No}, nullptr, "Export Picture: \"old.png\" already exists. Do you want to replace it?"},
        {u"old.png", {UiAnswer::Yes}, "old.png", "Export Picture: \"old.png\" already exists. Do you want to replace it?"},
        {u"", {}, nullptr, "Export Picture: This name can not be used for a file."},
        {u"a?b", {}, nullptr, "Export Picture: This name can not be used for a file."},
        {u"a\\b", {}, nullptr, "Export Picture: This name can not be used for a file."},
        {u".png", {}, nullptr, "Export Picture: This name can not be used for a file."},
    };
    showGraph();
    for (const ExportCase& c : cases) {
        SCOPED_TRACE(toUtf8(c.typed));
        shell.pictureName = c.typed;
        // The picture's bytes carry the typed name, so a file's content tells which case wrote it.
        shell.picturePng = std::string("PNG of ") + toUtf8(c.typed);
        ui.boxes.clear();
        ui.answers.assign(c.answers.begin(), c.answers.end());
        bench.handleCommand(0, cmd::ExportPicture);
        std::string shown;
        // All boxes are joined into one string, so an unexpected extra box fails the comparison
        // just as a missing one does.
        for (const auto& b : ui.boxes) shown += toUtf8(b.caption) + ": " + toUtf8(b.text);
        EXPECT_EQ(shown, c.box ? c.box : "");
        if (c.file) {
            EXPECT_EQ(root.read(std::string("My Documents/") + c.file), shell.picturePng);
        }
    }
    EXPECT_EQ(root.read("My Documents/old.png"), "PNG of old.png");
}

TEST_F(GraphWindowTest, ACancelledOrFailedExportWritesNothing) {
    showGraph();
    // No name stands for a cancelled dialog, which must end quietly without a message.
    shell.pictureName.reset();
    bench.handleCommand(0, cmd::ExportPicture);
    EXPECT_TRUE(ui.boxes.empty());
    shell.pictureName = u"p";
    // Empty bytes stand for a picture that could not be made; the export reports it and leaves no
    // file.
    shell.picturePng.clear();
    bench.handleCommand(0, cmd::ExportPicture);
    EXPECT_FALSE(std::filesystem::exists(root.path() / "My Documents" / "p.png"));
    // A read-only file is not replaced, even when the user says so.
    root.write("My Documents/p.png", "kept");
    root.makeReadOnly("My Documents/p.png");
    shell.picturePng = "PNG";
    ui.answers = {UiAnswer::Yes};
    bench.handleCommand(0, cmd::ExportPicture);
    // The boxes are the failure for the empty picture, the question about replacing, and the
    // failure on the read-only file. The size is asserted first because the lines below index into
    // the list.
    ASSERT_EQ(ui.boxes.size(), 3u);
    EXPECT_EQ(toUtf8(ui.boxes[0].text), "Can't write the picture.");
    EXPECT_EQ(toUtf8(ui.boxes[2].text), "Can't write the picture.");
    EXPECT_EQ(root.read("My Documents/p.png"), "kept");
}

}  // namespace
