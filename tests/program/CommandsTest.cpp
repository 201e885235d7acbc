// The menu commands as the window sends them to the workbench: what each
// changes in the list, the entry line, the screen and the keys, which calls
// reach the window, and the message boxes shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/Text.h"
#include "program/CommandIds.h"
#include "program/Workbench.h"
#include "support/FakeShell.h"
#include "support/FakeUi.h"
#include "support/FixedWidthMetrics.h"
#include "support/TempRoot.h"

namespace {

// Each test works a real Program and Workbench, with fakes for the window, the message boxes and
// the text metrics. Lines go in through the entry line and commands through handleCommand, and the
// helpers turn the resulting state into short strings that a test compares whole. The order of the
// members matters: program is built from root's path and the address of ui, and bench from
// program, shell and metrics, so each must be declared after what it uses.
struct CommandsFixture : ::testing::Test {
    TempRoot root;
    FakeUi ui;
    // The program directory is unioned with the build folder, where the
    // bundled Libraries are (loaded only by the tests that want them).
    Program program{DeviceFileSystem::withRoot(root.path(), SUMORA_BUILD_DIR), &ui};
    FakeShell shell;
    FixedWidthMetrics metrics;
    Workbench bench{program, shell, metrics};

    BlockList& list() { return program.blockList(); }

    // Replaces the whole entry line, then commits it to the active block. On the last block this
    // also adds an empty block and makes it active, so calls in a row fill the list downwards.
    void type(const char16_t* line) {
        bench.entryLine().setText(line);
        program.commitEditLine(CommitExecute);
    }
    // The blocks a=1, b=2, a+b and an empty last one, block 1 active and
    // shown in the entry line, block 0 first visible.
    void threeBlocks() {
        for (const char16_t* line : {u"a=1", u"b=2", u"a+b"}) type(line);
        // Typing leaves the empty fourth block active. Block 1 is chosen because it has blocks
        // both above and below it, which the delete commands need.
        activate(1);
    }
    // Sets the two indexes directly, with no command, and then has the block's text shown in the
    // entry line. Without that last step the entry would still hold other text, and a command that
    // commits the edit line first would write it into this block.
    void activate(int i) {
        list().activeIndex = int16_t(i);
        list().firstVisible = 0;
        ListContext cx = program.listContext();
        showActiveBlock(cx);
    }
    // Forgets the calls and boxes recorded so far, so that what is compared afterwards comes from
    // this command alone, even when a setup has run a command itself. Queued answers and the
    // clipboard are kept, so they can be prepared beforehand.
    void run(int id) {
        shell.calls.clear();
        ui.boxes.clear();
        bench.handleCommand(0, id);
    }

