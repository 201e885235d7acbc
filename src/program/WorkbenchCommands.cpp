// The menu commands and the commands no menu shows, on the active block.
// Each is one row of the table below; the list is drawn again after every
// command that does not stop.
#include <algorithm>

#include "input/RpnUndo.h"
#include "input/TokenCursor.h"
#include "language/Errors.h"
#include "program/CommandIds.h"
#include "program/Workbench.h"
#include "workspace/LoadOptions.h"

namespace {

enum class After { Repaint, Stop };
// A command's action; `arg` is its row's argument (a colour code).
using Action = After (*)(Workbench& w, int arg);
struct CommandRow {
    int id;
    Action run;
    int arg = 0;
};

BlockList& list(Workbench& w) { return w.program().blockList(); }

// A file command of the Workbench; it says whether the repaint follows.
template <bool (Workbench::*Command)()>
After file(Workbench& w, int) {
    return (w.*Command)() ? After::Repaint : After::Stop;
}

// A Program operation on its own, then the repaint.
template <void (Program::*Operation)()>
After run(Workbench& w, int) {
    (w.program().*Operation)();
    return After::Repaint;
}

// ---- Workspace menu ----

After rpnAos(Workbench& w, int) {
    if (w.program().toggleRpnMode()) w.shell().repaintLegend();
    return After::Repaint;
}

After resetWorkspace(Workbench& w, int) {
    w.setRpnActive(true);
    w.program().resetWorkspace();
    return After::Repaint;
}

After format(Workbench& w, int) {
    if (!w.shell().formatDialog()) return After::Stop;
    w.program().applyFormatSettings();
    list(w).firstVisible = list(w).activeIndex;
    return After::Repaint;
}

// Saves that fail say so (error 64), as every other failed save does.
void reportSave(Workbench& w, bool saved) {
    if (!saved) showError(w.program().ui(), w.program(), err::CantSave);
}

After saveDefault(Workbench& w, int) {
    w.program().commitEditLine(CommitStore);
    reportSave(w, w.program().saveDefault());
    return After::Repaint;
}

After loadDefault(Workbench& w, int) {
    const int32_t options = w.shell().loadOptionsDialog();
    if (options == loadopt::Cancelled) return After::Stop;
    w.program().loadDefault(options);
    w.program().setCurrentWorkspacePath(u"");
    return After::Repaint;
}

After setAsStartup(Workbench& w, int) {
    reportSave(w, w.program().saveStartup());
    return After::Repaint;
}

After quickSelects(Workbench& w, int) {
    return w.shell().librarySelectionDialog() ? After::Repaint : After::Stop;
}

After fullScreen(Workbench& w, int) {
    ScreenState& s = w.screen();
    s.fullScreen = !s.fullScreen;
    if (s.fullScreen) {
        s.listAreaHeight = screen::ListAreaFullScreen;
        s.legendVisible = false;
    } else {
        s.listAreaHeight = screen::ListAreaWithLegend;
        list(w).firstVisible = list(w).activeIndex;
        s.legendVisible = true;
        s.legendY = screen::LegendY;
    }
    // The scroll bar takes the list area's new height as the screen is drawn.
    w.shell().repaintScreen();
    return After::Repaint;
}

After help(Workbench& w, int) {
    w.keys().toggleHelpMode();
    w.shell().repaintScreen();
    return After::Repaint;
}

After about(Workbench& w, int) {
    w.shell().aboutBox();
    return After::Repaint;
}

After exitProgram(Workbench& w, int) {
    w.shell().closeWindow();
    return After::Repaint;
}

// ---- The graph ----

After graph(Workbench& w, int) {
    w.toggleGraph();
    return After::Repaint;
}

After graphAutoscale(Workbench& w, int) {
    w.shell().postCommand(cmd::Autoscale);
    return After::Stop;
}

// ---- Block popup ----

After showAnswer(Workbench& w, int) {
    w.showAnswer();
    return After::Stop;
}

After setColour(Workbench& w, int colour) {
    Block& b = *list(w).active();
    b.flags = (b.flags & ~blockflag::ColourMask) | uint32_t(colour);
    return After::Repaint;
}

After clearAllColours(Workbench& w, int) {
    for (auto& b : list(w).blocks) b->flags &= ~blockflag::ColourMask;
    return After::Repaint;
}

After degRad(Workbench& w, int) {
    list(w).active()->flags ^= blockflag::Degrees;
    return After::Repaint;
}

After runFromHere(Workbench& w, int) {
    w.program().runFrom(list(w).activeIndex);
    return After::Repaint;
}

After insertEquation(Workbench& w, int) {
    w.program().commitEditLine(CommitStore);
    w.program().insertBlock();
    return After::Repaint;
}

After deleteEquation(Workbench& w, int) {
    if (list(w).count() < 2) return After::Stop;
    w.program().deleteBlock();
    return After::Repaint;
}

After deleteAbove(Workbench& w, int) {
    if (list(w).count() < 2 || list(w).activeIndex == 0) return After::Stop;
    w.program().deleteBlocksAbove();
    return After::Repaint;
}

After deleteBelow(Workbench& w, int) {
    if (list(w).count() < 2) return After::Stop;
    w.program().deleteBlocksBelow();
    return After::Repaint;
}

After undo(Workbench& w, int) {
    ListContext cx = w.program().listContext();
    undoLastOperation(cx);
    return After::Repaint;
}

After clearEntry(Workbench& w, int) {
    w.entryLine().setText(u"");
    return After::Repaint;
}

// ---- Without a menu entry ----

After copyAnswer(Workbench& w, int) {
    const int i = list(w).activeIndex;
    w.program().copyAnswerToClipboard(i, (list(w).active()->flags & blockflag::Degrees) != 0);
    return After::Repaint;
}

After unloadFunctions(Workbench& w, int) {
    w.program().scripts().unloadAllFunctions();
    return After::Repaint;
}

// The clipboard's text goes in as one line, as typed text does: after the
// highlighted token, which it does not replace, and then its own last token
// highlighted. The entry line keeps its limit (and says so when the text did
// not fit).
After pasteClipboard(Workbench& w, int) {
    std::u16string text = w.program().ui().clipboardText();
    std::erase_if(text, [](char16_t c) { return c == u'\r' || c == u'\n'; });
    collapseSelectionToEnd(w.entryLine());
    w.entryLine().replaceSelection(text);
    selectTokenAtCaret(w.entryLine(), -1);
    return After::Repaint;
}

// Library n of the "Library" menu becomes the current one, and the last
// chosen (slot 3) unless a quick-select slot already has it. In full screen
// its keys come up at once.
void chooseLibrary(Workbench& w, int n) {
    LibrarySet& libraries = w.program().libraries();
    if (n < 0 || n >= libraries.count()) return;
    libraries.setCurrent(n);
    // Slots 0-2 are the selection dialog's; slot 3 holds the last chosen.
    constexpr int DialogSlots = 3;
    auto& slots = w.program().quickSelect();
    const auto dialogEnd = slots.begin() + DialogSlots;
    if (std::find(slots.begin(), dialogEnd, n) == dialogEnd) slots[DialogSlots] = int16_t(n);
    if (w.screen().fullScreen)
        w.keys().setShiftLevel(1);
    else
        w.shell().repaintLegend();
}

constexpr CommandRow Commands[] = {
    {cmd::Format, format},
    {cmd::Graph, graph},
    {cmd::RpnAos, rpnAos},
    {cmd::ResetWorkspace, resetWorkspace},
    {cmd::Load, file<&Workbench::loadFromBrowser>},
    {cmd::Save, file<&Workbench::saveFromBrowser>},
    {cmd::SaveDefault, saveDefault},
    {cmd::LoadDefault, loadDefault},
    {cmd::ClearVariables, run<&Program::clearVariables>},
    {cmd::ClearEquations, run<&Program::clearBlocks>},
    {cmd::ClearAll, run<&Program::clearAll>},
    {cmd::SetAsStartup, setAsStartup},
    {cmd::ExportText, file<&Workbench::exportFromBrowser>},
    {cmd::SetScriptDirectory, file<&Workbench::chooseScriptDirectory>},
    {cmd::QuickSelects, quickSelects},
    {cmd::FullScreen, fullScreen},
    {cmd::Help, help},
    {cmd::About, about},
    {cmd::Exit, exitProgram},

    {cmd::ShowAnswer, showAnswer},
    // Graph colour codes: 1 red, 2 green, 3 yellow, 4 blue, 5 purple.
    {cmd::Red, setColour, 1},
    {cmd::Green, setColour, 2},
    {cmd::Yellow, setColour, 3},
    {cmd::Blue, setColour, 4},
    {cmd::Purple, setColour, 5},
    {cmd::ClearColour, setColour, 0},
    {cmd::ClearAllColours, clearAllColours},
    {cmd::DegRad, degRad},
    {cmd::RunFromHere, runFromHere},
    {cmd::CopyEquation, run<&Program::copyToHeld>},
    {cmd::PasteEquation, run<&Program::pasteFromHeld>},
    {cmd::InsertEquation, insertEquation},
    {cmd::DeleteEquation, deleteEquation},
    {cmd::DeleteAbove, deleteAbove},
    {cmd::DeleteBelow, deleteBelow},
    {cmd::ClearEntry, clearEntry},
    {cmd::Undo, undo},

    {cmd::CompactMemory, run<&Program::compactMemory>},
    {cmd::CopyAnswer, copyAnswer},
    {cmd::SaveCurrent, file<&Workbench::saveToCurrent>},
    {cmd::UnloadFunctions, unloadFunctions},
    {cmd::PasteClipboard, pasteClipboard},
    {cmd::GraphAutoscale, graphAutoscale},
};

}  // namespace

void Workbench::handleCommand(int notification, int id) {
    if (notification != 0) return;
    if (GraphWindow::isGraphCommand(id)) {
        graph_.command(id);
        return;
    }
    if (id >= cmd::LibraryFirst && id <= cmd::LibraryLast) {
        chooseLibrary(*this, id - cmd::LibraryFirst);
        return;
    }
    const auto row = std::find_if(std::begin(Commands), std::end(Commands),
                                  [id](const CommandRow& r) { return r.id == id; });
    if (row == std::end(Commands)) return;
    const BlockList& blocks = program_.blockList();
    const int active = blocks.activeIndex, count = blocks.count();
    const After after = row->run(*this, row->arg);
    if (blocks.activeIndex != active || blocks.count() != count) {
        // Another active block: the record's operation is not its own, and
        // RPN entry is in force on the last block only.
        program_.undoRecord().clear();
        setRpnActive(blocks.activeIndex == blocks.count() - 1);
    }
    if (after == After::Repaint) shell_.repaintList();
    // What a command did to the blocks shows on the graph at once.
    if (screen_.graphVisible && id != cmd::Graph && id != cmd::GraphAutoscale) graph_.replot();
}
