// Running the block list as a script: the statements, the stepping rules,
// RETURN, nested loops, the tap poll and its message, the wait cursor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/Variables.h"
#include "platform/Text.h"
#include "program/Program.h"
#include "support/FakeUi.h"
#include "support/TempRoot.h"
#include "workspace/ScriptEngine.h"
#include "workspace/ListTexts.h"

namespace {

class ScriptRunTest : public ::testing::Test {
protected:
    TempRoot root;
    FakeUi ui;
    Program program{DeviceFileSystem::withRoot(root.path(), root.path() / "no-libraries"), &ui};

    // The loop variables the cases use exist before their blocks compile,
    // as they would once a FOR has run.
    ScriptRunTest() {
        for (const char16_t* name : {u"k", u"p", u"q"}) {
            char16_t copy[2] = {name[0], 0};
            addVariable(program.interpreter(), copy, nullptr);
        }
    }

    // The list holds exactly these blocks, compiled in order.
    void blocks(const std::vector<std::u16string>& texts) {
        setListTexts(program.interpreter(), program.blockList(), texts);
    }
    double variable(const char16_t* name) {
        Interpreter& in = program.interpreter();
        const int index = findVariable(in, name);
        const Matrix* m = index == var::NotFound ? nullptr : resolveVariable(in, index);
        return m && m->re ? m->re[0] : -12345.0;
    }
    double answer(int i) {
        const Block* b = program.blockList().at(i);
        return b && b->answer && b->answer->re ? b->answer->re[0] : -12345.0;
    }
    uint16_t state(int i) { return program.blockList().at(i)->state; }
    std::string boxes() {
        std::string s;
        for (const auto& b : ui.boxes) s += toUtf8(b.caption) + ": " + toUtf8(b.text) + "\n";
        return s;
    }
};

struct RunCase {
    std::vector<std::u16string> texts;
    const char16_t* variable;
    double expected;
};

std::string describe(const RunCase& c) {
    std::string s;
    for (const auto& t : c.texts) s += toUtf8(t) + " | ";
    return s;
}

TEST_F(ScriptRunTest, StatementsChooseTheNextBlock) {
    const RunCase cases[] = {
        // IF(1) runs its true branch and ELSE skips the false one; IF(0) the reverse.
        {{u"r=0", u"IF(1)", u"r=r+1", u"ELSE", u"r=r+10", u"END", u"r=r+100"}, u"r", 101},
        {{u"r=0", u"IF(0)", u"r=r+1", u"ELSE", u"r=r+10", u"END", u"r=r+100"}, u"r", 110},
        {{u"r=0", u"IF(0)", u"r=r+1", u"END", u"r=r+100"}, u"r", 100},
        // Only the real part of the first element counts.
        {{u"r=0", u"IF(2i)", u"r=1", u"END"}, u"r", 0},
        {{u"r=0", u"IF([3,0])", u"r=1", u"END"}, u"r", 1},
        // WHILE loops until its condition is 0, WHILE(0) skips its body.
        {{u"n=4", u"r=0", u"WHILE(n)", u"n=n-1", u"r=r+1", u"END"}, u"r", 4},
        {{u"r=0", u"WHILE(0)", u"r=1", u"END", u"r=r+2"}, u"r", 2},
        // FOR runs the end value too; negative steps count down.
        {{u"r=0", u"FOR(\"k\",1,1,3)", u"r=r+k", u"END"}, u"r", 6},
        {{u"r=0", u"FOR(\"k\",3,-1,1)", u"r=10*r+k", u"END"}, u"r", 321},
        {{u"r=0", u"FOR(\"k\",1,2,6)", u"r=r+k", u"END"}, u"r", 9},
        {{u"r=0", u"FOR(\"k\",5,1,4)", u"r=1", u"END"}, u"r", 0},
        // A loop variable made by FOR is global and keeps its last value.
        {{u"FOR(\"kk\",1,1,3)", u"END"}, u"kk", 4},
        // Nested loops and branches.
        {{u"r=0", u"n=3", u"WHILE(n)", u"FOR(\"k\",1,1,n)", u"r=r+1", u"END", u"n=n-1", u"END"}, u"r", 6},
        {{u"r=0", u"FOR(\"k\",1,1,4)", u"IF(k-2)", u"r=r+k", u"ELSE", u"r=r+100", u"END", u"END"}, u"r", 108},
        {{u"r=0", u"FOR(\"p\",1,1,3)", u"FOR(\"q\",1,1,2)", u"r=r+p*q", u"END", u"END"}, u"r", 18},
        // RETURN stops the run; the blocks after it are not run.
        {{u"r=1", u"RETURN(7)", u"r=2"}, u"r", 1},
        {{u"r=0", u"FOR(\"k\",1,1,10)", u"r=r+1", u"IF(k-3)", u"ELSE", u"RETURN(r)", u"END", u"END"}, u"r", 3},
    };
    for (const auto& c : cases) {
        blocks(c.texts);
        program.runFrom(0);
        EXPECT_EQ(variable(c.variable), c.expected) << describe(c);
        EXPECT_TRUE(ui.boxes.empty()) << describe(c) << boxes();
    }
}

TEST_F(ScriptRunTest, WhileInsideForRunsItsInnerCountEachPass) {
    blocks({u"r=0", u"FOR(\"k\",1,1,3)", u"n=k", u"WHILE(n)", u"r=r+1", u"n=n-1", u"END", u"END"});
    program.runFrom(0);
    EXPECT_EQ(variable(u"r"), 6.0);  // 1 + 2 + 3
    EXPECT_EQ(variable(u"n"), 0.0);
    EXPECT_EQ(answer(1), 4.0);       // the FOR block shows the value that ended it
}

TEST_F(ScriptRunTest, BlockValuesAndAnsFollowTheRun) {
    blocks({u"5", u"ANS*2", u"IF(3)", u"99", u"END", u"ANS+1"});
    program.runFrom(0);
    EXPECT_EQ(answer(1), 10.0);
    EXPECT_EQ(answer(2), 3.0);  // IF keeps its condition as its value
    EXPECT_EQ(answer(4), 5.0);  // END shows its target, the block after it
    EXPECT_EQ(answer(5), 6.0);
    EXPECT_EQ(program.blockList().ansIndex, 5);

    // ELSE shows 0, also over an earlier value of its block.
    blocks({u"IF(1)", u"7", u"ELSE", u"8", u"END"});
    copyValMatrix(program.blockList().at(2)->answer, 42.0, 1.0);
    program.blockList().at(2)->state = err::MatrixDivisionByZero;
    program.runFrom(0);
    EXPECT_EQ(answer(2), 0.0);
    EXPECT_EQ(program.blockList().at(2)->answer->im[0], 0.0);
    EXPECT_EQ(state(2), 0);
    EXPECT_EQ(answer(4), 0.0);  // skipped: ELSE jumped past the END

    // A statement with more after it is evaluated, not only stepped over.
    blocks({u"IF(1)", u"ELSE;7", u"8", u"END;9"});
    program.runFrom(0);
    EXPECT_EQ(answer(1), 7.0);
    blocks({u"IF(1)", u"END;9"});
    program.runFrom(0);
    EXPECT_EQ(answer(1), 9.0);

    blocks({u"5", u"IF(0)", u"99", u"END", u"ANS+1"});
    program.runFrom(0);
    EXPECT_EQ(answer(2), 0.0);  // skipped: never evaluated
    // ANS is the answer of the block run last (the IF), not of the one above.
    EXPECT_EQ(answer(4), 1.0);
}

TEST_F(ScriptRunTest, ARunStartsAtTheGivenBlock) {
    blocks({u"r=100", u"r=r+1", u"r=r+2"});
    program.runFrom(2);  // the last block: only it runs
    EXPECT_EQ(variable(u"r"), 2.0);
    EXPECT_EQ(answer(0), 0.0);
    program.runFrom(1);
    EXPECT_EQ(variable(u"r"), 5.0);
}

TEST_F(ScriptRunTest, ErrorsStayInTheirBlocksAndTheRunGoesOn) {
    blocks({u"r=0", u"1/0", u"(1", u"FOR(\"k\",1,0,3)", u"FOR(\"abcdefghijk\",1,1,2)", u"LOCAL(5)",
            u"r=r+1"});
    program.runFrom(0);
    EXPECT_EQ(state(1), err::MatrixDivisionByZero);
    EXPECT_NE(state(2), 0);                      // a compile error stays as it was
    EXPECT_EQ(state(3), err::InvalidParameter);  // a step of 0 on entry
    EXPECT_EQ(state(4), err::Syntax);            // a new loop variable over 10 characters
    EXPECT_EQ(state(5), err::InvalidParameter);  // LOCAL of a number
    EXPECT_EQ(variable(u"r"), 1.0);
    EXPECT_FALSE(program.scriptAborted());
}

TEST_F(ScriptRunTest, UnpairedStatementsAreReportedAndTheRunGoesOn) {
    struct Case {
        std::vector<std::u16string> texts;
        double r;
    };
    const Case cases[] = {
        // An unpaired statement jumps past the end.
        {{u"r=1", u"END", u"r=r+1"}, 1},
        {{u"r=1", u"ELSE", u"r=r+1"}, 1},
        // The statements paired before the fault keep their targets.
        {{u"r=1", u"IF(1)", u"r=r+1", u"END", u"r=r+10", u"END", u"r=r+100"}, 12},
        {{u"r=1", u"WHILE(1)", u"IF(1)", u"ELSE", u"ELSE", u"r=r+1", u"END"}, 1},
    };
    for (const auto& c : cases) {
        ui.boxes.clear();
        blocks(c.texts);
        program.runFrom(0);
        ASSERT_EQ(ui.boxes.size(), 1u) << toUtf8(c.texts[1]);
        EXPECT_EQ(ui.boxes[0].text, u"Missing WHILE, IF, ELSE, or END");
        EXPECT_EQ(ui.boxes[0].caption, u"Error");
        EXPECT_EQ(variable(u"r"), c.r) << toUtf8(c.texts[1]);
    }
}

TEST_F(ScriptRunTest, OpenersWithoutEndSkipToTheEndWhenFalse) {
    blocks({u"r=1", u"IF(0)", u"r=2"});
    program.runFrom(0);
    EXPECT_EQ(variable(u"r"), 1.0);
    EXPECT_TRUE(ui.boxes.empty()) << boxes();
}

TEST_F(ScriptRunTest, TheScreenIsPolledBeforeThe22ndBlockAndEvery22After) {
    // 100 blocks: polls before blocks 22, 44, 66 and 88 (lines counted from 1).
    blocks(std::vector<std::u16string>(100, u"1"));
    program.runFrom(0);
    EXPECT_EQ(ui.polls, 4);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(ScriptRunTest, ATapStopsTheRunNamingTheLineAboutToRun) {
    struct Case {
        int tapAt;
        int line;
        double n;  // how often block 2 ran before the tap
    };
    // An endless loop of three blocks after one: executed block j (from 1)
    // is line 2 + (j-2) % 3; poll p comes before executed block 22p.
    const Case cases[] = {{1, 4, 7}, {2, 2, 14}, {3, 3, 21}, {5, 2, 36}};
    for (const auto& c : cases) {
        ui.boxes.clear();
        ui.polls = 0;
        ui.tapAt = c.tapAt;
        blocks({u"n=0", u"WHILE(1)", u"n=n+1", u"END", u"n=-1"});
        program.runFrom(0);
        ASSERT_EQ(ui.boxes.size(), 1u) << c.tapAt;
        EXPECT_EQ(ui.boxes[0].text,
                  u"Script aborted on line " + fromUtf8(std::to_string(c.line)) +
                      u" because the screen was tapped")
            << c.tapAt;
        EXPECT_EQ(ui.boxes[0].caption, u"Sumora");
        EXPECT_EQ(ui.boxes[0].buttons, UiButtons::Ok);
        EXPECT_EQ(variable(u"n"), c.n) << c.tapAt;
        EXPECT_TRUE(program.scriptAborted());
        EXPECT_EQ(ui.waitDepth, 0);
    }
}

TEST_F(ScriptRunTest, HoldingTheScreenDuringThirtyBlocksStopsAtLine22) {
    ui.tapAt = 1;
    blocks(std::vector<std::u16string>(30, u"t=t+1"));
    program.runFrom(0);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, u"Script aborted on line 22 because the screen was tapped");
    EXPECT_EQ(variable(u"t"), 21.0);
}

TEST_F(ScriptRunTest, TheWaitCursorShowsDuringTheRunOnly) {
    blocks(std::vector<std::u16string>(30, u"1"));
    program.runFrom(0);
    ASSERT_EQ(ui.depthsAtPolls.size(), 1u);
    EXPECT_EQ(ui.depthsAtPolls[0], 1);
    EXPECT_EQ(ui.waitDepth, 0);
    EXPECT_EQ(program.scripts().waitCursorDepth(), 0);
    EXPECT_GE(ui.repaints, 1);
}

TEST_F(ScriptRunTest, WaitCursorCallsNestAndAnAbortTakesItDown) {
    ScriptEngine& engine = program.scripts();
    engine.beginWaitCursor();
    engine.beginWaitCursor();
    EXPECT_EQ(engine.waitCursorDepth(), 2);
    EXPECT_EQ(ui.waitDepth, 1);  // the screen is told once
    engine.endWaitCursor();
    EXPECT_EQ(ui.waitDepth, 1);
    engine.endWaitCursor();
    EXPECT_EQ(ui.waitDepth, 0);
    engine.endWaitCursor();  // one too many: still off, never below
    EXPECT_EQ(engine.waitCursorDepth(), 0);
    EXPECT_EQ(ui.waitDepth, 0);

    engine.beginWaitCursor();
    engine.beginWaitCursor();
    program.setScriptAborted(true);
    engine.endWaitCursor();
    EXPECT_EQ(engine.waitCursorDepth(), 0);
    EXPECT_EQ(ui.waitDepth, 0);
}

TEST_F(ScriptRunTest, RunFromClearsAnEarlierAbort) {
    program.setScriptAborted(true);
    blocks({u"r=1", u"r=r+1"});
    program.runFrom(0);
    EXPECT_EQ(variable(u"r"), 2.0);
    EXPECT_FALSE(program.interpreter().loopFlag);
}

}  // namespace
