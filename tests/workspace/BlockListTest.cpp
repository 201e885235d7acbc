/*
 * Exercises inserting, dropping, deleting, copying and pasting blocks in a list, together with the
 * state that must follow each change: the active index, the first visible block, the edit line and
 * the undo record. The tests fill the list through ListFixture, call one operation on the shared
 * context cx and then read the list back. Questions to the user are answered from ui.answers, and
 * the boxes shown are recorded in ui.boxes.
 */
#include "workspace/ListFixture.h"

#include "platform/Text.h"

namespace {

using BlockListOps = ListFixture;

TEST_F(BlockListOps, StartsWithOneEmptyBlock) {
    BlockList fresh;
    EXPECT_EQ(fresh.count(), 1);
    EXPECT_EQ(fresh.activeIndex, 0);
    EXPECT_EQ(fresh.firstVisible, 0);
    EXPECT_EQ(fresh.ansIndex, -1);
    EXPECT_FALSE(fresh.at(0)->text);
}

// Values with bit 15 set are stored as -1, so 0x8003 gives -1 while 0x7FFF, the largest value
// without that bit, is kept.
TEST_F(BlockListOps, AnsIndexWithBit15IsNone) {
    setAnsIndex(list, 5);
    EXPECT_EQ(list.ansIndex, 5);
    setAnsIndex(list, -1);
    EXPECT_EQ(list.ansIndex, -1);
    setAnsIndex(list, 0x8003);
    EXPECT_EQ(list.ansIndex, -1);
    setAnsIndex(list, 0x7FFF);
    EXPECT_EQ(list.ansIndex, 0x7FFF);
    list.activeIndex = 3;
    EXPECT_EQ(activeIndex(list), 3);
}

// The new block takes its Degrees bit from the block before it. Block 0 has the bit and the old
// block 1 does not, which shows the source of the copy.
TEST_F(BlockListOps, InsertMovesLaterBlocksUpAndTakesTheDegreesBit) {
    fillNumbered(3);
    list.at(0)->flags = blockflag::Degrees;
    list.at(1)->flags = 0;
    insertBlock(cx, 1);
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(textAt(0), u"0");
    EXPECT_EQ(textAt(1), u"<none>");
    EXPECT_EQ(textAt(2), u"1");
    EXPECT_EQ(textAt(3), u"2");
    EXPECT_EQ(list.activeIndex, 1);
    EXPECT_EQ(list.at(1)->flags, blockflag::Degrees);
    EXPECT_EQ(edit.text(), u"");
    EXPECT_GT(ui.repaints, 0);
}

// There is no block before index 0, and the bit of the block that moves up must not be taken
// instead.
TEST_F(BlockListOps, InsertAtZeroTakesNoBit) {
    fillNumbered(2);
    list.at(0)->flags = blockflag::Degrees;
    insertBlock(cx, 0);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(0)->flags, 0u);
    EXPECT_EQ(textAt(1), u"0");
    EXPECT_EQ(list.activeIndex, 0);
}

// With 100 blocks and index 0, the block at 0 is replaced and the others keep their places.
TEST_F(BlockListOps, InsertAtZeroOfAHundredReplacesTheFirstBlock) {
    fillNumbered(100);
    insertBlock(cx, 0);
    ASSERT_EQ(list.count(), 100);
    EXPECT_EQ(textAt(0), u"<none>");
    EXPECT_EQ(textAt(1), u"1");
    EXPECT_EQ(textAt(99), u"99");
    EXPECT_EQ(list.activeIndex, 0);
}

