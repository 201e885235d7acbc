// The program as the window drives it: the Program's state plus what the
// screen adds to it (the entry line, the block list display, the key
// handler, full screen and the legend's place), and the menu commands. The
// window translates its events into these calls and paints what paint()
// draws; everything here is Qt-free, so tests drive it as the window does.
//
// Owns the entry line, the display and the key handler; uses the Program,
// the Shell (the window) and the text metrics of the window's fonts, which
// must outlive it.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>

#include "display/BlockListDisplay.h"
#include "display/EntryLine.h"
#include "display/Painter.h"
#include "display/ScreenState.h"
#include "display/ScrollBar.h"
#include "input/KeyHandler.h"
#include "input/KeyHost.h"
#include "program/GraphWindow.h"
#include "program/Program.h"
#include "program/Recovery.h"
#include "program/Shell.h"

class Workbench final : public KeyHost {
public:
    Workbench(Program& program, Shell& shell, const TextMetrics& metrics);
    ~Workbench() override;
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    Program& program() { return program_; }
    Shell& shell() { return shell_; }
    ScreenState& screen() { return screen_; }
    const ScreenState& screen() const { return screen_; }
    KeyHandler& keys() { return keys_; }
    EntryLine& entryLine() override { return entryLine_; }
    BlockListDisplay& display() { return display_; }
    GraphWindow& graph() { return graph_; }

    // ---- Keys (a handheld key, pressed at tick `now`) ----
    void press(HandheldKey key, uint32_t now);
    // A character typed on the PC keyboard, as it is.
    void type(char16_t ch, uint32_t now);

    // ---- Commands (menus, posted commands) ----
    // A non-zero notification code is ignored.
    void handleCommand(int notification, int id);

    // ---- The file commands (WorkbenchFiles.cpp) ----
    // "Load...", "Save...", the save key, "Export as Text..." and "Set
    // Script Directory...": each asks through the Shell's file browser,
    // starting in the script directory. Each returns whether the list is to
    // be drawn again (false when the browser was cancelled).
    bool loadFromBrowser();
    bool saveFromBrowser();
    bool saveToCurrent();
    bool exportFromBrowser();
    bool chooseScriptDirectory();

    // ---- Start-up, the clock and shutdown (WorkbenchStartup.cpp) ----
    // Once, after the window exists and before it takes input, at tick
    // `now`: the Libraries loaded unless they are (files skipped are named
    // on stderr), then Program::startUp with `file` (a host path from the
    // command line), the whole screen repainted and the recovery armed.
    void startUp(const std::optional<std::filesystem::path>& file, uint32_t now = 0);
    // A file handed over by a second start: opened as a command-line file
    // (".suw" only; anything else is ignored), then the screen repainted.
    // Returns whether it loaded.
    bool openFile(const std::filesystem::path& file);
    // The window's clock, every 500 ms (the replay's virtual clock): writes
    // the recovery file when the work has settled after a change, and
    // tells the graph how long a press on it is held.
    void tick(uint32_t now);
    // When the window closes: default.suw and prefs.prf written (a failure
    // shows error 64). The recovery file is deleted when default.suw was
    // written, else brought up to date so the next start finds the work.
    // Returns whether default.suw was written.
    bool shutDown();

    // ---- Drawing (WorkbenchDisplay.cpp) ----
    // The screen without the dialogs: block list, scroll bar, legend; or
    // the graph while it shows.
    void paint(Painter& painter);
    // The list's scroll bar: a request from the bar (the thumb's position
    // for ThumbPosition) moves firstVisible and repaints the list.
    void scroll(ScrollRequest request, int position);
    ScrollBarRect scrollBarRect() const;
    // The scroll bar follows the list's count and firstVisible.
    void updateScrollBar();

    // KeyHost (WorkbenchKeys.cpp)
    ListContext listContext() override { return program_.listContext(); }
    LibrarySet& libraries() override { return program_.libraries(); }
    std::span<int16_t> quickSelect() override { return program_.quickSelect(); }
    void commit(int form) override;
    std::optional<std::u16string> scriptDescription(std::u16string_view name) override;
    void legendChanged() override { shell_.repaintLegend(); }
    void postCommand(int id) override { shell_.postCommand(id); }
    void repaintList() override { shell_.repaintList(); }
    void repaintScreen() override { shell_.repaintScreen(); }
    bool fullScreen() const override { return screen_.fullScreen; }
    int activeTop() const override { return screen_.activeTop; }
    void placeLegend(bool visible, int y) override;
    bool graphVisible() const override { return screen_.graphVisible; }
    bool rpnActive() const override { return program_.rpnActive(); }
    // The legend is drawn again when RPN entry's being in force changes.
    void setRpnActive(bool on) override;

    // ---- Variables and values (WorkbenchVariables.cpp) ----
    // Level-1 "8": the Variables/Scripts dialog, and what it chose inserted
    // at the caret of `target` (a variable's name, a function block's name
    // with its parentheses, a script's name with "()", or, for "NEW", the
    // New Variable dialog's name); a chosen variable without a value gets 0.
    void variablesKey(EditLine& target) override;
    // "Show Answer...": the value viewer on the active block's answer.
    void showAnswer();
    // ---- The graph (WorkbenchGraph.cpp) ----
    // "Graph (Record)": the graph shown over the screen (replotted, the
    // legend hidden, the left soft key reading "Graph") or hidden again.
    void toggleGraph();
    // Back posts "Undo Scaling" to the graph.
    void graphCommand(int id) override { shell_.postCommand(id); }
    // After blocks were evaluated while the graph shows.
    void graphRecompute() override { graph_.replot(); }

private:
    // While the graph shows it takes the keys but the hot keys.
    bool graphKey(HandheldKey key);

    // Scrolls so the active block ends the list area with as many blocks
    // before it in view as fit (after a start or an opened file).
    void revealBlocksBeforeActive();

    // The entry line's limit and line-count handling.
    void wireEntryLine();
    void entryLineChanged();

    Program& program_;
    Shell& shell_;
    ScreenState screen_;
    EntryLine entryLine_;
    BlockListDisplay display_;
    KeyHandler keys_;
    GraphWindow graph_;
    Recovery recovery_;
};