    // "a=1|b=2/4|" with a block's flags after "/" when not 0, then the
    // active and first visible indexes.
    std::string blocks() {
        // A block without text prints like one with empty text. Flags are printed in decimal: 0x13
        // on a=1 gives "a=1/19|".
        std::ostringstream out;
        for (const auto& b : list().blocks) {
            out << (b->text ? toUtf8(*b->text) : "");
            if (b->flags) out << '/' << b->flags;
            out << '|';
        }
        out << " @" << list().activeIndex << " ^" << list().firstVisible;
        return out.str();
    }
    // What differs from how the screen and keys start.
    std::string screenAndKeys() {
        // An empty result means the starting state. The legend's position is told only while it is
        // visible, so a hidden legend that has moved goes unnoticed here.
        const ScreenState& s = bench.screen();
        std::ostringstream out;
        if (s.graphVisible) out << "graph ";
        if (s.fullScreen) out << "full ";
        if (s.listAreaHeight != screen::ListAreaWithLegend) out << "list=" << s.listAreaHeight << ' ';
        if (!s.legendVisible) out << "no-legend ";
        if (s.legendVisible && s.legendY != screen::LegendY) out << "legend@" << s.legendY << ' ';
        if (bench.keys().helpMode()) out << "help ";
        if (bench.keys().shiftLevel()) out << "shift=" << bench.keys().shiftLevel() << ' ';
        return out.str();
    }
    // Keeps order and repeats, so a row can ask for two screen repaints followed by one of the
    // list.
    std::string shellCalls() {
        std::string out;
        for (const auto& c : shell.calls) out += (out.empty() ? "" : ",") + c;
        return out;
    }
    // Every box ends with a semicolon, so an empty string means that none was shown.
    std::string boxes() {
        std::string out;
        for (const auto& b : ui.boxes) out += toUtf8(b.caption) + ": " + toUtf8(b.text) + ";";
        return out;
    }
};

// Each row starts from threeBlocks(), runs `setup` (when given), answers the
// message boxes with `answers`, runs the command and compares.
struct Case {
    int id;
    const char* blocks;
    const char* edit;
    // The default suits a command whose only call to the window is one list repaint. An empty
    // string is a real expectation: no call at all.
    const char* shell = "repaintList";  // null: not looked at
    const char* boxes = "";  // null: not looked at
    const char* screenAndKeys = "";
    // A plain function pointer, so a row can give a named function or a lambda without captures;
    // the fixture comes in as the argument.
    void (*setup)(CommandsFixture&) = nullptr;
    // With nothing queued, the delete rows expect the deletion to go ahead, so a refusal needs an
    // explicit No.
    std::vector<UiAnswer> answers = {};
};

// Leaves the list with its single empty block and uncommitted text in the entry. The delete rows
// expect both untouched, which shows that the command returns before it commits, asks or repaints
// anything.
void oneBlock(CommandsFixture& f) {
    f.program.clearBlocks();
    f.bench.entryLine().setText(u"typed");
}
void onBlock0(CommandsFixture& f) { f.activate(0); }
// 0x13 is 16, the flag that DegRad sets, plus 3, the number that Yellow sets. Clearing the colours
// must therefore take a=1 from 19 to 16, while b=2 goes from 2 to no flags.
void colouredAndHeld(CommandsFixture& f) {
    f.list().at(0)->flags = 0x13;
    f.list().at(1)->flags = 0x02;
    // Must come before the activate below, as it is the active block that is copied. Its flags go
    // along: pasted over a+b it gives "b=2/2".
    f.program.copyToHeld();  // b=2
    f.activate(2);
}
// Text that differs from what block 1 holds, so that a commit made by the command shows up in the
// list as b=7.
void typedOnBlock1(CommandsFixture& f) { f.bench.entryLine().setText(u"b=7"); }
void clipboardLines(CommandsFixture& f) {
    // Has both kinds of line break, and both must vanish: the paste is expected to arrive as
    // *3+sin. It starts with an operator, so the highlighted 2 is kept and the line becomes
    // b=2*3+sin.
    f.ui.clipboard = u"*\r\n3+\nsin\n";
    f.bench.entryLine().setSelection(2, 3);  // the "2" of b=2 highlighted
}
// Of the 120 nines the entry is expected to keep the first 99 and the error to be shown, so a
// paste that is too long is cut rather than refused.
void clipboardTooLong(CommandsFixture& f) {
    f.ui.clipboard = std::u16string(120, u'9');
    f.bench.entryLine().setText(u"");
}
// Puts the first visible block below the active block 1, which is then out of sight. Rows that use
// this expect ^1 afterwards, the list having been brought back to the active block.
void scrolled(CommandsFixture& f) { f.list().firstVisible = 2; }

TEST_F(CommandsFixture, EachCommandChangesWhatItSays) {
    // Has to outlive the table, because a row keeps the pointer from its c_str().
    const std::string nines(99, '9');
    // A row that changes nothing in the list expects "a=1|b=2|a+b|| @1 ^0", which is what
    // threeBlocks leaves. Fields left out at the end of a row take the defaults from Case.
    const Case cases[] = {
        // Graph colours and the angle mode of the active block only.
        {cmd::Red, "a=1|b=2/1|a+b|| @1 ^0", "b=2"},
        {cmd::Green, "a=1|b=2/2|a+b|| @1 ^0", "b=2"},
        {cmd::Yellow, "a=1|b=2/3|a+b|| @1 ^0", "b=2"},
        {cmd::Blue, "a=1|b=2/4|a+b|| @1 ^0", "b=2"},
        {cmd::Purple, "a=1|b=2/5|a+b|| @1 ^0", "b=2"},
        {cmd::ClearColour, "a=1/19|b=2|a+b|| @1 ^0", "b=2", "repaintList", "", "",
         [](CommandsFixture& f) { colouredAndHeld(f), f.activate(1); }},
        {cmd::ClearAllColours, "a=1/16|b=2|a+b|| @2 ^0", "a+b", "repaintList", "", "", colouredAndHeld},
        {cmd::DegRad, "a=1|b=2/16|a+b|| @1 ^0", "b=2"},
        // The held block.
        {cmd::PasteEquation, "a=1/19|b=2/2|b=2/2|| @2 ^0", "b=2", "repaintList", "", "", colouredAndHeld},
        {cmd::CopyEquation, "a=1|b=2|a+b|| @1 ^0", "b=2"},
        // Inserting commits the edit line in place first.
        {cmd::InsertEquation, "a=1||b=2|a+b|| @1 ^0", ""},
        {cmd::InsertEquation, "a=1||b=7|a+b|| @1 ^0", "", "repaintList", "", "", typedOnBlock1},
        // Deleting.
        {cmd::DeleteEquation, "a=1|a+b|| @1 ^0", "a+b"},
        {cmd::DeleteEquation, "| @0 ^0", "typed", "", "", "", oneBlock},
        {cmd::DeleteAbove, "b=2|a+b|| @0 ^0", "b=2", "repaintList",
         "Sumora: Do you want to delete all blocks above this one?;"},
        {cmd::DeleteAbove, "a=1|b=2|a+b|| @1 ^0", "b=2", "repaintList",
         "Sumora: Do you want to delete all blocks above this one?;", "", nullptr, {UiAnswer::No}},
        {cmd::DeleteAbove, "a=1|b=2|a+b|| @0 ^0", "a=1", "", "", "", onBlock0},
        {cmd::DeleteAbove, "| @0 ^0", "typed", "", "", "", oneBlock},
        {cmd::DeleteBelow, "a=1|b=2| @1 ^0", "b=2", "repaintList",
         "Sumora: Do you want to delete all blocks below this one?;"},
        {cmd::DeleteBelow, "a=1|b=2|a+b|| @1 ^0", "b=2", "repaintList",
         "Sumora: Do you want to delete all blocks below this one?;", "", nullptr, {UiAnswer::No}},
        {cmd::DeleteBelow, "| @0 ^0", "typed", "", "", "", oneBlock},
        // Undo of the last push: the pushed line is in the entry again.
        {cmd::Undo, "a=1|b=2|| @2 ^0", "a+b", "repaintList", "", "", [](CommandsFixture& f) { f.activate(3); }},
        // The entry line.
        {cmd::ClearEntry, "a=1|b=2|a+b|| @1 ^0", ""},
        {cmd::PasteClipboard, "a=1|b=2|a+b|| @1 ^0", "b=2*3+sin", "repaintList", "", "", clipboardLines},
        {cmd::PasteClipboard, "a=1|b=2|a+b|| @1 ^0", nines.c_str(), nullptr, "Error: Eqn too long. ;", "",
         clipboardTooLong},
        // Clearing.
        {cmd::ClearEquations, "| @0 ^0", ""},
        {cmd::ClearAll, "| @0 ^0", ""},
        {cmd::ClearVariables, "a=1|b=2|a+b|| @1 ^0", "b=2"},
        // The view.
        {cmd::Format, "a=1|b=2|a+b|| @1 ^1", "b=2", "formatDialog,repaintList", "", "", scrolled},
        {cmd::FullScreen, "a=1|b=2|a+b|| @1 ^0", "b=2", "repaintScreen,repaintList", "",
         "full list=180 no-legend "},
        {cmd::FullScreen, "a=1|b=2|a+b|| @1 ^1", "b=2", "repaintScreen,repaintList", "", "",
         [](CommandsFixture& f) { f.run(cmd::FullScreen), scrolled(f); }},
        {cmd::Help, "a=1|b=2|a+b|| @1 ^0", "b=2", "repaintLegend,repaintScreen,repaintList", "", "help "},
        {cmd::Help, "a=1|b=2|a+b|| @1 ^0", "b=2", "repaintLegend,repaintScreen,repaintList", "", "",
         [](CommandsFixture& f) { f.bench.keys().toggleHelpMode(); }},
        {cmd::About, "a=1|b=2|a+b|| @1 ^0", "b=2", "aboutBox,repaintList"},
        {cmd::Exit, "a=1|b=2|a+b|| @1 ^0", "b=2", "closeWindow,repaintList"},
        {cmd::QuickSelects, "a=1|b=2|a+b|| @1 ^0", "b=2", "librarySelectionDialog,repaintList"},
        // The graph: shown over the screen without the legend; its
        // autoscale posted to it; its own commands repaint the graph only.
        {cmd::Graph, "a=1|b=2|a+b|| @1 ^0", "b=2", "repaintScreen,repaintScreen,repaintList", "",
         "graph no-legend "},
        {cmd::Graph, "a=1|b=2|a+b|| @1 ^0", "b=2", "repaintScreen,repaintList", "", "",
         [](CommandsFixture& f) { f.run(cmd::Graph); }},
        {cmd::GraphAutoscale, "a=1|b=2|a+b|| @1 ^0", "b=2", "postCommand"},
        {cmd::ZoomIn, "a=1|b=2|a+b|| @1 ^0", "b=2", "repaintScreen"},
        // The file browser cancelled: nothing more, and no repaint.
        {cmd::Load, "a=1|b=2|a+b|| @1 ^0", "b=2", "fileBrowser"},
        // Ids no command has: nothing at all.
        {12345, "a=1|b=2|a+b|| @1 ^0", "b=2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "command " << c.id << " ending " << c.blocks);
        // Rows share one fixture, so everything an earlier row may have changed is put back before
        // the blocks are typed. This drops the variables as well as the blocks.
        program.clearAll();
        bench.screen() = ScreenState{};
        // Help mode can only be toggled, so it is tested first; an unconditional toggle would
        // switch it on for every row that found it off.
        if (bench.keys().helpMode()) bench.keys().toggleHelpMode();
        bench.keys().setShiftLevel(0);
        threeBlocks();
        // Runs after the reset and the typing, so it can start from the three blocks, and before
        // run, which wipes the calls and boxes it caused.
        if (c.setup) c.setup(*this);
        // Replaces the whole queue, so an answer that an earlier row did not use up cannot reach
        // this one.
        ui.answers.assign(c.answers.begin(), c.answers.end());
        run(c.id);
        EXPECT_EQ(blocks(), c.blocks);
        EXPECT_EQ(toUtf8(bench.entryLine().text()), c.edit);
        // The guard is needed for the comparison too: a null pointer cannot be compared with a
        // std::string.
        if (c.shell) {
            EXPECT_EQ(shellCalls(), c.shell);
        }
        if (c.boxes) {
            EXPECT_EQ(boxes(), c.boxes);
        }
        EXPECT_EQ(screenAndKeys(), c.screenAndKeys);
    }
}

TEST_F(CommandsFixture, APasteGoesInAsTypedTextWithItsLastTokenHighlighted) {
    threeBlocks();
    clipboardLines(*this);
    run(cmd::PasteClipboard);
    int start = 0, end = 0;
    bench.entryLine().selection(start, end);
    // In b=2*3+sin the characters 6 to 8 are "sin", and the end of a selection is one past its
    // last character.
    EXPECT_EQ(start, 6);
    EXPECT_EQ(end, 9);
}

TEST_F(CommandsFixture, ANonZeroNotificationIsIgnored) {
    threeBlocks();
    shell.calls.clear();
    // Calls the workbench directly because run passes 0 as the notification. ClearEquations is a
    // good probe, since it would empty the list if it were obeyed.
    bench.handleCommand(1, cmd::ClearEquations);
    EXPECT_EQ(blocks(), "a=1|b=2|a+b|| @1 ^0");
    EXPECT_TRUE(shell.calls.empty());
}

TEST_F(CommandsFixture, TheDeleteQuestionsAskYesOrNoWithTheExclamationIcon) {
    threeBlocks();
    for (int id : {cmd::DeleteAbove, cmd::DeleteBelow}) {
        // Queued anew on each turn. The No also keeps the blocks below in place, as the second
        // command asks nothing when there is nothing to delete.
        ui.answers = {UiAnswer::No};
        run(id);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].icon, UiIcon::Exclamation);
        EXPECT_EQ(ui.boxes[0].buttons, UiButtons::YesNo);
    }
}

