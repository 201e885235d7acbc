/*
 * Covers what happens when the edit line is committed: its text goes into the active block, that
 * block and the later ones are evaluated, and the list, undo record and scroll position follow.
 * CommitExecute on the last block also appends an empty block and moves to it, while CommitStore
 * stays where it is. The tests either enter lines through the fixture's type, or set activeIndex
 * and the edit text first and call commitEditLine. The last test evaluates the whole list without
 * a commit.
 */
#include "workspace/ListFixture.h"

#include "platform/Text.h"

namespace {

using Commit = ListFixture;

// The committed block becomes the ANS block, while the new one becomes active. An undo kind of 1
// goes with the appended block, and the record holds the committed text.
TEST_F(Commit, ExecuteOnTheLastBlockAppendsAndMovesOn) {
    type(u"2+3");
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(textAt(0), u"2+3");
    EXPECT_EQ(answerAt(0), 5.0);
    EXPECT_EQ(list.at(0)->state, 0);
    EXPECT_EQ(list.activeIndex, 1);
    EXPECT_EQ(list.ansIndex, 0);
    EXPECT_EQ(edit.text(), u"");
    EXPECT_EQ(undo.kind, 1);
    EXPECT_EQ(undo.text, u"2+3");
    EXPECT_GT(ui.repaints, 0);
}

// ANS(n) counts back from the block it stands in. In block 3, ANS(2) is block 1 with 4, so the
// answer is 5. In block 5, ANS(6) would be block -1, which is an error.
TEST_F(Commit, AnsNamesTheBlockBefore) {
    type(u"ANS");
    type(u"4");
    type(u"ANS*10");
    type(u"ANS(2)+1");
    type(u"ANS(4)");
    EXPECT_EQ(answerAt(0), 0.0) << "ANS in the first block is 0";
    EXPECT_EQ(answerAt(2), 40.0);
    EXPECT_EQ(answerAt(3), 5.0) << "ANS(2) is block 1";
    EXPECT_EQ(list.at(4)->state, 0);
    EXPECT_EQ(answerAt(4), 0.0) << "ANS(4) from block 4 is block 0";
    type(u"ANS(6)");
    EXPECT_EQ(list.at(5)->state, err::InvalidParameter);
}

// Only the Degrees bit is passed on; the other flag, 2, stays with the old block.
TEST_F(Commit, NewBlockTakesTheDegreesBit) {
    list.at(0)->flags = blockflag::Degrees | 2;
    type(u"1");
    EXPECT_EQ(list.at(1)->flags, blockflag::Degrees);
    list.at(1)->flags = 0;
    type(u"1");
    EXPECT_EQ(list.at(2)->flags, 0u);
}

// The new a=5 runs through both later blocks: 5*3 is 15, and ANS+1 is 16. No block is added, since
// the fourth is the empty one from the earlier commits. Undo kind -1 goes with the old text "a=2".
TEST_F(Commit, EditingAnEarlierBlockEvaluatesTheLaterOnes) {
    type(u"a=2");
    type(u"a*3");
    type(u"ANS+1");
    ASSERT_EQ(answerAt(2), 7.0);
    list.activeIndex = 0;
    edit.setText(u"a=5");
    EXPECT_TRUE(commitEditLine(cx, CommitExecute));
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(list.activeIndex, 0);
    EXPECT_EQ(answerAt(1), 15.0);
    EXPECT_EQ(answerAt(2), 16.0);
    EXPECT_EQ(list.ansIndex, 0);
    EXPECT_EQ(undo.kind, -1);
    EXPECT_EQ(undo.text, u"a=2");
}

// The skipped block keeps 2*3, while the one after it is still evaluated to 10*4.
TEST_F(Commit, SkippedBlocksAreLeftOut) {
    type(u"a=2");
    type(u"a*3");
    type(u"a*4");
    list.at(1)->flags |= blockflag::Skip;
    list.activeIndex = 0;
    edit.setText(u"a=10");
    commitEditLine(cx, CommitExecute);
    EXPECT_EQ(answerAt(1), 6.0);
    EXPECT_EQ(answerAt(2), 40.0);
}

// Block 1 is given an evaluation error by hand and must recover: {1,2}+{3,4} is {4,6}, so re[1] is
// 6. Block 2 never compiled and keeps its state.
TEST_F(Commit, LaterBlocksRetryEvaluationErrorsButNotCompileErrors) {
    type(u"b=0");
    type(u"{1,2}+b");
    type(u"a==b");
    list.activeIndex = 0;
    list.at(1)->state = err::LibraryDivideByZero;
    edit.setText(u"b={3,4}");
    commitEditLine(cx, CommitStore);
    EXPECT_EQ(list.at(1)->state, 0);
    EXPECT_EQ(list.at(1)->answer->re[1], 6.0);
    EXPECT_EQ(list.at(2)->state, err::Syntax);
}

// The undo record is filled beforehand to show that this commit clears it.
TEST_F(Commit, StoreOnTheLastBlockDoesNotAppend) {
    undo.kind = 1;
    undo.text = u"x";
    type(u"6*7", CommitStore);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(answerAt(0), 42.0);
    EXPECT_EQ(list.activeIndex, 0);
    EXPECT_EQ(list.ansIndex, 0);
    EXPECT_EQ(undo.kind, 0);
    EXPECT_EQ(undo.text, u"");
}

// The preset record must survive a commit on the last block. Block 0 is then no longer last, so
// the same mode records its old text "1".
TEST_F(Commit, RpnModeOnTheLastBlockLeavesTheUndoRecord) {
    cx.rpnMode = true;
    undo.kind = -3;
    undo.text = u"old";
    type(u"1");
    EXPECT_EQ(undo.kind, -3);
    EXPECT_EQ(undo.text, u"old");
    // Elsewhere RPN mode records as usual.
    list.activeIndex = 0;
    edit.setText(u"2");
    commitEditLine(cx, CommitExecute);
    EXPECT_EQ(undo.kind, -1);
    EXPECT_EQ(undo.text, u"1");
}

TEST_F(Commit, ClearsTheAbortFlag) {
    aborted = true;
    type(u"1");
    EXPECT_FALSE(aborted);
}

// The comment leaves its block's answer at the initial 0, so ANS+1 in the next block gives 1.
TEST_F(Commit, CommentLineIsNotEvaluated) {
    type(u"   *a note");
    EXPECT_EQ(list.at(0)->state, err::Comment);
    EXPECT_EQ(list.at(0)->tokens, nullptr);
    EXPECT_EQ(list.count(), 2);
    type(u"ANS+1");
    EXPECT_EQ(answerAt(1), 1.0);
}

// The first line has 100 characters, one too many, so the block keeps "7" and only its state
// changes. A line of 99 is then accepted and clears the error.
TEST_F(Commit, TooLongLineIsRefusedNotCut) {
    type(u"7");
    list.activeIndex = 0;
    edit.setText(std::u16string(99, u'1') + u"2");
    commitEditLine(cx, CommitExecute);
    EXPECT_EQ(list.at(0)->state, err::TooLong);
    EXPECT_EQ(textAt(0), u"7");
    edit.setText(std::u16string(99, u'1'));
    commitEditLine(cx, CommitExecute);
    EXPECT_EQ(list.at(0)->state, 0);
    EXPECT_EQ(list.at(0)->text->size(), 99u);
}

// The limit is 101 blocks. The line is committed in block 100, and dropping block "0" to make room
// moves it to 99, so ansIndex has to move as well.
TEST_F(Commit, OnA101BlockListTheFirstBlockIsDropped) {
    fillNumbered(101);
    edit.setText(u"1+1");
    commitEditLine(cx, CommitExecute);
    ASSERT_EQ(list.count(), 101);
    EXPECT_EQ(textAt(0), u"1");
    EXPECT_EQ(textAt(99), u"1+1");
    EXPECT_EQ(textAt(100), u"<none>");
    EXPECT_EQ(list.activeIndex, 100);
    EXPECT_EQ(answerAt(99), 2.0);
    EXPECT_EQ(list.ansIndex, 99) << "the ANS block moved down with the list";
}

TEST_F(Commit, ListGrowsTo101) {
    fillNumbered(100);
    edit.setText(u"5");
    commitEditLine(cx, CommitExecute);
    EXPECT_EQ(list.count(), 101);
    EXPECT_EQ(textAt(0), u"0");
    EXPECT_EQ(list.activeIndex, 100);
}

// Index 5 is outside the list of one block, so the commit returns false and adds nothing.
TEST_F(Commit, NoActiveBlockCommitsNothing) {
    list.activeIndex = 5;
    edit.setText(u"1");
    EXPECT_FALSE(commitEditLine(cx, CommitExecute));
    EXPECT_EQ(list.count(), 1);
}

// Each block here is 32 high. Two fill the 64 exactly, while a third makes 96, so the first
// scrolls out.
TEST_F(Commit, ScrollsSoTheNewBlockShows) {
    metrics.setListAreaHeight(64);  // the list area above the keyboard
    type(u"1");                      // 32 + 32 fit
    EXPECT_EQ(list.firstVisible, 0);
    EXPECT_EQ(list.activeIndex, 1);
    type(u"2");  // offset 32 + 64 > 64
    EXPECT_EQ(list.firstVisible, 1);
    EXPECT_EQ(list.activeIndex, 2);
}

// The answered block takes 64 and the new one 32, more than the area holds. The new block is still
// appended, but the answered one stays active and on top.
TEST_F(Commit, TallAnswerKeepsTheCaretWhenBothDoNotFit) {
    metrics.setListAreaHeight(64);
    formats.currentSlot().answerRows = 3;
    type(u"1");
    type(u"{1,2|3,4}");  // 4 lines of 16 plus the new block's 2
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.activeIndex, 1);
    EXPECT_EQ(list.firstVisible, 1);
}

// Each answer feeds the next: a is 3, ANS*2 is 6 and a+ANS is 9. The abort flag set beforehand
// must be cleared by the call.
TEST_F(Commit, EvaluateAllRunsInOrderAndActivatesTheLast) {
    fill({u"a=3", u"ANS*2", u"a+ANS", u"*note", u"ANS"});
    list.activeIndex = 0;
    aborted = true;
    evaluateAllBlocks(cx);
    EXPECT_FALSE(aborted);
    EXPECT_EQ(answerAt(1), 6.0);
    EXPECT_EQ(answerAt(2), 9.0);
    EXPECT_EQ(list.at(3)->state, err::Comment);
    EXPECT_EQ(answerAt(4), 0.0) << "ANS of a comment is its untouched answer";
    EXPECT_EQ(list.ansIndex, 4);
    EXPECT_EQ(list.activeIndex, 4);
    EXPECT_EQ(list.firstVisible, 4);
    EXPECT_EQ(edit.text(), u"ANS");
}

}  // namespace
