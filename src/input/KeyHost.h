// What the key handler reaches beyond itself: the entry line and the block
// list's operations, the Libraries, the window's repaints and places. The
// workbench implements it; tests use a fake over a Program.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "libraries/LibrarySet.h"
#include "workspace/BlockList.h"
#include "workspace/EditLine.h"

class KeyHost {
public:
    virtual ~KeyHost() = default;
    virtual EditLine& entryLine() = 0;
    // The list operations' parts: the list, interpreter, entry line, list
    // metrics (block heights, list area, scroll bar), Ui and abort flag.
    virtual ListContext listContext() = 0;
    virtual LibrarySet& libraries() = 0;
    // Library indices of the quick-select slots; negative is empty.
    virtual std::span<int16_t> quickSelect() = 0;
    // commitEditLine of the block list (form 0 EXE, 2 in place).
    virtual void commit(int form) = 0;
    // The description of the workspace file `name` of the script directory.
    virtual std::optional<std::u16string> scriptDescription(std::u16string_view name) = 0;

    // ---- The window ----
    // The key legend should be drawn again (shift level, help mode, Library).
    virtual void legendChanged() = 0;
    // Runs a menu command after the current key.
    virtual void postCommand(int id) = 0;
    virtual void repaintList() = 0;
    virtual void repaintScreen() = 0;
    virtual bool fullScreen() const = 0;
    // The active block's top in the last paint (-1 not drawn).
    virtual int activeTop() const = 0;
    // Full screen: the legend shown or hidden, its top at y.
    virtual void placeLegend(bool visible, int y) = 0;
    // RPN entry in force (RpnFlags.h); a host without it types every key.
    virtual bool rpnActive() const { return false; }
    // RPN entry in force or not (nothing while the mode is off); the
    // legend's overlay follows.
    virtual void setRpnActive(bool /*active*/) {}

    // Level-1 "8": the Variables/Scripts dialog inserting its choice into
    // `target`; a host without dialogs does nothing.
    virtual void variablesKey(EditLine& /*target*/) {}

    // ---- The graph window: a host without one never shows it ----
    virtual bool graphVisible() const { return false; }
    // A command for the graph window (Back posts "Undo Scaling").
    virtual void graphCommand(int /*id*/) {}
    // The graph recomputes and repaints after a commit while it is shown.
    virtual void graphRecompute() {}
};
