// The picture of the graph keypad: the ten digit keys in the phone grid
// (1 2 3 / 4 5 6 / 7 8 9 / 0), each with what it does in the graph window.
// Drawn by code, so it stays crisp; the gaps between the keys are left
// unpainted, so it can lie over the plot. The keys take the top
// KeypadPictureKeysHeight rows; the rows below them are left blank.
#pragma once
#include <array>
#include <string_view>

#include "display/Painter.h"
#include "graph/GraphKeypad.h"

constexpr int KeypadPictureWidth = 129, KeypadPictureHeight = 146;

namespace keypadpicture {
constexpr int KeyWidth = 41, KeyHeight = 33;
constexpr int ColumnStep = 44, RowStep = 35;  // a key and its gap
constexpr int KeysHeight = 3 * RowStep + KeyHeight;  // 138
// The labels are in the screen's text font: the small label font is too
// thin to read at the screen's own size.
constexpr FontId LabelFont = FontId::Entry;

// The keys and their labels are the graph keypad's.
using graphkeypad::Arrow;
using graphkeypad::Key;
const std::array<Key, 10>& keys();
}  // namespace keypadpicture

// Draws the picture with its top-left corner at (left, top).
void drawKeypadPicture(Painter& p, int left, int top);
