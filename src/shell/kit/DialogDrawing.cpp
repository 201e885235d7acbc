/*
 * Draws the small shapes that dialog controls share, using lines placed relative to a given
 * rectangle.
 */
#include "shell/kit/DialogDrawing.h"

#include "shell/kit/DialogStyle.h"

namespace dialogdraw {

void frame(Painter& painter, const DialogRect& r, uint32_t rgb) {
    // The far edges lie at x + w - 1 and y + h - 1, keeping the frame inside the rectangle.
    const int right = r.x + r.w - 1, bottom = r.y + r.h - 1;
    painter.drawLine(r.x, r.y, right, r.y, rgb);
    painter.drawLine(r.x, bottom, right, bottom, rgb);
    painter.drawLine(r.x, r.y, r.x, bottom, rgb);
    painter.drawLine(right, r.y, right, bottom, rgb);
}

void arrow(Painter& painter, const DialogRect& r, int dir, uint32_t rgb) {
    // Five columns, 9, 7, 5, 3 and 1 pixels high, from the base to the point.
    const int half = 4;
    const int cy = r.y + r.h / 2;
    const int start = r.x + (r.w - (half + 1)) / 2;
    // dir is -1 for left or 1 for right. In a width of 11 at x 0, start is 3: a right arrow runs
    // from column 3 to 7, a left one from 7 to 3.
    const int base = dir < 0 ? start + half : start;
    for (int i = 0; i <= half; ++i) {
        const int x = base + dir * i;
        painter.drawLine(x, cy - (half - i), x, cy + (half - i), rgb);
    }
}

void tick(Painter& painter, const DialogRect& r, uint32_t rgb) {
    const int x = r.x + (r.w - 7) / 2, y = r.y + (r.h - 7) / 2;
    // The second pass repeats both strokes one pixel lower to thicken the mark.
    for (int t = 0; t < 2; ++t) {
        painter.drawLine(x, y + 3 + t, x + 2, y + 5 + t, rgb);
        painter.drawLine(x + 2, y + 5 + t, x + 6, y + 1 + t, rgb);
    }
}

// Centres one text row vertically; a rectangle exactly RowHeight high gives its own top.
int textTop(const DialogRect& r) { return r.y + (r.h - dialogstyle::RowHeight) / 2; }

}  // namespace dialogdraw
