// Run-time actions of the script statements.
#include "EvalFixture.h"

namespace evaltest {
namespace {

class StatementTest : public EvalTest {
protected:
    // Compiles a statement line and gives its jump tokens the target, as the
    // linking of a block list would.
    Tokens statement(const std::string& line, int target) {
        Tokens t = compile(line);
        for (Token* k = t.get(); k && k->code; ++k)
            if (k->code == tc::If || k->code == tc::Else || k->code == tc::While ||
                k->code == tc::EndStatement || k->code == tc::For)
                k->operand.number = target;
        return t;
    }

    // Evaluates with nextBlock preset to -5 ("not touched").
    std::string step(const Token* tokens, const std::string& what) {
        in.nextBlock = -5;
        return evalTokens(tokens, what);
    }
};

TEST_F(StatementTest, IfJumpsPastTheTrueBranchWhenFalse) {
    Tokens ifFalse = statement("IF(0)", 5);
    EXPECT_EQ(step(ifFalse.get(), "IF(0)"), "0");
    EXPECT_EQ(in.nextBlock, 5);
    Tokens ifTrue = statement("IF(1)", 5);
    EXPECT_EQ(step(ifTrue.get(), "IF(1)"), "1");
    EXPECT_EQ(in.nextBlock, -5);
    Tokens ifComplex = statement("IF(2i)", 5);  // only the real part counts
    step(ifComplex.get(), "IF(2i)");
    EXPECT_EQ(in.nextBlock, 5);
    Tokens elseStatement = statement("ELSE", 7);
    step(elseStatement.get(), "ELSE");
    EXPECT_EQ(in.nextBlock, 7);
    Tokens ifText = statement("IF(\"a\")", 5);
    EXPECT_EQ(step(ifText.get(), "IF(\"a\")"), "error 14");
}

TEST_F(StatementTest, WhileAndEnd) {
    Tokens whileFalse = statement("WHILE(0)", 9);
    step(whileFalse.get(), "WHILE(0)");
    EXPECT_EQ(in.nextBlock, 9);
    Tokens whileOne = statement("WHILE(1)", 9);
    step(whileOne.get(), "WHILE(1)");
    EXPECT_EQ(in.nextBlock, -5);
    Tokens end = statement("END", 2);
    EXPECT_EQ(step(end.get(), "END"), "2");  // the block shows its target
    EXPECT_EQ(in.nextBlock, 2);
    // A block that leaves nothing shows 0, not what END left in the bottom slot.
    Tokens elseStatement = statement("ELSE", 7);
    EXPECT_EQ(step(elseStatement.get(), "ELSE after END"), "0");
    EXPECT_EQ(run("()"), "0");
}

TEST_F(StatementTest, ForCountsDownWithANegativeStep) {
    Tokens loop = statement("FOR(\"k\",3,-1,1)", 9);
    std::vector<std::string> shown;
    in.loopFlag = false;
    for (int pass = 0; pass < 10; ++pass) {
        shown.push_back(step(loop.get(), "FOR down"));
        if (in.nextBlock == 9) break;
        in.loopFlag = true;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_EQ(variable(u"k").re[0], 0.0);
}

TEST_F(StatementTest, ForRunsTheEndValueAndShowsOnePast) {
    Tokens loop = statement("FOR(\"k\",1,1,3)", 9);
    std::vector<std::string> shown;
    in.loopFlag = false;
    for (int pass = 0; pass < 10; ++pass) {
        shown.push_back(step(loop.get(), "FOR up"));
        if (in.nextBlock == 9) break;
        in.loopFlag = true;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(StatementTest, ForErrors) {
    in.loopFlag = false;
    expectAll({
        {"FOR(\"k\",1,0,3)", "error 14"},
        {"FOR(5,1,1,3)", "error 14"},
        {"FOR(\"abcdefghijk\",1,1,3)", "error 4"},
        {"FOR(\"k\",\"a\",1,3)", "error 14"},
        {"FOR(\"\",1,1,3)", "error 14"},
    });
    EXPECT_EQ(run("FOR(\"abcdefghij\",1,1,3)"), "1");
    EXPECT_NE(findVariable(in, u"abcdefghij"), var::NotFound);
    EXPECT_EQ(findVariable(in, u"abcdefghijk"), var::NotFound);
    // The body made the loop variable a text: it cannot step.
    let("k=\"t\"");
    in.loopFlag = true;
    expectAll({{"FOR(\"k\",1,1,3)", "error 14"}});
}

TEST_F(StatementTest, ForStepsWhatTheBodyLeft) {
    // A loop variable the body made a matrix or complex steps its first
    // real part and shows whole.
    in.loopFlag = true;
    let("k={1,2}");
    expectAll({{"FOR(\"k\",1,1,3)", "{2,2}"}});
    let("k=1+2i");
    expectAll({{"FOR(\"k\",1,1,3)", "2+2i"}, {"FOR(\"k\",re(1),1,3)", "3+2i"}, {"k", "3+2i"}});
}

TEST_F(StatementTest, ReturnFillsTheHolderAndStops) {
    OwnedValue holder;
    in.returnHolder = &holder.m;
    in.nextBlock = 3;
    EXPECT_EQ(run("RETURN(7)"), "0");  // nothing left above the bottom slot
    EXPECT_EQ(describe(0, holder.m), "7");
    EXPECT_EQ(in.nextBlock, -1);
    in.returnHolder = nullptr;
    in.nextBlock = 3;
    run("RETURN({1,2})");  // no holder designated: only stops
    EXPECT_EQ(in.nextBlock, -1);
    expectAll({{"Ret(0)+1", "8"}});
}

TEST_F(StatementTest, ContIfGraphing) {
    OwnedValue holder;
    in.returnHolder = &holder.m;
    host.graphing = false;
    in.nextBlock = 3;
    run("CONTIFGRAPHING(5)");
    EXPECT_EQ(in.nextBlock, -1);
    EXPECT_EQ(describe(0, holder.m), "5");
    host.graphing = true;
    in.nextBlock = 3;
    run("CONTIFGRAPHING(6)");
    EXPECT_EQ(in.nextBlock, 3);  // being graphed: the script goes on
    EXPECT_EQ(describe(0, holder.m), "6");
    in.returnHolder = nullptr;
}

TEST_F(StatementTest, Declarations) {
    host.funcArgs = 3;
    expectAll({
        {"LOCAL(\"abc\")", "abc"},
        {"GLOBAL(\"a,b\")", "a,b"},
        {"LOCAL(5)", "error 14"},
        {"GLOBAL(5)", "error 14"},
        {"FUNC(\"a,b,c\")", "3"},
        {"FUNC(1)", "error 14"},
    });
}

}  // namespace
}  // namespace evaltest
