#include <gtest/gtest.h>

#include "display/EntryLine.h"
#include "display/RecordingPainter.h"

namespace {

struct EntryLineTest : ::testing::Test {
    RecordingPainter painter;  // 6 pixels a character: 26 to a line
    // Declared after painter, because members are built in order and this one takes
    // painter.metrics.
    EntryLine line{painter.metrics};
};

TEST_F(EntryLineTest, KeepsNinetyNineCharactersAndSaysWhenFull) {
    int limits = 0, changes = 0;
    line.onLimit = [&] { ++limits; };
    line.onChange = [&] { ++changes; };
    line.setText(std::u16string(98, u'1'));
    line.replaceSelection(u"2");
    EXPECT_EQ(limits, 0);
    line.replaceSelection(u"3");
    EXPECT_EQ(limits, 1);
    EXPECT_EQ(line.text(), std::u16string(98, u'1') + u"2");
    // A paste keeps what fits.
    line.setSelection(0, 10);
    // Replacing 10 of the 99 characters leaves 89, so 10 of the 20 pasted ones go in and the limit
    // is reported again.
    line.replaceSelection(std::u16string(20, u'4'));
    EXPECT_EQ(line.text().size(), 99u);
    EXPECT_EQ(line.text().substr(0, 10), std::u16string(10, u'4'));
    EXPECT_EQ(limits, 2);
    // Four matches one setText() and three replaceSelection() calls, the refused character's
    // included.
    EXPECT_EQ(changes, 4);
}

// In the last case the first line ends after the blank, at 4, and the next one runs its full 26
// characters to 30.
TEST_F(EntryLineTest, WrapsAtTheWidthOrAfterABlank) {
    const struct {
        std::u16string text;
        std::vector<int> starts;
    } cases[] = {
        {u"", {0}},
        {std::u16string(26, u'1'), {0}},
        {std::u16string(27, u'1'), {0, 26}},
        {std::u16string(99, u'1'), {0, 26, 52, 78}},
        {u"abc def" + std::u16string(25, u'1'), {0, 4, 30}},
    };
    for (const auto& c : cases) {
        line.setText(c.text);
        EXPECT_EQ(line.lineStarts(), c.starts) << c.text.size();
        EXPECT_EQ(line.lineCount(), int(c.starts.size()));
    }
}

TEST_F(EntryLineTest, ScrollsToKeepTheCaretInView) {
    line.place(3, 1, 156, 48);  // three lines
    line.setText(std::u16string(99, u'1'));
    EXPECT_EQ(line.firstShownLine(), 1);
    line.setSelection(0, 0);
    EXPECT_EQ(line.firstShownLine(), 0);
    line.setSelection(80, 80);
    EXPECT_EQ(line.firstShownLine(), 1);
    line.place(3, 1, 156, 14);  // one line
    EXPECT_EQ(line.firstShownLine(), 3);
}

TEST_F(EntryLineTest, DrawsSelectionAndCaretAndMapsClicks) {
    line.place(3, 17, 156, 32);
    line.setText(std::u16string(30, u'1'));
    // The second line starts at character 26, so the selection begins one character, 6 pixels,
    // into it.
    line.setSelection(27, 29);
    line.paint(painter);
    const auto selected = painter.textsOf(u"11");
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_TRUE(selected[0].opaque);
    EXPECT_EQ(selected[0].x, 3 + 6);
    EXPECT_EQ(selected[0].y, 17 + 16);
    EXPECT_EQ(painter.count(DrawCall::Line), 0);  // no caret with a selection

    painter.calls.clear();
    line.setSelection(4, 4);
    line.paint(painter);
    bool caret = false;
    // A recorded line keeps its second x in w, so equal x and w mean a vertical line, here after
    // four characters.
    for (const DrawCall& c : painter.calls) caret |= c.kind == DrawCall::Line && c.x == 3 + 24 && c.w == 3 + 24;
    EXPECT_TRUE(caret);

    // A click goes to the nearer gap between characters: 13 / 6 is about 2.2 and gives 2, 16 / 6
    // is about 2.7 and gives 3.
    EXPECT_EQ(line.positionAt(3 + 13, 20), 2);
    EXPECT_EQ(line.positionAt(3 + 16, 20), 3);
    EXPECT_EQ(line.positionAt(0, 20), 0);
    EXPECT_EQ(line.positionAt(3 + 6 * 30, 20), 25);  // the end of a wrapped line is the next's start
    EXPECT_EQ(line.positionAt(3 + 6, 17 + 16), 27);
    EXPECT_EQ(line.positionAt(170, 40), 30);
}

}  // namespace