TEST_F(CommandsFixture, VariablesGoWithClearVariablesAndClearAllButNotWithClearEqns) {
    // Reads the count afresh at each call. Only differences are compared, because the count need
    // not start at zero.
    const auto variables = [&] { return program.interpreter().variables.varCount; };
    threeBlocks();
    const int withAB = variables();
    // The blocks go but a and b stay, which leaves them without a block that uses them for
    // ClearVariables to remove.
    run(cmd::ClearEquations);
    EXPECT_EQ(variables(), withAB);
    run(cmd::ClearVariables);
    EXPECT_EQ(variables(), withAB - 2);  // a and b were used by no block left

    // Typing the blocks again brings a and b back, so the same drop of two now has to come from
    // ClearAll.
    threeBlocks();
    run(cmd::ClearAll);
    EXPECT_EQ(variables(), withAB - 2);
}

TEST_F(CommandsFixture, FormatAppliesTheChosenSlotAndCancelChangesNothing) {
    threeBlocks();
    scrolled(*this);
    // Plays a user who changes the format in the dialog and confirms it: the slot is altered while
    // the dialog is open, and true reports the confirmation.
    shell.formatAnswer = [&] {
        program.formats().currentSlot().formatCode = fmtcode::make(fmtcode::Fixed, 2);
        return true;
    };
    run(cmd::Format);
    EXPECT_EQ(program.formats().displayFormatText(), u"% #0.02f");

    // Scrolled a second time because a confirmed dialog brings the list back to the active block.
    // After a cancel the view must stay at 2, with no repaint following the dialog.
    scrolled(*this);
    shell.formatAnswer = [] { return false; };
    run(cmd::Format);
    EXPECT_EQ(list().firstVisible, 2);
    EXPECT_EQ(shellCalls(), "formatDialog");
}