// Dropping block "0" moves the insert point from 5 to 4. The new block therefore lies between "4"
// and "5", and is activated at its shifted index.
TEST_F(BlockListOps, InsertInsideAFullListDropsTheFirstAndActivatesTheNewBlock) {
    fillNumbered(100);
    list.at(4)->flags = blockflag::Degrees;  // block "4"
    list.at(5)->flags = blockflag::Degrees;  // block "5", the insert point
    insertBlock(cx, 5);
    ASSERT_EQ(list.count(), 100);
    EXPECT_EQ(textAt(0), u"1");
    EXPECT_EQ(textAt(3), u"4");
    EXPECT_EQ(textAt(4), u"<none>");
    EXPECT_EQ(textAt(5), u"5");
    EXPECT_EQ(list.activeIndex, 4);
    EXPECT_EQ(list.at(4)->flags, blockflag::Degrees);
    EXPECT_EQ(list.at(5)->flags, blockflag::Degrees) << "the old block keeps its angle mode";
}

// An index equal to the count appends. The stale text shows that the edit line is reloaded from
// the new block.
TEST_F(BlockListOps, InsertShowsTheActiveText) {
    fillNumbered(2);
    edit.setText(u"stale");
    insertBlock(cx, 2);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.activeIndex, 2);
    EXPECT_EQ(edit.text(), u"");
}

// Both indexes go down by one with the list, so the same block stays active and its text "2" stays
// in the edit line. Further drops hold the indexes at 0.
TEST_F(BlockListOps, DropFirstMovesTheIndexes) {
    fillNumbered(4);
    list.activeIndex = 2;
    list.firstVisible = 1;
    dropFirstBlock(cx);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(textAt(0), u"1");
    EXPECT_EQ(list.activeIndex, 1);
    EXPECT_EQ(list.firstVisible, 0);
    EXPECT_EQ(edit.text(), u"2");
    dropFirstBlock(cx);
    dropFirstBlock(cx);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.activeIndex, 0);
    EXPECT_EQ(list.firstVisible, 0);
    dropFirstBlock(cx);
    EXPECT_EQ(list.count(), 1) << "the last block stays";
}

TEST_F(BlockListOps, DeleteBeforeTheActiveBlockKeepsItActive) {
    fillNumbered(4);
    list.activeIndex = 2;
    // Any value other than 0 will do here, so that the reset by deleteBlock can be seen.
    undo.kind = 1;
    deleteBlock(cx, 0);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(textAt(0), u"1");
    EXPECT_EQ(list.activeIndex, 1);
    EXPECT_EQ(edit.text(), u"2");
    EXPECT_EQ(undo.kind, 0);
}

// Relies on fillNumbered leaving the last block active. After the delete, index 2 no longer exists
// and the active index falls back to 1.
TEST_F(BlockListOps, DeleteTheLastActiveBlockActivatesTheNewLast) {
    fillNumbered(3);
    deleteBlock(cx, 2);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.activeIndex, 1);
    EXPECT_EQ(edit.text(), u"1");
}

TEST_F(BlockListOps, DeleteAfterTheActiveBlock) {
    fillNumbered(3);
    list.activeIndex = 0;
    deleteBlock(cx, 1);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.activeIndex, 0);
    EXPECT_EQ(textAt(1), u"2");
}

// A refused delete changes nothing, not even the undo record. With two blocks, index 2 is one past
// the end.
TEST_F(BlockListOps, DeleteRefusedWithOneBlockOrABadIndex) {
    fillNumbered(1);
    undo.kind = 1;
    deleteBlock(cx, 0);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(undo.kind, 1);
    fillNumbered(2);
    deleteBlock(cx, 2);
    deleteBlock(cx, -1);
    EXPECT_EQ(list.count(), 2);
}

// The edit line is stored in block 2 before the question, so "30" replaces "3". Blocks 0 and 1
// then go, and the kept block becomes the active block 0.
TEST_F(BlockListOps, AllAboveAsksAndDeletesOnYes) {
    fill({u"1", u"2", u"3", u"4"});
    list.activeIndex = 2;
    edit.setText(u"30");
    ui.answers = {UiAnswer::Yes};
    deleteBlocksAbove(cx, 2);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(toUtf8(ui.boxes[0].text), "Do you want to delete all blocks above this one?");
    EXPECT_EQ(toUtf8(ui.boxes[0].caption), "Sumora");
    EXPECT_EQ(ui.boxes[0].icon, UiIcon::Exclamation);
    EXPECT_EQ(ui.boxes[0].buttons, UiButtons::YesNo);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(textAt(0), u"30") << "the edit line was stored first";
    EXPECT_EQ(textAt(1), u"4");
    EXPECT_EQ(list.activeIndex, 0);
    EXPECT_EQ(edit.text(), u"30");
    EXPECT_EQ(undo.kind, 0);
}

