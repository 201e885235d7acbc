// The menus of the main window as data: the "Workspace" soft key's menu
// with its sub-menus and the Library items, the block popup "Eqns" and the
// graph popup "G". The window builds its menus from these trees and sends
// each choice's id to Workbench::handleCommand.
#pragma once
#include <string>
#include <string_view>
#include <vector>

enum class MenuEntryKind { Command, Separator, SubMenu };

struct MenuEntry {
    MenuEntryKind kind = MenuEntryKind::Command;
    std::u16string label;            // empty for a separator
    int id = 0;                      // the command (cmd::Id) of a Command entry, else 0
    std::vector<MenuEntry> entries;  // of a SubMenu, in order
    bool enabled = true;             // false: shown greyed, cannot be chosen
};

// The labels of the two soft keys under the screen; the left one reads
// "Graph" while the graph is shown.
inline constexpr std::u16string_view EqnsSoftKeyLabel = u"Eqns";
inline constexpr std::u16string_view GraphSoftKeyLabel = u"Graph";
inline constexpr std::u16string_view WorkspaceSoftKeyLabel = u"Workspace";

// The "Workspace" menu for the loaded Libraries `libraryNames` (in their
// order): the "Library" sub-menu lists them last first, each as
// libraryMenuLabel with command cmd::LibraryFirst + its index, above a
// separator and "Quick Selects...". Names past the last Library command are
// left out.
MenuEntry workspaceMenu(const std::vector<std::u16string>& libraryNames);
// The block popup "Eqns" and the graph popup "G" of the left soft key.
MenuEntry blockPopup();
MenuEntry graphPopup();

// A Library's menu label: its name with the first letter in upper case
// (the stored name is not changed).
std::u16string libraryMenuLabel(std::u16string_view name);

// The entry of command `id` anywhere in `menu`, or null.
const MenuEntry* findCommand(const MenuEntry& menu, int id);
