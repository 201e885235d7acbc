// Turns the handheld's keys into edits of the entry line, commits, moves
// between blocks, shift levels, help mode and the Library keys.
#pragma once
#include <cstdint>

#include "input/KeyCodes.h"
#include "input/KeyHost.h"

class KeyHandler {
public:
    explicit KeyHandler(KeyHost& host) : host_(host) {}

    int shiftLevel() const { return shiftLevel_; }
    bool helpMode() const { return helpMode_; }
    // For the commands: "Help (Vol Up)", and a Library chosen in full screen.
    void toggleHelpMode() { helpMode_ = !helpMode_; }
    void setShiftLevel(int level) { shiftLevel_ = level; }

    // A character message (a digit key, or a character typed on the PC).
    void character(char16_t ch, uint32_t now);
    // Key-up messages: the direction pad, star and pound.
    void keyUp(HandheldKey key, uint32_t now);
    // Hot keys: Back, volume up and down, Record (debounced).
    void hotKey(HandheldKey key, uint32_t now);

private:
    KeyHost& host_;
    int shiftLevel_ = 0;
    bool helpMode_ = false;
};
