/*
 * Paints the block list through DisplayFixture onto a recording painter and compares the recorded
 * texts, icons, lines and block heights with expected pixel values. A test empties the list, sets
 * the answer rows, appends blocks, picks the active index and usually the area height, and then
 * paints or asks for the answer lines directly. Blocks are appended, so the first one added is
 * index 0. The heights are multiples of 16, the height of one text line.
 */
#include <gtest/gtest.h>

#include <functional>

#include "display/BlockIcons.h"
#include "display/DisplayFixture.h"
#include "platform/Text.h"

namespace {

// A text that must be drawn with exactly this x and y. Other texts may be drawn as well without
// failing the case.
struct Drawn {
    const char16_t* text;
    int x, y;
};

struct IconAt {
    const PixelImage* image;
    int x, y;
};

// One block and what painting it must give. The height covers the block's own text and its answer
// lines, and cutShort is the CutShort flag expected after painting.
struct BlockCase {
    const char* what;
    int answerRows;
    std::function<void(DisplayFixture&)> fill;  // adds the block under test (first in the list)
    bool active;
    int height;
    std::vector<Drawn> texts;  // among what is drawn
    std::vector<IconAt> icons;
    bool cutShort;
};

// Pointers are enough because drewImageAt() compares image addresses, so blockIcon() has to return
// the same object for the same icon each time.
const PixelImage* errorMark() { return &blockIcon(BlockIcon::ErrorMark); }
const PixelImage* radians() { return &blockIcon(BlockIcon::Radians); }

using BlockListDisplayTest = DisplayFixture;

TEST_F(BlockListDisplayTest, EdgeCasesOfOneBlock) {
    // At 6 pixels a character this is 180 pixels, too wide for the 156 available.
    const std::u16string thirtyChars(30, u'7');
    // In the first case the 2x3 answer holds 1 to 6 row by row, but is shown column by column: 1
    // and 4, then "c2:" and 2. That uses up the three answer rows, so 5 is left out, ".." marks
    // the cut and CutShort is set. One text line and three answer lines make 4 x 16 = 64 pixels.
    const BlockCase cases[] = {
        {"2x3 with three rows: labels, c2: and ..", 3, [](auto& f) { f.addBlock(u"m", 0, 2, 3); }, false, 64,
         {{u"2x3", 2, 16}, {u" 1.0000", 30, 16}, {u" 4.0000", 30, 32}, {u"c2:", 6, 48}, {u" 2.0000", 30, 48},
          {u"..", 0, 48}},
         {{radians(), 156, 2}}, true},
        {"1x1 with one row takes two lines", 1, [](auto& f) { f.addBlock(u"1", 0); }, false, 32,
         {{u"1", 3, 1}, {u" 1.0000", 30, 16}}, {}, false},
        {"divide by zero", 3, [](auto& f) { f.addBlock(u"1/0", 10); }, false, 32,
         {{u"Divide by zero", 10, 16}}, {{errorMark(), 146, 16}}, false},
        {"comment: one line, mark at 134", 3, [](auto& f) { f.addBlock(u"'note", CommentState); }, false, 16, {},
         {{errorMark(), 134, 2}, {radians(), 156, 2}}, false},
        {"script: one line", 0, [](auto& f) { f.addBlock(u"m", 0, 2, 2); }, false, 16, {{u"m", 3, 1}}, {}, false},
        {"script error: mark at 134", 0, [](auto& f) { f.addBlock(u"1/0", 10); }, false, 16, {},
         {{errorMark(), 134, 2}}, false},
        {"text wider than 156 ends in ... at 141", 1, [&](auto& f) { f.addBlock(thirtyChars, 0); }, false, 32,
         {{u"...", 141, 1}}, {}, false},
        {"active, three-line entry, three rows: one answer line", 3,
         [](auto& f) {
             f.addBlock(u"m", 0, 2, 3);
             // Seventy characters at 26 a line wrap to three lines. With the single answer line
             // that makes 64 pixels, although three answer rows are set.
             f.bench.entryLine().setText(std::u16string(70, u'1'));
         },
         true, 64, {{u" 1.0000", 30, 48}, {u"..", 0, 48}}, {}, true},
        {"graph colour swatch", 1,
         [](auto& f) { f.addBlock(u"x", 0).flags |= 4; }, false, 32, {}, {{graphColourIcon(4), 156, 16}}, false},
        {"degrees icon", 1, [](auto& f) { f.addBlock(u"x", 0).flags |= blockflag::Degrees; }, false, 32, {},
         {{&blockIcon(BlockIcon::Degrees), 156, 2}}, false},
        {"string answer over two lines", 3,
         [](auto& f) { f.addStringBlock(u"s", u"abcdefghijklmnopqrstuvwxyz0123"); }, false, 48,
         {{u"abcdefghijklmnopqrstuvwxyz", 10, 16}, {u"0123", 10, 32}}, {}, false},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so the blocks of the previous case must go first or index 0
        // would be the wrong block.
        clearList();
        setAnswerRows(c.answerRows);
        c.fill(*this);
        if (!c.active) addBlock(u"");  // the active block, below the one looked at
        // The entry line's text takes the place of the active block's own text, so an inactive
        // case needs another block to be active for its text to be drawn.
        list().activeIndex = c.active ? 0 : 1;
        screenState().listAreaHeight = screen::ListAreaFullScreen;
        paint();
        Block& b = *list().blocks[0];
        EXPECT_EQ(bench.display().blockHeight(b, c.active), c.height);
        for (const Drawn& d : c.texts) {
            SCOPED_TRACE(toUtf8(d.text));
            bool found = false;
            // The same text can be drawn more than once, so one match among the copies is enough.
            for (const DrawCall& call : painter.textsOf(d.text)) found |= call.x == d.x && call.y == d.y;
            EXPECT_TRUE(found);
        }
        for (const IconAt& icon : c.icons) EXPECT_TRUE(painter.drewImageAt(*icon.image, icon.x, icon.y));
        // Read after paint() and blockHeight(), because the flag describes how the block was laid
        // out and not how it was added.
        EXPECT_EQ((b.flags & blockflag::CutShort) != 0, c.cutShort);
        // The separators close the block.
        const int bottom = c.height;
        // The block looked at starts at y 0, so a 64-pixel block needs a line at y 63, its last
        // row of pixels.
        bool separated = false;
        for (const DrawCall& call : painter.calls)
            separated |= call.kind == DrawCall::Line && call.y == bottom - 1 && call.rgb == 0x323232;
        EXPECT_TRUE(separated);
    }
}

// Nothing is painted here; the lines come straight from the block. Label and number are joined
// with a blank, and the number brings its own blank in the sign place, which gives the two blanks
// in "2x3  1.0000".
TEST_F(BlockListDisplayTest, AnswerLinesAreWhatIsDrawn) {
    clearList();
    setAnswerRows(3);
    addBlock(u"m", 0, 2, 3);
    addBlock(u"1/0", 10);
    addBlock(u"");
    list().activeIndex = 2;
    const BlockListDisplay& d = bench.display();
    EXPECT_EQ(d.answerLines(*list().blocks[0]),
              (std::vector<std::u16string>{u"2x3  1.0000", u" 4.0000", u"c2:  2.0000 .."}));
    EXPECT_EQ(d.answerLines(*list().blocks[1]), std::vector<std::u16string>{u"Divide by zero"});
    // An empty block shows no answer.
    EXPECT_TRUE(d.answerLines(*list().blocks[2]).empty());
}

TEST_F(BlockListDisplayTest, GraphVisibleCutsEveryBlockToTwoLines) {
    clearList();
    setAnswerRows(3);
    addStringBlock(u"s", u"abcdefghijklmnopqrstuvwxyz0123");
    addBlock(u"m", 0, 3, 1);
    addBlock(u"");
    list().activeIndex = 2;
    screenState().graphVisible = true;
    screenState().listAreaHeight = screen::ListAreaFullScreen;
    paint();
    // One text line and one answer line, 2 x 16 pixels, in spite of the three answer rows set
    // above.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(bench.display().blockHeight(*list().blocks[size_t(i)], i == 2), 32);
    // 24 characters fit in 146 pixels; "..." sits 10 pixels from the right.
    ASSERT_EQ(painter.textsOf(u"abcdefghijklmnopqrstuvwx").size(), 1u);
    ASSERT_EQ(painter.textsOf(u"...").size(), 1u);
    EXPECT_EQ(painter.textsOf(u"...")[0].x, 10 + 146);
    EXPECT_EQ(painter.textsOf(u" 2.0000").size(), 0u);
    // The 3x1 answer shows its first row and then "..". textsOf() matches whole strings, so the
    // "..." of the string block is not counted here.
    EXPECT_EQ(painter.textsOf(u"..").size(), 1u);
}

TEST_F(BlockListDisplayTest, PaintStopsAtTheAreaAndPlacesTheEntryLine) {
    clearList();
    setAnswerRows(1);
    for (int i = 0; i < 5; ++i) addBlock(u"1", 0);
    screenState().listAreaHeight = screen::ListAreaWithLegend;
    list().firstVisible = 1;
    list().activeIndex = 2;
    paint();
    // Blocks 1 and 2 fit (32 pixels each); the active one is second.
    EXPECT_EQ(screenState().activeTop, 32);
    EXPECT_TRUE(bench.entryLine().visible());
    // One answer for each block that fits; a third would mean that painting ran past the area.
    EXPECT_EQ(painter.textsOf(u" 1.0000").size(), 2u);
    // The entry line's text replaces the active block's.
    EXPECT_EQ(painter.textsOf(u"1").size(), 1u);

    // Block 4 lies below the two that fit, so its top is reported as -1 and the entry line is
    // hidden.
    list().activeIndex = 4;
    paint();
    EXPECT_EQ(screenState().activeTop, -1);
    EXPECT_FALSE(bench.entryLine().visible());
}

// The first block needs 64 pixels and the area has 60. It is left out whole, not clipped, so no
// text at all is recorded.
TEST_F(BlockListDisplayTest, ABlockTallerThanTheAreaIsNotDrawn) {
    clearList();
    setAnswerRows(3);
    addBlock(u"m", 0, 3, 3);  // 64 pixels
    addBlock(u"");
    list().activeIndex = 1;
    screenState().listAreaHeight = 60;
    paint();
    EXPECT_EQ(painter.count(DrawCall::Text), 0);
    // Must stop the test when nothing was recorded, since front() on an empty vector is undefined.
    ASSERT_FALSE(painter.calls.empty());
    // The list's background fills the area (the scroll bar follows).
    const DrawCall& fill = painter.calls.front();
    EXPECT_EQ(fill.kind, DrawCall::Fill);
    EXPECT_EQ(fill.y, 0);
    EXPECT_EQ(fill.h, 60);
    EXPECT_EQ(fill.rgb, 0xC0C0C0u);
}

TEST_F(BlockListDisplayTest, UnknownMessagesAreNamedSo) {
    clearList();
    setAnswerRows(1);
    addBlock(u"a", 99);
    // High byte 3 and low byte 120 make 888. This state gives the library wording, while 99, with
    // a zero high byte, gives the plain one.
    addBlock(u"b", uint16_t((3 << 8) | 120));
    addBlock(u"");
    list().activeIndex = 2;
    EXPECT_EQ(bench.display().answerLines(*list().blocks[0]), std::vector<std::u16string>{u"Unknown error"});
    EXPECT_EQ(bench.display().answerLines(*list().blocks[1]), std::vector<std::u16string>{u"Unknown library error"});
}

}  // namespace
