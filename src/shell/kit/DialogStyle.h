// The kit's look, in screen pixels and 0xRRGGBB colours: the handheld's plain
// style (white page, a title bar, 1-pixel frames, a blue focus highlight).
#pragma once
#include <cstdint>

namespace dialogstyle {
constexpr uint32_t Page = 0xFFFFFF;
constexpr uint32_t Text = 0x000000;
constexpr uint32_t DisabledText = 0x9A9A9A;
constexpr uint32_t Frame = 0x404040;
constexpr uint32_t DisabledFrame = 0xB4B4B4;
constexpr uint32_t TitleBar = 0x1F4E9C;
constexpr uint32_t TitleText = 0xFFFFFF;
constexpr uint32_t Focus = 0xCFE0F8;       // background of the focused row
constexpr uint32_t FocusFrame = 0x1F4E9C;  // frame of the focused box or button
constexpr uint32_t ButtonFace = 0xE4E4E4;

constexpr int TitleHeight = 18;  // the title bar, its bottom line included
constexpr int Margin = 4;        // page edge to the controls
constexpr int RowHeight = 16;    // one control row: the screen's text line
constexpr int RowGap = 2;
constexpr int ParagraphLine = 14;  // line pitch of wrapped text
constexpr int Indent = 12;         // a control set under another one
}  // namespace dialogstyle