TEST_F(CommandsFixture, SaveDefaultCommitsInPlaceAndLoadDefaultBringsItBack) {
    threeBlocks();
    // Typed but not committed, so b=5 can be in the saved file only if the command commits the
    // line first.
    bench.entryLine().setText(u"b=5");
    run(cmd::SaveDefault);
    EXPECT_EQ(boxes(), "");
    ASSERT_TRUE(std::filesystem::exists(root.path() / "Program Files/Sumora/default.suw"));

    program.setCurrentWorkspacePath(u"\\My Documents\\w.suw");
    run(cmd::ClearEquations);
    // Set again so that the check after the cancelled load does not depend on what ClearEquations
    // does to the path.
    program.setCurrentWorkspacePath(u"\\My Documents\\w.suw");
    shell.loadOptionsAnswer = [] { return int32_t(-1); };
    run(cmd::LoadDefault);
    EXPECT_EQ(blocks(), "| @0 ^0");
    EXPECT_EQ(program.currentWorkspacePath(), u"\\My Documents\\w.suw");
    EXPECT_EQ(shellCalls(), "loadOptionsDialog");

    shell.loadOptionsAnswer = [] { return int32_t(16); };
    run(cmd::LoadDefault);
    // The first 13 characters are the four blocks with their bars, which leaves the active and
    // first visible indexes out of the comparison.
    EXPECT_EQ(blocks().substr(0, 13), "a=1|b=5|a+b||");
    // The answer was 3 when a+b was typed with b=2, so 6 shows that it was worked out again with
    // b=5.
    EXPECT_EQ(list().at(2)->answer->re[0], 6);
    // The default workspace does not become the current file: the path is emptied, not set to
    // default.suw.
    EXPECT_EQ(program.currentWorkspacePath(), u"");
}

