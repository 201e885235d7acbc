/*
 * Turns flat constant tables of rows into the nested menu trees the window shows. Each public
 * builder hands its table to menuOf, which walks it once with a shared cursor and recurses
 * wherever a heading opens a deeper level. The workspace menu then gets one more step, which puts
 * the loaded Libraries' names into its Library sub-menu. Every call builds a fresh tree that the
 * caller owns, and findCommand searches such a tree by command id.
 */
#include "program/MenuTable.h"

#include <span>

#include "program/CommandIds.h"

namespace {

// One row per entry, sub-menus' entries following their heading one level
// deeper.
constexpr int Separator = 0;
// Shares the id column with real commands, so no command may have the value 0 or -1: entryOf would
// take it for a separator or a heading.
constexpr int SubMenu = -1;
struct MenuRow {
    int depth;
    const char16_t* label;
    int id;  // a command, Separator or SubMenu
    bool enabled = true;
};
// Used both as the row's label and as the key by which workspaceMenu finds that sub-menu again, so
// the two cannot drift apart.
constexpr const char16_t* LibrarySubMenu = u"Library";

constexpr MenuRow WorkspaceRows[] = {
    {0, u"Format...", cmd::Format},
    {0, u"Graph (Record)", cmd::Graph},
    {0, u"RPN/AOS", cmd::RpnAos},
    {0, u"", Separator},
    {0, u"Reset Workspace", cmd::ResetWorkspace},
    {0, u"Workspace", SubMenu},
    {1, u"Load...", cmd::Load},
    {1, u"Save...", cmd::Save},
    {1, u"Save Default", cmd::SaveDefault},
    {1, u"Load Default", cmd::LoadDefault},
    {1, u"", Separator},
    {1, u"Clear Variables", cmd::ClearVariables},
    {1, u"Clear Eqns.", cmd::ClearEquations},
    {1, u"Clear All", cmd::ClearAll},
    {1, u"", Separator},
    {1, u"Set as Startup", cmd::SetAsStartup},
    {1, u"Export as Text...", cmd::ExportText},
    {1, u"Set Script Directory...", cmd::SetScriptDirectory},
    {0, LibrarySubMenu, SubMenu},
    {1, u"", Separator},
    {1, u"Quick Selects...", cmd::QuickSelects},
    {0, u"", Separator},
    {0, u"Full Screen (Vol Down)", cmd::FullScreen},
    {0, u"Help (Vol Up)", cmd::Help},
    {0, u"About...", cmd::About},
    {0, u"Exit", cmd::Exit},
};

// Depth alone closes a sub-menu: "Set to Graph" takes the eight rows of depth 1 after it, and
// "Deg/Rad" at depth 0 ends it.
constexpr MenuRow BlockPopupRows[] = {
    {0, u"Show Answer...", cmd::ShowAnswer},
    {0, u"Set to Graph", SubMenu},
    {1, u"Red", cmd::Red},
    {1, u"Blue", cmd::Blue},
    {1, u"Green", cmd::Green},
    {1, u"Yellow", cmd::Yellow},
    {1, u"Purple", cmd::Purple},
    {1, u"", Separator},
    {1, u"Clear ", cmd::ClearColour},
    {1, u"Clear All", cmd::ClearAllColours},
    {0, u"Deg/Rad", cmd::DegRad},
    {0, u"Run from here", cmd::RunFromHere},
    {0, u"", Separator},
    {0, u"Copy Eqn.", cmd::CopyEquation},
    {0, u"Paste Eqn.", cmd::PasteEquation},
    {0, u"Insert Eqn.", cmd::InsertEquation},
    {0, u"Delete", SubMenu},
    {1, u"Delete Eqn.", cmd::DeleteEquation},
    {1, u"All Above", cmd::DeleteAbove},
    {1, u"All Below", cmd::DeleteBelow},
    {0, u"", Separator},
    {0, u"Clear", cmd::ClearEntry},
    {0, u"Undo", cmd::Undo},
};

constexpr MenuRow GraphPopupRows[] = {
    {0, u"Undo Scaling", cmd::UndoScaling},
    {0, u"Autoscale", cmd::Autoscale},
    {0, u"Scale Y", cmd::ScaleY},
    {0, u"Zoom In", cmd::ZoomIn},
    {0, u"Zoom Out", cmd::ZoomOut},
    {0, u"Zoom Out 4x", cmd::ZoomOut4x},
    {0, u"", Separator},
    {0, u"Grids...", cmd::Grids},
    {0, u"Graph Settings...", cmd::GraphSettings},
    {0, u"", Separator},
    {0, u"Graph Key Help", cmd::GraphKeyHelp},
    {0, u"", Separator},
    {0, u"Export Picture...", cmd::ExportPicture},
};

MenuEntry entryOf(const MenuRow& row) {
    MenuEntry e;
    e.kind = row.id == Separator ? MenuEntryKind::Separator
             : row.id == SubMenu ? MenuEntryKind::SubMenu
                                 : MenuEntryKind::Command;
    e.label = row.label;
    // Separators and headings keep id 0, so the table's -1 marker never reaches the tree.
    if (e.kind == MenuEntryKind::Command) e.id = row.id;
    e.enabled = row.enabled;
    return e;
}

// Appends to `menu` the rows at `depth` from `next` on, with the deeper
// rows under each sub-menu, until a row of a lower depth.
void appendRows(MenuEntry& menu, std::span<const MenuRow> rows, size_t& next, int depth) {
    // A deeper row also stops the loop, so a row may go one level down only below a SubMenu
    // heading; otherwise it and all rows after it are dropped silently.
    while (next < rows.size() && rows[next].depth == depth) {
        menu.entries.push_back(entryOf(rows[next++]));
        // The recursion advances the same `next`, so this level resumes after the sub-menu's rows.
        // It grows only the child's entries, which keeps the back() reference valid.
        if (menu.entries.back().kind == MenuEntryKind::SubMenu)
            appendRows(menu.entries.back(), rows, next, depth + 1);
    }
}

MenuEntry menuOf(std::u16string_view label, std::span<const MenuRow> rows) {
    MenuEntry menu;
    menu.kind = MenuEntryKind::SubMenu;
    menu.label = label;
    size_t next = 0;
    appendRows(menu, rows, next, 0);
    return menu;
}

// Subtracting 0x20 maps 0xE9 to 0xC9. 0xFF is left alone because its capital lies outside Latin-1
// and the subtraction would give 0xDF, a different letter.
char16_t upperCase(char16_t ch) {
    // ASCII and Latin-1 letters (not the division sign, which sits among them).
    if ((ch >= u'a' && ch <= u'z') || (ch >= 0xE0 && ch <= 0xFE && ch != 0xF7)) return char16_t(ch - 0x20);
    return ch;
}

}  // namespace

