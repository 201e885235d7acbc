#include "support/FixedWidthMetrics.h"

#include <gtest/gtest.h>

#include "shell/DialogTestHost.h"
#include "shell/kit/ButtonRow.h"
#include "shell/kit/CheckBox.h"
#include "shell/kit/Label.h"
#include "shell/kit/SpinList.h"
#include "shell/kit/TextField.h"
#include "shell/kit/TextParagraph.h"
#include "platform/Text.h"

namespace {

using K = DialogKey;

// A dialog of `boxes` check boxes "Box 0", "Box 1", ... under a label.
struct Boxes {
    ScreenDialog dialog{u"Boxes"};
    std::vector<CheckBox*> boxes;
    explicit Boxes(int count) {
        dialog.add(std::make_unique<Label>(u"Pick:"));
        for (int i = 0; i < count; ++i)
            boxes.push_back(&dialog.add(std::make_unique<CheckBox>(u"Box " + fromUtf8(std::to_string(i)), false)));
    }
    int focusedIndex() const {
        for (size_t i = 0; i < boxes.size(); ++i)
            if (dialog.focused() == boxes[i]) return int(i);
        return -1;
    }
};

TEST(DialogKit, FocusMovesOverControlsThatTakeItAndTabWraps) {
    Boxes b(4);
    b.boxes[1]->setEnabled(false);
    EXPECT_EQ(b.focusedIndex(), 0);
    b.dialog.key(K::Down);
    EXPECT_EQ(b.focusedIndex(), 2);
    press(b.dialog, {K::Down, K::Down});
    EXPECT_EQ(b.focusedIndex(), 3);  // Down stops at the last
    b.dialog.key(K::Tab);
    EXPECT_EQ(b.focusedIndex(), 0);  // Tab wraps
    b.dialog.key(K::BackTab);
    EXPECT_EQ(b.focusedIndex(), 3);
    b.dialog.key(K::Up);
    EXPECT_EQ(b.focusedIndex(), 2);
    // A focused control that becomes disabled hands the focus on.
    b.boxes[2]->setEnabled(false);
    b.dialog.key(K::Left);  // any input checks it
    EXPECT_EQ(b.focusedIndex(), 3);
}

TEST(DialogKit, ActionAndBackGoToTheSoftKeysUnlessTheControlUsesThem) {
    Boxes b(1);
    int pressed = -1;
    b.dialog.setSoftKey(0, u"Go", [&] { pressed = 0; });
    b.dialog.setSoftKey(1, u"Stop", [&] { pressed = 1; });
    b.dialog.key(K::Action);  // toggles the focused box
    EXPECT_TRUE(b.boxes[0]->checked());
    EXPECT_EQ(pressed, -1);
    b.dialog.key(K::Back);
    EXPECT_EQ(pressed, 1);
    b.boxes[0]->setEnabled(false);
    b.dialog.key(K::Up);
    b.dialog.key(K::Action);  // nothing focused now: the left soft key
    EXPECT_EQ(pressed, 0);
    EXPECT_FALSE(b.dialog.answer(UiAnswer::Yes));
}

TEST(DialogKit, ALongDialogScrollsToTheFocusAndClicksFollowTheScroll) {
    Boxes b(12);  // 13 rows of 18 pixels: more than the 159 under the title
    ensureQtApplication();
    const QImage top = renderDialog(b.dialog);
    for (int i = 0; i < 11; ++i) b.dialog.key(K::Down);
    EXPECT_EQ(b.focusedIndex(), 11);
    const QImage scrolled = renderDialog(b.dialog);
    saveShots(b.dialog, "kit-scrolled");
    // The last box is drawn, focused, at the bottom of the screen; the
    // title bar stays.
    EXPECT_EQ(rgbAt(scrolled, 100, 178), 0xCFE0F8u);
    EXPECT_EQ(rgbAt(scrolled, 100, 5), 0x1F4E9Cu);
    EXPECT_NE(top, scrolled);
    // The row under (20, 170) is now Box 11, not what was there at scroll 0.
    b.dialog.click(20, 170);
    EXPECT_TRUE(b.boxes[11]->checked());
    // Clicks on the title bar reach no control.
    b.dialog.key(K::Tab);
    renderDialog(b.dialog);
    b.dialog.click(20, 8);
    for (CheckBox* box : b.boxes) EXPECT_EQ(box->checked(), box == b.boxes[11]);
}

TEST(DialogKit, ParagraphsWrapAtBlanksAndCutWordsWiderThanTheLine) {
    FixedWidthMetrics metrics;  // 6 pixels a character
    struct Case {
        const char16_t* text;
        int width;
        std::vector<std::u16string> lines;
    } cases[] = {
        {u"one two three", 60, {u"one two", u"three"}},
        {u"one two three", 78, {u"one two three"}},
        {u"abcdefghijkl", 30, {u"abcde", u"fghij", u"kl"}},
        {u"first\n\nthird line", 60, {u"first", u"", u"third line"}},
        {u"a  b", 6, {u"a", u"b"}},
        {u"", 60, {u""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toUtf8(c.text) + " at " + std::to_string(c.width));
        std::vector<std::u16string> lines;
        for (std::u16string_view l : TextParagraph::wrap(metrics, c.text, c.width)) lines.emplace_back(l);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(DialogKit, SpinListsStepWithoutWrappingAndFromNoSelection) {
    SpinList list(u"L", 10);
    int changes = 0;
    list.onSelect = [&] { ++changes; };
    list.setEntries({u"a", u"b", u"c"}, -1);
    EXPECT_EQ(list.selected(), -1);
    list.key(K::Left);
    EXPECT_EQ(list.selected(), 0);  // from nothing to the first
    list.key(K::Left);
    EXPECT_EQ(changes, 1);  // at the first: no change
    list.key(K::Right);
    list.key(K::Right);
    list.key(K::Right);
    EXPECT_EQ(list.selected(), 2);
    EXPECT_EQ(changes, 3);
    list.setEnabled(false);
    list.key(K::Left);
    EXPECT_EQ(list.selected(), 2);
    list.setEntries({u"x"}, 5);
    EXPECT_EQ(list.selected(), 0);  // clamped into the list
}

TEST(DialogKit, ButtonRowsMoveAndPress) {
    int pressed = -1;
    ButtonRow row({u"A", u"B", u"C"}, [&](int i) { pressed = i; });
    EXPECT_TRUE(row.key(K::Right));
    EXPECT_TRUE(row.key(K::Right));
    EXPECT_TRUE(row.key(K::Right));
    EXPECT_EQ(row.current(), 2);
    EXPECT_TRUE(row.key(K::Action));
    EXPECT_EQ(pressed, 2);
    EXPECT_FALSE(row.key(K::Down));
    // Clicks between the buttons press none.
    const DialogRect area{4, 50, 168, 20};
    pressed = -1;
    EXPECT_FALSE(row.click(area, 4, 60));
    EXPECT_EQ(pressed, -1);
    EXPECT_TRUE(row.click(area, 88, 60));  // the middle one
    EXPECT_EQ(pressed, 1);
}

}  // namespace

namespace {

TEST(DialogKit, TextFieldsTakeTypedTextAndBackEditsThemBeforeItCancels) {
    ScreenDialog dialog(u"Name");
    auto& field = dialog.add(std::make_unique<TextField>(u"Name", 40, 8));
    int cancelled = 0;
    dialog.setSoftKey(0, u"OK", [] {});
    dialog.setSoftKey(1, u"Cancel", [&] { ++cancelled; });
    dialog.typeText(u"abc");
    press(dialog, {K::Left, K::Left});
    dialog.typeText(u"XY");
    EXPECT_EQ(field.text(), u"aXYbc");
    dialog.key(K::Back);
    EXPECT_EQ(field.text(), u"aXbc");
    dialog.typeText(u"123456");  // only 8 characters fit
    EXPECT_EQ(field.text(), u"aX1234bc");
    EXPECT_EQ(dialog.rows().at(1), u"Name [aX1234bc]");
    saveShots(dialog, "kit-text-field");
    press(dialog, {K::Back, K::Back, K::Back, K::Back, K::Back, K::Back});
    EXPECT_EQ(field.text(), u"bc");
    EXPECT_EQ(cancelled, 0);
    dialog.key(K::Back);  // nothing before the caret: the dialog's Cancel
    EXPECT_EQ(cancelled, 1);
    renderDialog(dialog);
    dialog.click(100, 28);
    EXPECT_EQ(field.caret(), 2u);
}

}  // namespace