TEST_F(CommandsFixture, FailedSavesShowError64) {
    // A folder where the file would go: no save can replace it.
    std::filesystem::create_directories(root.path() / "Program Files/Sumora/default.suw");
    // SetAsStartup writes to this name, so each of the two commands meets a folder in its own way.
    std::filesystem::create_directories(root.path() / "Program Files/Sumora/startup.suw");
    threeBlocks();
    for (int id : {cmd::SaveDefault, cmd::SetAsStartup}) {
        run(id);
        EXPECT_EQ(boxes(), "Error: Can't save workspace. ;") << id;
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].icon, UiIcon::Exclamation);
        EXPECT_EQ(ui.boxes[0].buttons, UiButtons::Ok);
    }
}

TEST_F(CommandsFixture, ResetWorkspaceStartsFromTheStartupWorkspace) {
    for (const char16_t* line : {u"s=3", u"s*2"}) type(line);
    run(cmd::SetAsStartup);
    EXPECT_EQ(boxes(), "");
    // From here on the list, description and path are all made different from the startup
    // workspace, so each check after the reset can fail on its own.
    program.clearBlocks();
    for (const char16_t* line : {u"q=1", u"q+1", u"q+2"}) type(line);
    program.setDescription(u"about q");
    program.setCurrentWorkspacePath(u"\\My Documents\\q.suw");

    run(cmd::ResetWorkspace);
    // The empty block after the loaded ones is active, and the list is scrolled so that s*2 comes
    // first.
    EXPECT_EQ(blocks(), "s=3|s*2|| @2 ^1");
    EXPECT_EQ(list().at(1)->answer->re[0], 6);
    EXPECT_EQ(bench.entryLine().text(), u"");
    EXPECT_EQ(program.description(), u"");
    EXPECT_EQ(program.currentWorkspacePath(), u"");
    EXPECT_EQ(program.undoRecord().kind, 0);
}

