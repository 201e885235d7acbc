#include "graph/KeypadPicture.h"

namespace keypadpicture {
namespace {

constexpr uint32_t Face = 0xE8E8E8;
constexpr uint32_t Edge = 0x6E6E6E;
constexpr uint32_t DigitInk = 0x000000;
constexpr uint32_t LabelInk = 0x1F4E9C;

// Text cells in the key (the glyphs end three rows above a cell's bottom).
constexpr int DigitTop = -1;
constexpr int Line1Top = 9, Line2Top = 19;
constexpr int SingleLineTop = 14;
constexpr int ArrowMiddle = 21;

void centredText(Painter& p, FontId font, int left, int y, std::u16string_view text, uint32_t ink) {
    p.drawText(font, left + (KeyWidth - p.textWidth(font, text)) / 2, y, text, ink);
}

// A solid triangle pointing `dir` (five rows, 1 to 9 pixels wide) with a
// 3-pixel-wide shaft of four behind it, nine pixels long in all, centred
// on (cx, cy).
void arrow(Painter& p, int cx, int cy, Arrow dir) {
    const bool vertical = dir == Arrow::Up || dir == Arrow::Down;
    const int sign = dir == Arrow::Up || dir == Arrow::Left ? -1 : 1;
    for (int i = 0; i <= 4; ++i) {
        const int along = sign * (4 - i);  // from the point back
        if (vertical) p.drawLine(cx - i, cy + along, cx + i, cy + along, LabelInk);
        else p.drawLine(cx + along, cy - i, cx + along, cy + i, LabelInk);
    }
    for (int i = 1; i <= 4; ++i) {
        const int along = -sign * i;
        if (vertical) p.drawLine(cx - 1, cy + along, cx + 1, cy + along, LabelInk);
        else p.drawLine(cx + along, cy - 1, cx + along, cy + 1, LabelInk);
    }
}

void drawKey(Painter& p, const Key& k, int x, int y) {
    // A face with its corner pixels left out, so the key looks rounded.
    p.fillRect(x + 1, y + 1, KeyWidth - 2, KeyHeight - 2, Face);
    p.drawLine(x + 1, y, x + KeyWidth - 2, y, Edge);
    p.drawLine(x + 1, y + KeyHeight - 1, x + KeyWidth - 2, y + KeyHeight - 1, Edge);
    p.drawLine(x, y + 1, x, y + KeyHeight - 2, Edge);
    p.drawLine(x + KeyWidth - 1, y + 1, x + KeyWidth - 1, y + KeyHeight - 2, Edge);
    const char16_t digit[] = {k.digit, 0};
    centredText(p, FontId::Answer, x, y + DigitTop, digit, DigitInk);
    if (k.arrow != Arrow::None) {
        arrow(p, x + KeyWidth / 2, y + ArrowMiddle, k.arrow);
    } else if (k.line2.empty()) {
        centredText(p, LabelFont, x, y + SingleLineTop, k.line1, LabelInk);
    } else {
        centredText(p, LabelFont, x, y + Line1Top, k.line1, LabelInk);
        centredText(p, LabelFont, x, y + Line2Top, k.line2, LabelInk);
    }
}

}  // namespace

const std::array<Key, 10>& keys() { return graphkeypad::keys(); }

}  // namespace keypadpicture

void drawKeypadPicture(Painter& p, int left, int top) {
    using namespace keypadpicture;
    for (const Key& k : keys()) drawKey(p, k, left + k.column * ColumnStep, top + k.row * RowStep);
}
