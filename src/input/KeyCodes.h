// The handheld's keys and the key codes the key handler acts on.
//
// A key code holds the shift level in its high half and the character in its
// low half; a character of 13 (Enter) is EXE at every level.
#pragma once
#include <cstdint>

// Every key of the handheld's keypad. Digits and the star key send
// characters; the others arrive as key-up or hot-key messages.
enum class HandheldKey : uint8_t {
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Star,     // sends "." (F8)
    Pound,    // advances the shift level (F9)
    Up, Down, Left, Right,
    Action,   // the direction pad's centre: Enter, EXE
    Back,     // hot key (Esc, 27)
    VolumeUp, // hot key (F6): help mode
    VolumeDown, // hot key (F7): full screen
    Record,   // hot key (F10): the graph
};
constexpr int HandheldKeyCount = int(HandheldKey::Record) + 1;

namespace keycode {
constexpr char16_t Exe = 13;
constexpr char16_t Backspace = 8;
constexpr int MaxShiftLevel = 4;
constexpr uint32_t make(int shiftLevel, char16_t ch) { return (uint32_t(shiftLevel) << 16) | ch; }
constexpr int level(uint32_t code) { return int(code >> 16); }
constexpr char16_t character(uint32_t code) { return char16_t(code & 0xFFFF); }
}  // namespace keycode
