// The list's vertical scroll bar, drawn by us: its state (range, page,
// position), the new position a scroll request asks for, where a press on
// the bar lands, and its drawing.
#pragma once
#include "display/Painter.h"

struct ScrollBarState {
    int minimum = 0;
    int maximum = 0;
    int page = 1;
    int position = 0;
};

enum class ScrollRequest { LineUp, LineDown, PageUp, PageDown, ThumbPosition, Other };

// The position a request moves to from state.position: line and page steps,
// or `thumb` for ThumbPosition; never past the maximum, and line up, page up
// and the thumb never below the minimum. Other leaves it unchanged.
int scrolledPosition(const ScrollBarState& state, ScrollRequest request, int thumb);

// Where the bar is drawn: x, y, width and height in screen pixels.
struct ScrollBarRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// What a press at screen row y on the bar asks for: the arrows a line, the
// track above or below the thumb a page, the thumb itself ThumbPosition
// (follow it with thumbPositionAt while dragging).
ScrollRequest scrollBarHit(const ScrollBarState& state, const ScrollBarRect& rect, int y);
// The position whose thumb is centred nearest row y.
int thumbPositionAt(const ScrollBarState& state, const ScrollBarRect& rect, int y);

void drawScrollBar(Painter& painter, const ScrollBarState& state, const ScrollBarRect& rect);
