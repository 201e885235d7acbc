/*
 * Checks the Workbench as a whole: scroll requests, the message for a full entry line, keeping the
 * active block in view while the entry line grows, and the painted scroll bar. Input goes in
 * through bench, and the effects are read from the block list, the screen state, the fake shell
 * and UI, and the recorded drawing calls. activeTop is updated by painting, so tests paint before
 * they read it.
 */
#include <gtest/gtest.h>

#include "display/DisplayFixture.h"

namespace {

using WorkbenchDisplayTest = DisplayFixture;

// Each request starts at block 3 of ten. A page moves by one block, like a line, and thumb
// positions are held to 0 to 9, so 50 gives 9 and -3 gives 0.
TEST_F(WorkbenchDisplayTest, ScrollRequestsMoveTheFirstVisibleBlock) {
    const struct {
        ScrollRequest request;
        int thumb;
        int first;
    } cases[] = {
        {ScrollRequest::LineUp, 0, 2},       {ScrollRequest::LineDown, 0, 4},
        {ScrollRequest::PageUp, 0, 2},       {ScrollRequest::PageDown, 0, 4},
        {ScrollRequest::ThumbPosition, 7, 7}, {ScrollRequest::ThumbPosition, 50, 9},
        {ScrollRequest::ThumbPosition, -3, 0}, {ScrollRequest::Other, 5, 3},
    };
    clearList();
    for (int i = 0; i < 10; ++i) addBlock(u"1");
    for (const auto& c : cases) {
        // Joins request and thumb into one number, so a failure tells the ThumbPosition cases
        // apart.
        SCOPED_TRACE(int(c.request) * 100 + c.thumb);
        list().firstVisible = 3;
        shell.calls.clear();
        bench.scroll(c.request, c.thumb);
        EXPECT_EQ(list().firstVisible, c.first);
        // A request that leaves the first visible block at 3 must not ask for a repaint.
        EXPECT_EQ(shell.count("repaintList"), c.first == 3 ? 0 : 1);
    }
    list().firstVisible = 9;
    bench.scroll(ScrollRequest::LineDown, 0);
    EXPECT_EQ(list().firstVisible, 9);
}

TEST_F(WorkbenchDisplayTest, TheHundredthCharacterShowsEqnTooLong) {
    bench.entryLine().setText(std::u16string(99, u'1'));
    bench.entryLine().replaceSelection(u"2");
    // Stops the test when no box was shown, as boxes[0] is read next.
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, u"Eqn too long. ");
    EXPECT_EQ(ui.boxes[0].caption, u"Error");
}

// The active block is the last of three one-row blocks, the second and third
// in view (64 pixels).
TEST_F(WorkbenchDisplayTest, AThirdEntryLineKeepsTheActiveBlockInView) {
    clearList();
    setAnswerRows(1);
    for (int i = 0; i < 3; ++i) addBlock(u"1");
    list().activeIndex = 2;
    list().firstVisible = 1;
    bench.entryLine().setText(u"1");
    paint();
    ASSERT_EQ(screenState().activeTop, 32);

    // Two entry lines and one answer line make 48 pixels. With the 32 of block 1 above, that is
    // 80, more than the 64 in view, so the list scrolls to block 2.
    bench.entryLine().setText(std::u16string(30, u'1'));  // two lines
    EXPECT_EQ(screenState().entryLineCount, 2);
    EXPECT_EQ(list().firstVisible, 2);
    paint();
    EXPECT_EQ(screenState().activeTop, 0);

    bench.entryLine().setText(std::u16string(60, u'1'));  // three lines, 64 pixels: fits
    EXPECT_EQ(list().firstVisible, 2);
    paint();
    EXPECT_EQ(screenState().activeTop, 0);
    EXPECT_EQ(bench.display().blockHeight(*list().blocks[2], true), 64);

    // Forgets the earlier repaints, so that the count below covers the last setText() alone.
    // Ninety characters wrap to four lines, but the screen's line count stays at 3.
    shell.calls.clear();
    bench.entryLine().setText(std::u16string(90, u'1'));  // a fourth changes nothing more
    EXPECT_EQ(list().firstVisible, 2);
    EXPECT_EQ(screenState().entryLineCount, 3);
    EXPECT_EQ(shell.count("repaintList"), 0);
}

TEST_F(WorkbenchDisplayTest, PaintDrawsTheScrollBarAndFillsBelowTheList) {
    clearList();
    for (int i = 0; i < 4; ++i) addBlock(u"1");
    list().activeIndex = 3;
    paintScreen();
    bool below = false, bar = false;
    for (const DrawCall& c : painter.calls) {
        // Two of the four 32-pixel blocks fill the list area down to y 64; the fill covers the
        // rest down to 180.
        below |= c.kind == DrawCall::Fill && c.y == 64 && c.h == 180 - 64;
        bar |= c.kind == DrawCall::Fill && c.x == 170 && c.y == 0 && c.w == 6 && c.h == 63;
    }
    EXPECT_TRUE(below);
    EXPECT_TRUE(bar);
    const ScrollBarState s = bench.display().scrollBar();
    EXPECT_EQ(s.maximum, 3);
    EXPECT_EQ(s.page, 1);
    EXPECT_EQ(s.position, 0);
}

// The two states differ in their last value, 0 and 9. With 0 the thumb is just below the upper
// arrow, so y 8 hits it and y 40 is a page down; with 9 it is far down and y 10 is a page up.
TEST(ScrollBar, PressesLandOnArrowsTrackAndThumb) {
    const ScrollBarState s{0, 9, 1, 0};
    const ScrollBarRect r{170, 0, 6, 63};
    EXPECT_EQ(scrollBarHit(s, r, 2), ScrollRequest::LineUp);
    EXPECT_EQ(scrollBarHit(s, r, 60), ScrollRequest::LineDown);
    EXPECT_EQ(scrollBarHit(s, r, 8), ScrollRequest::ThumbPosition);
    EXPECT_EQ(scrollBarHit(s, r, 40), ScrollRequest::PageDown);
    EXPECT_EQ(thumbPositionAt(s, r, 0), 0);
    EXPECT_EQ(thumbPositionAt(s, r, 62), 9);
    const ScrollBarState last{0, 9, 1, 9};
    EXPECT_EQ(scrollBarHit(last, r, 10), ScrollRequest::PageUp);
}

}  // namespace
