// What the workbench needs of the window beyond the Ui: repaints, the key
// legend's place, the dialogs and the window's own commands. The window
// implements it; tests use a recording fake. Every call returns at once
// except the dialogs, which are modal.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "workspace/FileBrowserModel.h"

class Shell {
public:
    virtual ~Shell() = default;
    // The list area (0, 0, 176, listAreaHeight) should be drawn again.
    virtual void repaintList() = 0;
    // The whole screen should be drawn again.
    virtual void repaintScreen() = 0;
    // The key legend should be drawn again (shift level, help mode, Library).
    virtual void repaintLegend() = 0;
    // Runs `id` later, after the current key or command (a posted command).
    virtual void postCommand(int id) = 0;

    // Modal dialogs. Each returns whether the user chose OK.
    virtual bool formatDialog() = 0;            // edits the current format slot
    virtual bool librarySelectionDialog() = 0;  // edits quick-select slots 0-2
    // The load options word, or -1 for Cancel.
    virtual int32_t loadOptionsDialog() = 0;
    virtual void aboutBox() = 0;
    virtual void openHelp() = 0;
    // "Exit": the window closes (and saves) after the current command.
    virtual void closeWindow() = 0;

    // ---- The file browser ----
    // The "Files" browser in `mode`, starting at the device folder
    // `startFolder`: the path it chose (FileBrowserModel::chosenPath), or
    // nullopt when it was cancelled.
    virtual std::optional<std::u16string> fileBrowser(BrowserMode mode, std::u16string_view startFolder) = 0;
};
