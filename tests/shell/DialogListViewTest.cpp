/*
 * Checks the list control at three levels: alone, with keys passed straight to its own key();
 * inside a ScreenDialog, where drawing, clicks and focus come in; and through runMenu, driven by a
 * ScriptedHost. The return value of key() links the levels: on false the dialog uses the key
 * itself, to move the focus or press OK. Pixel and click positions are worked out from the frame,
 * header and row heights, so a layout change means recomputing them.
 */
#include "shell/kit/ListView.h"

#include <gtest/gtest.h>

#include "platform/Text.h"
#include "shell/DialogTestHost.h"
#include "shell/kit/MenuDialog.h"
#include "shell/kit/TextField.h"

namespace {

using K = DialogKey;

// Each row has one cell and no icon, and its text counts from 0, so "row 5" is the row with index
// 5.
std::vector<ListRow> numbered(int count) {
    std::vector<ListRow> rows;
    for (int i = 0; i < count; ++i) rows.push_back({{u"row " + fromUtf8(std::to_string(i))}});
    return rows;
}

TEST(DialogListView, KeysMoveTheSelectionAndTheViewFollowsIt) {
    // Five rows in view of twelve.
    struct Case {
        const char* name;
        int start;
        std::vector<K> keys;
        int selected;
        // Index of the top row in view. Starting at 11 shows rows 7 to 11; five Ups lead to 6, and
        // just the last of them leaves the view, so the top row becomes 6.
        int first;
        int changes;
    } cases[] = {
        {"from none Down selects the first", -1, {K::Down}, 0, 0, 1},
        {"Down past the view scrolls by one", 0, {K::Down, K::Down, K::Down, K::Down, K::Down}, 5, 1, 5},
        {"Up at the first row is left to the dialog", 0, {K::Up}, 0, 0, 0},
        {"Down at the last row is left to the dialog", 11, {K::Down}, 11, 7, 0},
        {"Up above the view scrolls back", 11, {K::Up, K::Up, K::Up, K::Up, K::Up}, 6, 6, 5},
        {"Left and Right are unused when the columns fit", 3, {K::Left, K::Right}, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListView list(5);
        list.setRows(numbered(12), c.start);
        int changes = 0;
        // Set after setRows, so that the count covers the keys alone.
        list.onSelect = [&] { ++changes; };
        for (K k : c.keys) list.key(k);
        EXPECT_EQ(list.selected(), c.selected);
        EXPECT_EQ(list.firstVisible(), c.first);
        EXPECT_EQ(changes, c.changes);
    }
    ListView list(5);
    list.setRows(numbered(3), 2);
    EXPECT_FALSE(list.key(K::Down));
    EXPECT_FALSE(list.key(K::Action));  // no onActivate: the dialog's OK
    list.setRows(numbered(2), 7);       // outside the rows: none
    EXPECT_EQ(list.selected(), -1);
}

TEST(DialogListView, RowsNameTheSelectionTheIconsAndTheCells) {
    ScreenDialog dialog(u"Vars");
    auto& list = dialog.add(std::make_unique<ListView>(4));
    PixelImage dot(12, 12, 0xFF000000);
    list.setIcons({{&dot, u"dot"}});
    // 40 + 40 + 90 = 170 pixels, more than the list has inside its box; the sideways scroll at the
    // end depends on that.
    list.setColumns({{u" ", 40}, {u"Size", 40}, {u"Value/View", 90}}, true);
    // The trailing 0 is an index into the icons set above; a row without it names no icon. The
    // last argument selects row 1, hence its ">".
    list.setRows({{{u"NEW"}}, {{u"x", u"1x1", u"0"}, 0}, {{u"A", u"3x4", u"1 ..."}}}, 1);
    EXPECT_EQ(dialog.rows(), (std::vector<std::u16string>{u"Vars", u"  | Size | Value/View", u"  NEW",
                                                           u"> [dot] x | 1x1 | 0", u"  A | 3x4 | 1 ..."}));
    const QImage image = renderDialog(dialog);
    saveShots(dialog, "kit-list-view");
    // The list is 2 + 15 + 4 * 14 pixels high under the title; the selected
    // row (the second, under the header) is filled dark while focused, the
    // others white, the header grey.
    const int top = 21;
    // Sampled 7 pixels, half a row, below a row's top edge: 21 + 1 + 15 + 14 + 7 = 58 is in the
    // second row, 44 in the first.
    EXPECT_EQ(rgbAt(image, 150, top + 1 + 15 + 14 + 7), 0x1F4E9Cu);
    EXPECT_EQ(rgbAt(image, 150, top + 1 + 15 + 7), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(image, 150, top + 5), 0xE4E4E4u);
    // Columns wider than the box scroll sideways; then Right is used.
    EXPECT_TRUE(list.key(K::Right));
    EXPECT_NE(renderDialog(dialog), image);
}

TEST(DialogListView, ClicksSelectThenActivateAndTheFocusLeavesAtTheEnds) {
    ScreenDialog dialog(u"Pick");
    auto& list = dialog.add(std::make_unique<ListView>(3));
    auto& field = dialog.add(std::make_unique<TextField>());
    int activated = 0;
    list.onActivate = [&] { return ++activated, true; };
    list.setRows(numbered(6));
    renderDialog(dialog);  // the layout clicks are matched against
    // Rows start at y 22 (title 18, gap 3, frame 1), 14 pixels each.
    dialog.click(60, 22 + 14 + 5);
    EXPECT_EQ(list.selected(), 1);
    EXPECT_EQ(activated, 0);
    // The same spot again: y 41 is 19 pixels into the rows, and 19 / 14 gives row 1. It is already
    // selected, so this click activates it.
    dialog.click(60, 22 + 14 + 5);
    EXPECT_EQ(activated, 1);
    dialog.key(K::Action);
    EXPECT_EQ(activated, 2);
    // Four Downs from row 1 reach row 5, the last; with three rows in view the top one is then 3.
    press(dialog, {K::Down, K::Down, K::Down, K::Down});
    EXPECT_EQ(list.selected(), 5);
    EXPECT_EQ(list.firstVisible(), 3);
    dialog.key(K::Down);  // the last row: the focus moves on
    EXPECT_EQ(dialog.focused(), &field);
    dialog.key(K::Up);
    EXPECT_EQ(dialog.focused(), &list);
}

TEST(DialogListView, MenusGiveTheChosenItemsIdOrZero) {
    const std::vector<MenuItem> items{{u"First", 11}, {u"Second", 22}, {u"Third", 33}};
    struct Case {
        const char* name;
        std::function<void(ScreenDialog&)> input;
        // Three Downs on three items end on Third, because the first is selected from the start
        // and the last Down has nowhere to go. As 0 stands for no choice, an item with id 0 could
        // not be told from Back.
        int result;
    } cases[] = {
        {"Action on the first", [](ScreenDialog& d) { d.key(K::Action); }, 11},
        {"Down and OK", [](ScreenDialog& d) { press(d, {K::Down, K::Down, K::Down}), d.softKey(0); }, 33},
        {"Back", [](ScreenDialog& d) { d.key(K::Back); }, 0},
        {"ended early", [](ScreenDialog&) {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedHost host;
        host.script = c.input;
        EXPECT_EQ(runMenu(host, u"Options", items), c.result);
        EXPECT_EQ(host.lastTitle, u"Options");
    }
}

}  // namespace