TEST_F(CommandsFixture, RunFromHereShowsTheWaitCursorAndStopsOnATap) {
    for (int k = 0; k < 30; ++k) type(u"1");
    activate(0);
    ui.tapsPending = 1;
    run(cmd::RunFromHere);
    EXPECT_EQ(boxes(), "Sumora: Script aborted on line 22 because the screen was tapped;");
    ASSERT_FALSE(ui.depthsAtPolls.empty());
    // The wait cursor was already up at the first poll for a tap, and the next check shows that an
    // aborted run takes it down again.
    EXPECT_EQ(ui.depthsAtPolls[0], 1);
    EXPECT_EQ(ui.waitDepth, 0);
    EXPECT_EQ(shellCalls(), "repaintList");
}

TEST_F(CommandsFixture, RunFromHereStartsWithTheAnswerOfTheBlockBefore) {
    for (const char16_t* line : {u"5", u"ANS*2", u"ANS+1"}) type(line);
    // Changes the stored answer but not the text "5". Block 1 must use the 7, giving 14 and then
    // 15; running block 0 again would give 10 and 11.
    list().at(0)->answer->re[0] = 7;
    activate(1);
    run(cmd::RunFromHere);
    EXPECT_EQ(list().at(1)->answer->re[0], 14);
    EXPECT_EQ(list().at(2)->answer->re[0], 15);
}

