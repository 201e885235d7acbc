/*
 * Turns key presses into edits, commits, block moves and help boxes. A character key is joined
 * with the shift level into one key code, which goes to handleKey to act or to showKeyHelp to
 * explain, and the level then returns to 0. handleKey gives EXE to a commit, levels 2 and up to
 * the current Library, level 1 to the key table's second function and level 0 to plain typing,
 * with the RPN builder asked first while RPN entry is on. Help runs the same path with helping_
 * set, which puts a hidden line in place of the entry line and holds back commits.
 */
#include "input/KeyHandler.h"

#include <string>

#include "input/EditControlAdapter.h"
#include "input/KeyHelp.h"
#include "input/LibraryKeyResult.h"
#include "input/RpnKeys.h"
#include "input/TokenCursor.h"
#include "workspace/Block.h"

namespace {

constexpr int QuickSlots = 4;            // Left and Right cycle slots 0-3
constexpr uint32_t RecordHoldOff = 1000; // on top of the usual 200 ms
constexpr int LegendLowY = 64;
constexpr int LegendHighY = 0;
constexpr int ActiveTopLimit = 112;      // an active block above it keeps the legend low


constexpr TokenCode ExeHelpCode = 0x13FD;
constexpr size_t MaxScriptNameForHelp = 19;

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

void KeyHandler::toggleHelpMode() {
    helpMode_ = !helpMode_;
    host_.legendChanged();
}

void KeyHandler::character(char16_t ch, uint32_t) { characterKey(ch); }

void KeyHandler::characterKey(char16_t ch) {
    const uint32_t code = keycode::make(shiftLevel_, ch);
    if (helpMode_)
        showKeyHelp(code);
    else
        handleKey(code);
    // A shift level lasts for one character key, in help mode too. It is reset before
    // shiftLevelDone so that a redrawn legend finds level 0.
    shiftLevel_ = 0;
    shiftLevelDone();
}

void KeyHandler::shiftLevelDone() {
    if (host_.fullScreen())
        host_.placeLegend(false, LegendLowY);
    else
        host_.legendChanged();
}

// In full screen an active block whose top is at 111 puts the legend at y 64, while one at 112
// sends it up to y 0.
void KeyHandler::setShiftLevel(int level) {
    shiftLevel_ = level;
    if (host_.fullScreen()) {
        // An active block not drawn (-1) leaves the legend in its usual place.
        host_.placeLegend(shiftLevel_ != 0, host_.activeTop() < ActiveTopLimit ? LegendLowY : LegendHighY);
    }
    host_.legendChanged();
}

void KeyHandler::keyUp(HandheldKey key, uint32_t) {
    switch (key) {
    case HandheldKey::Left:
        // With a shift level pending, the arrows choose a Library instead of moving the caret. The
        // level stays on, so they can be pressed again.
        if (shiftLevel_ != 0)
            cycleQuickSelect(+1);
        else
            selectTokenAtCaret(host_.entryLine(), -1);
        break;
    case HandheldKey::Right:
        if (shiftLevel_ != 0)
            cycleQuickSelect(-1);
        else
            selectTokenAtCaret(host_.entryLine(), +1);
        break;
    case HandheldKey::Up: moveActive(-1); break;
    case HandheldKey::Down: moveActive(+1); break;
    case HandheldKey::Star: characterKey(keyRow(HandheldKey::Star).sends); break;
    // Steps through the levels and wraps: with 4 as the highest, 3 goes to 4 and 4 goes back to 0.
    case HandheldKey::Pound: setShiftLevel((shiftLevel_ + 1) % (keycode::MaxShiftLevel + 1)); break;
    default: break;
    }
}

void KeyHandler::hotKey(HandheldKey key, uint32_t now) {
    if (!debounce_.accept(now)) return;
    switch (key) {
    case HandheldKey::Back: backKey(); break;
    case HandheldKey::VolumeUp: toggleHelpMode(); break;
    case HandheldKey::VolumeDown: host_.postCommand(FullScreenCommand); break;
    case HandheldKey::Record:
        host_.postCommand(GraphCommand);
        debounce_.holdOff(RecordHoldOff);
        break;
    default: break;
    }
}

// Back takes one step at a time: the graph's scaling while the graph shows, else a pending shift
// level, else text in the entry line.
void KeyHandler::backKey() {
    if (host_.graphVisible()) {
        host_.graphCommand(UndoScalingCommand);
        return;
    }
    if (shiftLevel_ != 0) {
        shiftLevel_ = 0;
        if (host_.fullScreen()) {
            host_.placeLegend(false, LegendLowY);
            host_.repaintScreen();
        }
        host_.legendChanged();
        return;
    }
    EditLine& line = host_.entryLine();
    int start = 0, end = 0;
    line.selection(start, end);
    // Without a selection, it is widened to the character before the caret. At position 0 it stays
    // empty, so the replacement removes nothing.
    if (start == end && start > 0) line.setSelection(start - 1, end);
    line.replaceSelection(u"");
    selectTokenAtCaret(line, -1);
}

void KeyHandler::handleKey(uint32_t keyCode) {
    const char16_t ch = keycode::character(keyCode);
    const int level = keycode::level(keyCode);
    host_.listContext().scriptAborted = false;
    if (ch == keycode::Exe) {
        if (helping_) return;
        // EXE ends a literal's rest from RPN entry, so it pushes as RPN's EXE.
        ListContext cx = host_.listContext();
        host_.setRpnActive(cx.list.activeIndex == cx.list.count() - 1);
        // Asked again after the request above, because the host ignores that request while the RPN
        // mode is off.
        if (host_.rpnActive()) {
            rpn_.exe();
            return;
        }
        host_.commit(0);
        if (host_.graphVisible()) host_.graphRecompute();
        return;
    }
    if (level >= 2) {
        libraryKey(keyCode);
        return;
    }
    EditLine& line = target();
    // The previous key may have left a token selected, which replaceSelection would overwrite.
    // Collapsing first makes the new text follow that token.
    collapseSelectionToEnd(line);
    if (level != 0)
        secondFunction(ch);
    else if (!rpnCharacter(ch))
        line.replaceSelection(std::u16string_view(&ch, 1));
    selectTokenAtCaret(line, -1);
}

// Tries the character as an operator, then as the start of a literal; false leaves the typing to
// the caller. A literal turns RPN entry off so that the characters after it go in as text.
bool KeyHandler::rpnCharacter(char16_t ch) {
    if (!rpnEntry()) return false;
    ListContext cx = host_.listContext();
    int start = 0, end = 0;
    cx.editLine.selection(start, end);
    if (typedAsOperator(cx.interp, ch, cx.editLine.text(), end, cx.list.activeIndex)) {
        rpn_.applyOperator(std::u16string_view(&ch, 1));
        return true;
    }
    if (opensLiteral(ch)) {
        cx.editLine.replaceSelection(std::u16string_view(&ch, 1));
        host_.setRpnActive(false);
        return true;
    }
    return false;
}

// Needs a key for which rpnKey is not null; secondFunction tests that before it calls.
void KeyHandler::rpnSecondFunction(const KeyRow& row) {
    switch (rpnKey(row.key)->action) {
    case RpnAction::Operator: rpn_.applyOperator(row.secondText); break;
    case RpnAction::ChangeSign: rpn_.changeSign(); break;
    case RpnAction::Swap: rpn_.swap(); break;
    }
}

void KeyHandler::secondFunction(char16_t ch) {
    const KeyRow* row = keyRowSending(ch);
    if (!row) return;
    if (rpnEntry() && rpnKey(row->key)) {
        rpnSecondFunction(*row);
        return;
    }
    EditLine& line = target();
    switch (row->second) {
    case SecondFunction::Type: line.replaceSelection(row->secondText); break;
    case SecondFunction::Pair: {
        line.replaceSelection(row->secondText);
        int start = 0, end = 0;
        line.selection(start, end);
        line.setSelection(end - 1, end - 1);
        break;
    }
    // handleKey has collapsed the selection, so end is the caret. After "2" or "2." the key adds
    // "E"; after a letter or on an empty line it adds "1E", so that the exponent has a number to
    // belong to.
    case SecondFunction::Exponent: {
        int start = 0, end = 0;
        line.selection(start, end);
        const std::u16string text = line.text();
        const bool afterNumber = end > 0 && (isDigit(text[size_t(end - 1)]) || text[size_t(end - 1)] == u'.');
        line.replaceSelection(afterNumber ? u"E" : u"1E");
        break;
    }
    case SecondFunction::Variables:
        if (rpnEntry())
            rpn_.variablesKey();
        else
            host_.variablesKey(line);
        break;
    case SecondFunction::None: break;
    }
}

// The Library edits the line through the adapter and answers in the low 4 bits. An answer of 3
// commits, 4 first sets the active block's colour bits to 1, and 5 or more does the same but
// commits with CommitStore. A help replay stops before any of these, as it wants only the typed
// text.
void KeyHandler::libraryKey(uint32_t keyCode) {
    if (rpnEntry()) {
        rpn_.libraryKey(keyCode);
        selectTokenAtCaret(host_.entryLine(), -1);
        return;
    }
    EditLine& line = target();
    collapseSelectionToEnd(line);
    EditControlAdapter edit(line);
    const uint32_t k = host_.libraries().keyboard(keyCode, edit.control()) & 0xF;
    selectTokenAtCaret(line, -1);
    if (k == librarykey::Repaint) {
        host_.repaintScreen();
        return;
    }
    if (k < librarykey::Commit || helping_) return;
    ListContext cx = host_.listContext();
    if (k >= librarykey::Graph)
        if (Block* active = cx.list.active()) active->flags = (active->flags & ~blockflag::ColourMask) | 1;
    host_.commit(k >= librarykey::CommitInPlace ? CommitStore : CommitExecute);
    if (host_.graphVisible()) host_.graphRecompute();
}

// With helping_ set, target() gives the hidden line, rpnEntry() is false and handleKey skips its
// commits. The flag has to be off again before the next real key. The text stays in helpLine_,
// where showKeyHelp reads it.
std::u16string KeyHandler::typedBy(uint32_t keyCode) {
    helpLine_.setText(u"");
    helping_ = true;
    handleKey(keyCode);
    helping_ = false;
    return helpLine_.text();
}

void KeyHandler::showKeyHelp(uint32_t keyCode) {
    if (host_.graphVisible()) return;
    // A key that typed nothing (its dialog was cancelled) has nothing to explain.
    if (typedBy(keyCode).empty() && keycode::character(keyCode) != keycode::Exe) return;

    std::u16string name;
    std::optional<std::u16string> text;
    Interpreter& in = host_.listContext().interp;
    if (keycode::character(keyCode) == keycode::Exe) {
        // EXE types nothing to look up; its own help text says what it does.
        name = keyFace(HandheldKey::Action, 0);
        text = helpText(in, ExeHelpCode);
    } else {
        name = helpKeyName(helpLine_.text());
        const TokenCode code = helpCode(in, name);
        // A script's own description comes first, then the code's help text; with neither, the box
        // shows just the name.
        if (code == tc::WorkspaceCall && name.size() <= MaxScriptNameForHelp) text = host_.scriptDescription(name);
        if (!text) text = helpText(in, code);
    }
    host_.listContext().ui.messageBox(text ? *text : name, name + u" Help", UiIcon::Information, UiButtons::Ok);
}

// A step past either end leaves the active block as it is, but the RPN state, the scroll bar, the
// repaint and the caret's move to the end of the line still follow.
void KeyHandler::moveActive(int step) {
    ListContext cx = host_.listContext();
    BlockList& list = cx.list;
    const int target = list.activeIndex + step;
    if (target >= 0 && target < list.count()) {
        list.activeIndex = int16_t(target);
        // What the record would undo belongs to the block left behind.
        cx.undo.clear();
        showActiveBlock(cx);
        if (target < list.firstVisible) list.firstVisible = int16_t(target);
        if (step > 0) {
            // Scroll so the active block, drawn as active, ends inside the list area.
            int height = cx.metrics.blockHeight(*list.at(target), true);
            // Adds heights upwards until the area overflows. With an area of 100, the active block
            // 5 taking 40 and the others 30 each, blocks 4 and 3 bring it to 100 and block 2 to
            // 130, so firstVisible becomes 3.
            for (int i = target - 1; i >= list.firstVisible; --i) {
                height += cx.metrics.blockHeight(*list.at(i), false);
                if (height > cx.metrics.listAreaHeight()) {
                    list.firstVisible = int16_t(i + 1);
                    break;
                }
            }
        }
    }
    host_.setRpnActive(list.activeIndex == list.count() - 1);
    cx.metrics.updateScrollBar();
    host_.repaintList();
    const int end = int(cx.editLine.text().size());
    cx.editLine.setSelection(end, end);
}

// Tries the other slots in turn and the current one last. Adding QuickSlots keeps the remainder
// from going negative: slot 0 with step -1 gives 3. Slots that are empty or beyond the span are
// passed over, and if none is filled nothing changes.
void KeyHandler::cycleQuickSelect(int step) {
    std::span<int16_t> slots = host_.quickSelect();
    int slot = quickSlot_;
    for (int tried = 0; tried < QuickSlots; ++tried) {
        slot = (slot + step + QuickSlots) % QuickSlots;
        if (size_t(slot) < slots.size() && slots[size_t(slot)] >= 0) {
            quickSlot_ = slot;
            host_.libraries().setCurrent(slots[size_t(slot)]);
            host_.legendChanged();
            return;
        }
    }
}
