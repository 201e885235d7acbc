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

struct GraphView;
struct Matrix;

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

    // ---- Variables/Scripts, New Variable and the value viewer ----
    // A shell without them (a benchmark's) answers Cancel.
    // The Variables/Scripts dialog: a global variable's index (2-99), 1000
    // for "NEW", 100 + slot for a function block, 5000 for a script (its
    // callable name in `script`), or -1000 for Cancel (VariablesPage.h).
    virtual int variablesDialog(std::u16string& /*script*/) { return -1000; }
    // The New Variable dialog: the index of the global variable named
    // (created when new), or -1 for Cancel or an empty name.
    virtual int newVariableDialog() { return -1; }
    // Shows one value, a matrix as a grid or a string wrapped, until OK or
    // Cancel. The value is only read.
    virtual void valueViewer(const Matrix& /*value*/) {}
    // ---- The graph window ----
    // "Graph Settings..." and "Grids..." edit the view and return 1 for
    // both of their choices; the keypad dialog returns 1 for OK and 0 for
    // Cancel. Without dialogs nothing changes.
    virtual int graphSettingsDialog(GraphView& /*view*/) { return 1; }
    virtual int gridSettingDialog(GraphView& /*view*/) { return 1; }
    virtual int graphKeypadDialog(bool& /*keypadOnBackground*/) { return 0; }
    // The graph popup "G", as the left soft key opens it; its choice comes
    // back as a command.
    virtual void openGraphPopup() {}
    // The name a picture is to be saved under; nullopt for Cancel.
    virtual std::optional<std::u16string> pictureNameDialog() { return std::nullopt; }
    // The graph as the screen shows it, as PNG bytes; empty when they could
    // not be made.
    virtual std::string graphPicturePng() { return {}; }
};
