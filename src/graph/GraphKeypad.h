// What the keys do while the graph shows, in words: the ten digit keys of
// the graph keypad (1 2 3 / 4 5 6 / 7 8 9 / 0) with their one or two short
// lines or their pan arrow, as the keypad picture draws them, and the faces
// the clickable keypad shows for every key then.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "input/KeyFaces.h"

namespace graphkeypad {
enum class Arrow { None, Up, Down, Left, Right };

// One digit key: its digit, its place in the phone grid, and its label or
// the arrow of the way it moves the view.
struct Key {
    char16_t digit;
    int column, row;
    std::u16string_view line1, line2;
    Arrow arrow;
};

const std::array<Key, 10>& keys();

// The clickable keypad's faces while the graph shows: each digit its label
// (the two lines one above the other, a pan key "Pan" over its arrow), EXE
// "Trace", star and pound blank (they do nothing there); the other keys
// keep the key table's face (nullopt).
KeypadFaces faces();
}  // namespace graphkeypad