// Storing the line comes before the question, so the answer No does not undo it.
TEST_F(BlockListOps, AllAboveOnNoKeepsTheBlocksButStoresTheLine) {
    fill({u"1", u"2", u"3"});
    list.activeIndex = 1;
    edit.setText(u"20");
    ui.answers = {UiAnswer::No};
    deleteBlocksAbove(cx, 1);
    EXPECT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(textAt(1), u"20");
    EXPECT_EQ(list.activeIndex, 1);
}

// Nothing lies above block 0, so no question is asked and no answer is queued.
TEST_F(BlockListOps, AllAboveOnTheFirstBlockAsksNothing) {
    fill({u"1", u"2"});
    list.activeIndex = 0;
    edit.setText(u"1");
    deleteBlocksAbove(cx, 0);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(list.count(), 2);
}

// Blocks 2 and 3 go, while the active block keeps its index because nothing before it moved.
TEST_F(BlockListOps, AllBelowAsksAndDeletesOnYes) {
    fill({u"1", u"2", u"3", u"4"});
    list.activeIndex = 1;
    edit.setText(u"2");
    ui.answers = {UiAnswer::Yes};
    deleteBlocksBelow(cx, 1);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(toUtf8(ui.boxes[0].text), "Do you want to delete all blocks below this one?");
    EXPECT_EQ(toUtf8(ui.boxes[0].caption), "Sumora");
    EXPECT_EQ(ui.boxes[0].buttons, UiButtons::YesNo);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(textAt(1), u"2");
    EXPECT_EQ(list.activeIndex, 1);
}

TEST_F(BlockListOps, AllBelowOnNoKeepsEverything) {
    fill({u"1", u"2", u"3"});
    list.activeIndex = 0;
    edit.setText(u"1");
    ui.answers = {UiAnswer::No};
    deleteBlocksBelow(cx, 0);
    EXPECT_EQ(list.count(), 3);
}

// One block has nothing to delete on either side, so neither call may open a box.
TEST_F(BlockListOps, DeleteAboveAndBelowNeedTwoBlocks) {
    fill({u"1"});
    edit.setText(u"1");
    deleteBlocksAbove(cx, 0);
    deleteBlocksBelow(cx, 0);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(list.count(), 1);
}

TEST_F(BlockListOps, CopyAndPasteThroughTheHeldBlock) {
    fill({u"1+1", u"2+2", u"3+3"});
    std::unique_ptr<Block> held;
    pasteFromHeld(cx, 0, held.get());  // nothing held: nothing happens
    EXPECT_EQ(textAt(0), u"1+1");
    copyToHeld(list, 0, held);
    ASSERT_TRUE(held);
    EXPECT_EQ(*held->text, u"1+1");
    list.activeIndex = 2;
    pasteFromHeld(cx, 2, held.get());
    EXPECT_EQ(textAt(2), u"1+1");
    EXPECT_EQ(edit.text(), u"1+1");
    // The list must own a copy, not the held block itself, since the unique_ptr still owns that
    // one.
    EXPECT_NE(list.at(2), held.get());
    pasteFromHeld(cx, 1, held.get());
    EXPECT_EQ(textAt(1), u"1+1");
    EXPECT_EQ(edit.text(), u"1+1");
    // The held copy is independent of the list.
    list.blocks.clear();
    EXPECT_EQ(*held->text, u"1+1");
}

}  // namespace
