// The handheld's screen, in its own pixels: everything the window shows is
// laid out on this grid and scaled by a whole factor only at the very end.
#pragma once

namespace screen {
constexpr int Width = 176;
constexpr int Height = 180;
constexpr int LineHeight = 16;            // one line of block text or answer
constexpr int ListAreaWithLegend = 64;    // list area above the key legend
constexpr int ListAreaFullScreen = 180;
constexpr int ListWidth = 170;            // the list, left of the scroll bar
constexpr int ScrollBarX = 170;
constexpr int ScrollBarWidth = 6;
constexpr int LegendY = 64;               // the key legend's usual place
constexpr int LegendHeight = 116;
constexpr int LegendRaisedY = 0;          // full screen, active block low down
constexpr int EntryLineMaxLength = 99;    // characters the entry line takes
constexpr int EntryLineMaxLines = 3;
}  // namespace screen