TEST_F(CommandsFixture, CopyAnswerPutsTheActiveAnswerOnTheClipboard) {
    type(u"{1,2|3,4}");
    type(u"2i");
    activate(0);
    run(cmd::CopyAnswer);
    // Tabs part the columns and a line break parts the rows, with none after the last row.
    EXPECT_EQ(ui.clipboard, u" 1.0000\t 2.0000\r\n 3.0000\t 4.0000");

    // In the block's own angle mode.
    activate(1);
    run(cmd::CopyAnswer);
    // 2i is shown as size and angle: 2 at a quarter turn, which is 1.5708 in radians and 90 after
    // DegRad has switched this block.
    EXPECT_EQ(ui.clipboard, u" 2.0000@1.5708");
    run(cmd::DegRad);
    run(cmd::CopyAnswer);
    EXPECT_EQ(ui.clipboard, u" 2.0000@90\u00B0");
}

TEST_F(CommandsFixture, CompactMemoryKeepsEveryValue) {
    type(u"m={1,2,3}");
    type(u"m*2");
    run(cmd::CompactMemory);
    // Index 2 is the third element, 3*2. The m[3] typed below counts from one and so reads the 3,
    // which shows that the variable as well as the answer survived.
    EXPECT_EQ(list().at(1)->answer->re[2], 6);
    type(u"m[3]");
    EXPECT_EQ(list().at(2)->answer->re[0], 3);
}

// Adds the loaded Libraries to the fixture. It is separate so that the other command tests run
// without them.
struct LibraryCommandsFixture : CommandsFixture {
    std::ostringstream log;
    int libraries = 0;
    void SetUp() override {
        libraries = program.loadLibraries(log);
        // The tests choose the second Library, so fewer than two would make them meaningless; the
        // loading log is printed to tell why.
        ASSERT_GE(libraries, 2) << log.str();
        // Library 0 takes the first slot and -1 marks the others as empty. Slot 3 is the one that
        // a newly chosen Library goes into.
        program.quickSelect() = {0, -1, -1, -1, -1};
    }
};

TEST_F(LibraryCommandsFixture, ALibraryChoiceBecomesCurrentAndTheLastChosen) {
    run(cmd::LibraryFirst + 1);
    EXPECT_EQ(program.libraries().current(), 1);
    EXPECT_EQ(program.quickSelect()[3], 1);
    EXPECT_EQ(shellCalls(), "repaintLegend");

    // One that a quick-select slot has already is not taken into slot 3.
    run(cmd::LibraryFirst);
    EXPECT_EQ(program.libraries().current(), 0);
    EXPECT_EQ(program.quickSelect()[3], 1);

    // No such Library: nothing.
    run(cmd::LibraryFirst + libraries);
    EXPECT_EQ(program.libraries().current(), 0);
    EXPECT_EQ(shellCalls(), "");
}

TEST_F(LibraryCommandsFixture, InFullScreenALibraryChoiceShowsItsKeysWhereTheBlockStaysInSight) {
    run(cmd::FullScreen);
    // Tries both sides of the limit: with the active block's top at 111 the legend keeps its usual
    // place, and at 112 it moves to the top of the screen.
    for (auto [activeTop, legendY] : {std::pair{40, 64}, std::pair{111, 64}, std::pair{112, 0}}) {
        SCOPED_TRACE(activeTop);
        // Undoes what the previous turn showed. Full screen is left on, because the command
        // toggles and running it again would leave the mode.
        bench.screen().legendVisible = false;
        bench.screen().activeTop = activeTop;
        bench.keys().setShiftLevel(0);
        run(cmd::LibraryFirst + 1);
        // The second number of a pair is only tested for zero here, as screenAndKeys prints
        // nothing for a legend in its usual place and "legend@0" for one at the top.
        EXPECT_EQ(screenAndKeys(), std::string("full list=180 ") + (legendY ? "" : "legend@0 ") + "shift=1 ");
        EXPECT_EQ(shellCalls(), "repaintScreen,repaintLegend");
    }
}

}  // namespace
