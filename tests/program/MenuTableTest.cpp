// The menus as the window builds them: every label and id once, as an
// outline, and the Library items of the "Library" sub-menu.
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "program/CommandIds.h"
#include "program/MenuTable.h"

namespace {

// One line per entry, "label id" ("label id greyed" when it cannot be
// chosen), "---" for a separator, "label >" for a sub-menu with its entries
// indented under it.
void outline(const MenuEntry& menu, std::string& out, int depth = 0) {
    // The label of `menu` itself is not written here. A sub-menu's label is written by the level
    // above, just before it recurses.
    for (const MenuEntry& e : menu.entries) {
        out += std::string(size_t(2 * depth), ' ');
        switch (e.kind) {
        case MenuEntryKind::Separator: out += "---\n"; break;
        case MenuEntryKind::Command:
            // The id is written as a number, so the expected outlines also pin the values of the
            // command constants.
            out += toUtf8(e.label) + " " + std::to_string(e.id) + (e.enabled ? "" : " greyed") + "\n";
            break;
        case MenuEntryKind::SubMenu:
            out += toUtf8(e.label) + " >\n";
            // The same `out` is passed down, so nested entries land directly below their label,
            // two spaces further in.
            outline(e, out, depth + 1);
            break;
        }
    }
}

std::string outline(const MenuEntry& menu) {
    std::string out;
    // The second argument selects the recursive overload; a call with the menu alone comes back to
    // this one.
    outline(menu, out);
    return out;
}

TEST(MenuTable, TheMenusHoldTheirEntriesInOrder) {
    // With no Libraries the sub-menu still holds its separator and Quick Selects.
    EXPECT_EQ(outline(workspaceMenu({})),
              "Format... 40102\n"
              "Graph (Record) 40125\n"
              "RPN/AOS 40094\n"
              "---\n"
              "Reset Workspace 40092\n"
              "Workspace >\n"
              "  Load... 40059\n"
              "  Save... 40060\n"
              "  Save Default 40077\n"
              "  Load Default 40076\n"
              "  ---\n"
              "  Clear Variables 40065\n"
              "  Clear Eqns. 40066\n"
              "  Clear All 40064\n"
              "  ---\n"
              "  Set as Startup 40081\n"
              "  Export as Text... 40083\n"
              "  Set Script Directory... 40085\n"
              "Library >\n"
              "  ---\n"
              "  Quick Selects... 40173\n"
              "---\n"
              "Full Screen (Vol Down) 40175\n"
              "Help (Vol Up) 40174\n"
              "About... 40061\n"
              "Exit 40027\n");
    // The two spaces in "Clear  40010" are deliberate: the label itself ends in a space and the
    // outline adds another.
    EXPECT_EQ(outline(blockPopup()),
              "Show Answer... 40057\n"
              "Set to Graph >\n"
              "  Red 40007\n"
              "  Blue 40009\n"
              "  Green 40008\n"
              "  Yellow 40121\n"
              "  Purple 40131\n"
              "  ---\n"
              "  Clear  40010\n"
              "  Clear All 40023\n"
              "Deg/Rad 40135\n"
              "Run from here 40084\n"
              "---\n"
              "Copy Eqn. 40024\n"
              "Paste Eqn. 40025\n"
              "Insert Eqn. 40026\n"
              "Delete >\n"
              "  Delete Eqn. 40006\n"
              "  All Above 40091\n"
              "  All Below 40079\n"
              "---\n"
              "Clear 1066\n"
              "Undo 40129\n");
    EXPECT_EQ(outline(graphPopup()),
              "Undo Scaling 40100\n"
              "Autoscale 40052\n"
              "Scale Y 40097\n"
              "Zoom In 40018\n"
              "Zoom Out 40019\n"
              "Zoom Out 4x 40055\n"
              "---\n"
              "Grids... 40093\n"
              "Graph Settings... 40020\n"
              "---\n"
              "Graph Key Help 40169\n"
              "---\n"
              "Export Picture... 40180\n");
    // The outline leaves out the label of the menu it is given, so the top labels are checked
    // separately.
    EXPECT_EQ(workspaceMenu({}).label, u"Workspace");
    EXPECT_EQ(blockPopup().label, u"Eqns");
}

TEST(MenuTable, TheLibrariesComeLastFirstAboveQuickSelects) {
    // Ids follow the order of the names, alpha 7000 and beta 7001, while the menu lists them
    // backwards. An id therefore still leads to the right name: 7000 + index.
    const MenuEntry menu = workspaceMenu({u"alpha", u"beta"});
    std::string library;
    // The sub-menu is outlined on its own at depth 0, so its lines carry no indent.
    for (const MenuEntry& e : menu.entries)
        if (e.label == u"Library") outline(e, library);
    EXPECT_EQ(library,
              "Beta 7001\n"
              "Alpha 7000\n"
              "---\n"
              "Quick Selects... 40173\n");
    // The search has to go down into sub-menus to find this entry. It is an assertion because the
    // next line dereferences the result.
    ASSERT_NE(findCommand(menu, cmd::LibraryFirst), nullptr);
    EXPECT_EQ(findCommand(menu, cmd::LibraryFirst)->label, u"Alpha");
    EXPECT_EQ(findCommand(menu, cmd::Exit)->label, u"Exit");
    // Zoom In belongs to the graph popup, so searching this menu gives null.
    EXPECT_EQ(findCommand(menu, cmd::ZoomIn), nullptr);
}

TEST(MenuTable, ALibraryLabelUpperCasesOnlyTheFirstLetter) {
    // The accented letter shows that the change reaches beyond ASCII. The division sign U+00F7
    // sits among the small Latin-1 letters but is not one: taking 0x20 off it, as for U+00E9,
    // would give the multiplication sign. An empty name has no first letter and stays empty.
    const struct { const char16_t* name; const char16_t* label; } cases[] = {
        {u"scientific", u"Scientific"}, {u"Bits", u"Bits"}, {u"\u00e9tude", u"\u00c9tude"},
        {u"2d", u"2d"}, {u"", u""}, {u"\u00f7x", u"\u00f7x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toUtf8(c.name));
        EXPECT_EQ(libraryMenuLabel(c.name), c.label);
    }
}

}  // namespace
