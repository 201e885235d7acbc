// Turns the handheld's keys into edits of the entry line, commits, moves
// between blocks, shift levels, help mode, quick-select cycling and the
// Library keys; in RPN entry EXE, the operator keys (the PC's too) and the
// Library keys go to the RPN builder. Times are the caller's millisecond ticks (no clock inside,
// so a replay on a virtual clock debounces the same on every machine).
//
// Uses the host, which must outlive it; owns the hidden help line that keys
// are replayed into to learn what they type, and the RPN builder.
#pragma once
#include <cstdint>

#include "input/HotKeyDebounce.h"
#include "input/KeyCodes.h"
#include "input/KeyTable.h"
#include "input/KeyHost.h"
#include "input/RpnBuilder.h"
#include "workspace/PlainEditLine.h"

class KeyHandler {
public:
    explicit KeyHandler(KeyHost& host) : host_(host), rpn_(host) {}

    int shiftLevel() const { return shiftLevel_; }
    bool helpMode() const { return helpMode_; }
    // "Help (Vol Up)": help mode on or off.
    void toggleHelpMode();
    // The quick-select slot in use (0-3).
    int quickSlot() const { return quickSlot_; }
    // Shift level `level` from now on (the pound key, a Library chosen in
    // full screen): in full screen the legend shows for levels 1-4 where it
    // leaves the active block in sight, and hides for level 0.
    void setShiftLevel(int level);

    // A character message (a digit key, or a character typed on the PC).
    void character(char16_t ch, uint32_t now);
    // Key-up messages: the direction pad, star and pound.
    void keyUp(HandheldKey key, uint32_t now);
    // Hot keys: Back, volume up and down, Record (debounced).
    void hotKey(HandheldKey key, uint32_t now);
    // The hot keys' debounce, whose time a dialog taking Back itself shares.
    HotKeyDebounce& hotKeyDebounce() { return debounce_; }

    // Acts on one key code (shift level in the high half).
    void handleKey(uint32_t keyCode);
    // Help mode: what the key would type, looked up and shown in a box.
    void showKeyHelp(uint32_t keyCode);
    // What the key would type into an empty line, run as key help runs it:
    // nothing is committed and the entry line is not touched.
    std::u16string typedBy(uint32_t keyCode);

    // Commands of the window that post in reply to hot keys.
    static constexpr int GraphCommand = 40125;
    static constexpr int FullScreenCommand = 40175;
    static constexpr int UndoScalingCommand = 40100;

private:
    KeyHost& host_;
    RpnBuilder rpn_;
    int shiftLevel_ = 0;
    bool helpMode_ = false;
    int quickSlot_ = 0;
    HotKeyDebounce debounce_;
    PlainEditLine helpLine_;
    // While key help runs a key, it types into the help line and commits nothing.
    bool helping_ = false;

    EditLine& target() { return helping_ ? static_cast<EditLine&>(helpLine_) : host_.entryLine(); }
    bool rpnEntry() const { return !helping_ && host_.rpnActive(); }
    // A character key's message once its code is made: help or action, then
    // back to level 0.
    void characterKey(char16_t ch);
    void shiftLevelDone();
    void secondFunction(char16_t ch);
    // A level-0 character in RPN entry: true when the builder took it.
    bool rpnCharacter(char16_t ch);
    void rpnSecondFunction(const KeyRow& row);
    void libraryKey(uint32_t keyCode);
    void backKey();
    void moveActive(int step);
    void cycleQuickSelect(int step);
};
