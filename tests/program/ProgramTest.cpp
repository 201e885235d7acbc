/*
 * Drives a Program through its edit line and block list, then reads back answers, function blocks,
 * workspace files and variables. Each committed line fills a block and leaves an open one at the
 * end, so a fresh list counts 1 and three typed lines make it 4. FakeUi records the message boxes
 * and gives the answers a test has set, while the temporary root stands in for the device's file
 * system. No test here loads libraries, so the expressions use only the language and the function
 * blocks defined by the tests.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "language/Variables.h"
#include "platform/Text.h"
#include "program/Program.h"
#include "support/FakeUi.h"
#include "support/TempRoot.h"

namespace {

struct ProgramFixture : ::testing::Test {
    TempRoot root;
    FakeUi ui;
    Program program{DeviceFileSystem::withRoot(root.path(), root.path() / "no-libraries"), &ui};

    void type(const char16_t* line) {
        program.editLine().setText(line);
        program.commitEditLine(CommitExecute);
    }
    // The odd fallback value makes a missing block or answer fail the comparison instead of
    // dereferencing null.
    double answerAt(int i) {
        const Block* b = program.blockList().at(i);
        return b && b->answer && b->answer->re ? b->answer->re[0] : -12345.0;
    }
    // Builds a function block by hand: the text goes through the interpreter, and the parameter
    // count is kept in flags, where functionBlock and findFunctionBlock get it. The reference is
    // taken before the move because the table owns the block afterwards and b is empty.
    Block& defineFunction(int slot, const char16_t* name, const char16_t* text, int params) {
        auto b = std::make_unique<Block>();
        b->name = name;
        setBlockText(program.interpreter(), *b, text);
        b->flags = uint32_t(params);
        Block& ref = *b;
        program.functionBlocks().put(slot, std::move(b));
        return ref;
    }
};

TEST_F(ProgramFixture, IsTheLanguagesHost) {
    EXPECT_EQ(program.interpreter().host, &program);
    EXPECT_EQ(toUtf8(program.scriptDirectory()), "\\My Documents\\");
    EXPECT_EQ(program.blockList().count(), 1);
}

TEST_F(ProgramFixture, AnswersAnsFromItsList) {
    type(u"20");
    type(u"ANS+1");
    type(u"ANS(2)*2");
    // Index 1 is 20+1. Index 2 is ANS(2)*2, where ANS(2) reaches two blocks back to 20, giving 40.
    // The open block makes the count 4, so index 4 is past the end and answers null.
    EXPECT_EQ(answerAt(1), 21.0);
    EXPECT_EQ(answerAt(2), 40.0);
    EXPECT_EQ(program.ansIndex(), 2);
    EXPECT_EQ(program.blockCount(), 4);
    EXPECT_EQ(program.blockAnswer(1)->re[0], 21.0);
    EXPECT_EQ(program.blockAnswer(4), nullptr);
}

TEST_F(ProgramFixture, FunctionBlockTableAnswersByName) {
    defineFunction(3, u"sq", u"x*x", 1);
    int params = -1;
    EXPECT_EQ(program.findFunctionBlock(u"sq", &params), 3);
    EXPECT_EQ(params, 1);
    // Names are matched with their case, and a null name is simply not found.
    EXPECT_EQ(program.findFunctionBlock(u"Sq", &params), -1);
    EXPECT_EQ(program.findFunctionBlock(nullptr, &params), -1);
    FunctionBlockView view;
    EXPECT_TRUE(program.functionBlock(3, view));
    EXPECT_NE(view.tokens, nullptr);
    EXPECT_EQ(view.paramCount, 1);
    // An empty slot and an index outside the table give the same false, so callers need no range
    // check of their own.
    EXPECT_FALSE(program.functionBlock(4, view));
    EXPECT_FALSE(program.functionBlock(30, view));
    EXPECT_FALSE(program.functionBlock(-1, view));
}

TEST_F(ProgramFixture, FunctionBlockIsCalledFromAnExpression) {
    defineFunction(0, u"sq", u"x*x", 1);
    // With no parameters, two is written without parentheses: 4*4 + 2 = 18.
    defineFunction(1, u"two", u"2", 0);
    type(u"sq(4)+two");
    EXPECT_EQ(program.blockList().at(0)->state, 0);
    EXPECT_EQ(answerAt(0), 18.0);
}

TEST_F(ProgramFixture, WorkspaceFilesOfTheScriptDirectory) {
    // The name is given without its extension and must match in case, be a file and lie directly
    // in the script directory. Folder.suw is a directory, so it doesn't count, and a path leading
    // out through .. is refused even though Scripts holds Other.suw. Changing the script directory
    // is what makes that file visible.
    root.write("My Documents/Area.suw", "x");
    std::filesystem::create_directories(root.path() / "My Documents" / "Folder.suw");
    root.write("Scripts/Other.suw", "x");
    EXPECT_TRUE(program.workspaceFileExists(u"Area"));
    EXPECT_FALSE(program.workspaceFileExists(u"area"));
    EXPECT_FALSE(program.workspaceFileExists(u"Nope"));
    EXPECT_FALSE(program.workspaceFileExists(u"Folder"));
    EXPECT_FALSE(program.workspaceFileExists(u""));
    EXPECT_FALSE(program.workspaceFileExists(nullptr));
    EXPECT_FALSE(program.workspaceFileExists(u"..\\Scripts\\Other"));
    EXPECT_FALSE(program.workspaceFileExists(u"Other"));
    program.setScriptDirectory(u"\\Scripts\\");
    EXPECT_TRUE(program.workspaceFileExists(u"Other"));
}

TEST_F(ProgramFixture, HeadlessUiAnswersYes) {
    // With no UI passed in, the program uses a HeadlessUi, which agrees to the deletion and keeps
    // the clipboard as a string.
    Program headless{DeviceFileSystem::withRoot(root.path(), root.path() / "none")};
    headless.editLine().setText(u"1");
    headless.commitEditLine(CommitExecute);
    headless.editLine().setText(u"2");
    headless.commitEditLine(CommitExecute);
    headless.blockList().activeIndex = 1;
    // activeIndex was set directly, so the test itself puts that block's text in the edit line.
    headless.editLine().setText(u"2");
    headless.deleteBlocksAbove();
    EXPECT_EQ(headless.blockList().count(), 2);
    EXPECT_EQ(toUtf8(*headless.blockList().at(0)->text), "2");
    headless.copyAnswerToClipboard(0, false);
    EXPECT_EQ(toUtf8(dynamic_cast<HeadlessUi&>(headless.ui()).clipboard), " 2.0000");
}

TEST_F(ProgramFixture, ListCommandsWorkOnTheActiveBlock) {
    type(u"1");
    type(u"2");
    type(u"3");
    // Blocks are 1, 2, 3 and the open one. Pasting over the open block at index 3 adds none, so
    // inserting gives 5 and deleting returns to 4.
    program.blockList().activeIndex = 1;
    program.copyToHeld();
    ASSERT_NE(program.heldBlock(), nullptr);
    program.blockList().activeIndex = 3;
    program.pasteFromHeld();
    EXPECT_EQ(toUtf8(*program.blockList().at(3)->text), "2");
    program.insertBlock();
    EXPECT_EQ(program.blockList().count(), 5);
    EXPECT_EQ(program.blockList().activeIndex, 3);
    program.deleteBlock();
    EXPECT_EQ(program.blockList().count(), 4);
    ui.answers = {UiAnswer::No};
    program.editLine().setText(u"2");
    program.deleteBlocksBelow();
    EXPECT_EQ(program.blockList().count(), 4);
    // The only box is the one from deleteBlocksBelow, answered No, so the list kept its 4 blocks;
    // deleting a single block asked nothing.
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(toUtf8(ui.boxes[0].caption), "Sumora");
    program.clearBlocks();
    EXPECT_EQ(program.blockList().count(), 1);
    EXPECT_EQ(program.editLine().text(), u"");
    EXPECT_EQ(program.undoRecord().kind, 0);
}

TEST_F(ProgramFixture, CompactingKeepsVariablesOfFunctionAndHeldBlocks) {
    type(u"p=1");
    type(u"q=2");
    type(u"r=3");
    defineFunction(0, u"f", u"r*x", 1);
    program.blockList().activeIndex = 1;
    program.copyToHeld();  // "q=2"
    // After clearing, p is used nowhere, while q still appears in the held block and r in the
    // function f. Compacting must look at both places as well as the list, or it would drop
    // variables still in use.
    program.clearBlocks();
    program.compactVariables();
    EXPECT_EQ(findVariable(program.interpreter(), u"p"), var::NotFound);
    EXPECT_EQ(findVariable(program.interpreter(), u"q"), 6);
    EXPECT_EQ(findVariable(program.interpreter(), u"r"), 7);
    // The function was stored before the variables moved, so its reference to r must have moved
    // too: r*x with r=5 and x=2 gives 10.
    type(u"r=5");
    type(u"f(2)");
    EXPECT_EQ(answerAt(1), 10.0);
}

TEST_F(ProgramFixture, RoundingFollowsTheCurrentSlot) {
    program.formats().currentSlot().roundResults = true;
    // Changing the slot does not reach the interpreter until the settings are applied. In doubles
    // 0.1+0.2 is 0.30000000000000004, so the exact comparison with 0.3 passes only if the result
    // was rounded.
    program.applyFormatSettings();
    EXPECT_TRUE(program.interpreter().roundResults);
    type(u"0.1+0.2");
    EXPECT_EQ(answerAt(0), 0.3);
}

}  // namespace
