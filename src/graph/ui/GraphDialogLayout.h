// Where the graph dialogs put their controls. Their layouts are given in
// dialog units, converted so that a 186-unit-wide dialog fills the screen;
// the kit stacks the rows, so only the horizontal places are used.
#pragma once
#include "display/ScreenGeometry.h"
#include "shell/kit/DialogStyle.h"

namespace graphdialog {
constexpr int DialogWidthUnits = 186;
constexpr int pixelsOf(int units) { return units * screen::Width / DialogWidthUnits; }
// The indent that puts a control's left edge at `units`.
constexpr int indentAt(int units) { return pixelsOf(units) - dialogstyle::Margin; }

// Graph Settings: labels at 5, "Default" at 6. Grid Setting: the mode list
// at 7, "Square Aspect" at 8, the spacing labels at 10. The edits of both
// start at column 40, not at 32 and 35 units: our font's labels are wider
// than the handheld's.
constexpr int RangeIndent = indentAt(5);
constexpr int RangeLabelWidth = 36;
constexpr int DefaultIndent = indentAt(6);
constexpr int ModeIndent = indentAt(7);
constexpr int SquareIndent = indentAt(8);
constexpr int SpacingIndent = indentAt(10);
constexpr int SpacingLabelWidth = 31;
// Graph Keypad: the picture and the box under it at column 23.
constexpr int KeypadIndent = 23 - dialogstyle::Margin;
// Characters an edit takes.
constexpr int FieldLength = 30;
}  // namespace graphdialog