std::u16string libraryMenuLabel(std::u16string_view name) {
    std::u16string label(name);
    if (!label.empty()) label[0] = upperCase(label[0]);
    return label;
}

MenuEntry workspaceMenu(const std::vector<std::u16string>& libraryNames) {
    MenuEntry menu = menuOf(WorkspaceSoftKeyLabel, WorkspaceRows);
    for (MenuEntry& sub : menu.entries) {
        if (sub.kind != MenuEntryKind::SubMenu || sub.label != LibrarySubMenu) continue;
        // Both ends are included, hence the + 1; the cap keeps ids from running past LibraryLast
        // into other commands.
        const size_t commands = size_t(cmd::LibraryLast - cmd::LibraryFirst + 1);
        for (size_t i = 0; i < libraryNames.size() && i < commands; ++i) {
            MenuEntry item;
            item.label = libraryMenuLabel(libraryNames[i]);
            item.id = cmd::LibraryFirst + int(i);
            // Inserting at the front keeps the separator and "Quick Selects..." last: names A, B
            // give B, A, separator, Quick Selects, while A still has id LibraryFirst and B
            // LibraryFirst + 1.
            sub.entries.insert(sub.entries.begin(), std::move(item));
        }
    }
    return menu;
}

MenuEntry blockPopup() { return menuOf(EqnsSoftKeyLabel, BlockPopupRows); }
MenuEntry graphPopup() { return menuOf(u"G", GraphPopupRows); }

// Searches depth first and returns the first match, greyed or not. The pointer refers into `menu`,
// so it must not outlive that tree or a change to its entries.
const MenuEntry* findCommand(const MenuEntry& menu, int id) {
    for (const MenuEntry& e : menu.entries) {
        if (e.kind == MenuEntryKind::Command && e.id == id) return &e;
        if (e.kind == MenuEntryKind::SubMenu)
            if (const MenuEntry* found = findCommand(e, id)) return found;
    }
    return nullptr;
}
