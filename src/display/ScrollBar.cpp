/*
 * Turns a range, page and position into thumb geometry and back. trackOf alone lays out arrows,
 * track and thumb, and drawing, hit testing and dragging all go through it, so a press lands on
 * what was drawn as long as the same state and rectangle are given. Nothing is stored between
 * calls: the caller applies the position that comes back.
 */
#include "display/ScrollBar.h"

#include <algorithm>

namespace {

constexpr uint32_t TrackColour = 0xE8E8E8;
constexpr uint32_t FaceColour = 0xC0C0C0;
constexpr uint32_t EdgeColour = 0x808080;
constexpr uint32_t ArrowColour = 0x000000;
constexpr int MinimumThumb = 4;

// The arrow buttons are square; the track lies between them.
struct Track {
    int top = 0, length = 0;         // the track between the arrows
    int thumbTop = 0, thumbLength = 0;
};

// For a range of 0-9, page 4, position 3 and a bar 6 wide and 64 high at y = 0, the arrows take 6
// each and the track 52. The thumb is 52 * 4 / 10 = 20 long, leaving room for 32, and starts at 6
// + 32 * 3 / 6 = 22.
Track trackOf(const ScrollBarState& s, const ScrollBarRect& r) {
    Track t;
    // On a very short bar the arrows shrink to half its height, so they never overlap.
    const int arrow = std::min(r.width, r.height / 2);
    t.top = r.y + arrow;
    t.length = std::max(0, r.height - 2 * arrow);
    // At least 1 even for a reversed range, since it is divided by below.
    const int span = std::max(1, s.maximum - s.minimum + 1);
    const int page = std::clamp(s.page, 1, span);
    t.thumbLength = std::min(t.length, std::max(MinimumThumb, t.length * page / span));
    const int steps = span - page;
    const int room = t.length - t.thumbLength;
    // A position beyond the last full page leaves the thumb at the bottom of the track.
    const int at = std::clamp(s.position - s.minimum, 0, std::max(0, steps));
    t.thumbTop = t.top + (steps > 0 ? room * at / steps : 0);
    return t;
}

void drawArrow(Painter& p, int x, int y, int size, bool up) {
    p.fillRect(x, y, size, size, FaceColour);
    p.drawLine(x, y, x, y + size - 1, EdgeColour);
    // A triangle three rows tall, pointing up or down.
    const int cx = x + size / 2;
    const int cy = y + size / 2;
    for (int row = 0; row < 3; ++row) {
        // Half-widths 0, 1, 2 from the top down make the upward triangle; the downward one runs 2,
        // 1, 0.
        const int half = up ? row : 2 - row;
        const int yy = cy - 1 + row;
        p.drawLine(cx - half, yy, cx + half, yy, ArrowColour);
    }
}

}  // namespace

int scrolledPosition(const ScrollBarState& s, ScrollRequest request, int thumb) {
    int p = s.position;
    switch (request) {
    case ScrollRequest::LineUp: p = std::max(s.position - 1, s.minimum); break;
    case ScrollRequest::LineDown: p = std::min(s.position + 1, s.maximum); break;
    case ScrollRequest::PageUp: p = std::max(s.position - s.page, s.minimum); break;
    case ScrollRequest::PageDown: p = std::min(s.position + s.page, s.maximum); break;
    case ScrollRequest::ThumbPosition: p = std::max(std::min(thumb, s.maximum), s.minimum); break;
    case ScrollRequest::Other: break;
    }
    return p;
}

ScrollRequest scrollBarHit(const ScrollBarState& s, const ScrollBarRect& r, int y) {
    const Track t = trackOf(s, r);
    // The arrow tests come first, so a track of no length still splits the bar into line up and
    // line down.
    if (y < t.top) return ScrollRequest::LineUp;
    if (y >= t.top + t.length) return ScrollRequest::LineDown;
    if (y < t.thumbTop) return ScrollRequest::PageUp;
    if (y >= t.thumbTop + t.thumbLength) return ScrollRequest::PageDown;
    return ScrollRequest::ThumbPosition;
}

int thumbPositionAt(const ScrollBarState& s, const ScrollBarRect& r, int y) {
    const Track t = trackOf(s, r);
    const int span = std::max(1, s.maximum - s.minimum + 1);
    const int steps = span - std::clamp(s.page, 1, span);
    const int room = t.length - t.thumbLength;
    // With everything on one page, or a thumb filling the track, there is nowhere to drag, and
    // room would be a zero divisor.
    if (steps <= 0 || room <= 0) return s.minimum;
    const int offset = y - t.top - t.thumbLength / 2;
    // Adding half of room rounds to the nearest step. In trackOf's example, y = 32 gives offset 16
    // and (16 * 6 + 16) / 32 = 3, the position it started from.
    const int at = (offset * steps + room / 2) / room;
    return std::clamp(s.minimum + at, s.minimum, s.maximum);
}

void drawScrollBar(Painter& p, const ScrollBarState& s, const ScrollBarRect& r) {
    if (r.width <= 0 || r.height <= 0) return;
    const Track t = trackOf(s, r);
    p.fillRect(r.x, r.y, r.width, r.height, TrackColour);
    p.drawLine(r.x, r.y, r.x, r.y + r.height - 1, EdgeColour);
    const int arrow = t.top - r.y;
    if (arrow > 0) {
        drawArrow(p, r.x, r.y, arrow, true);
        drawArrow(p, r.x, t.top + t.length, arrow, false);
    }
    if (t.thumbLength > 0) {
        p.fillRect(r.x, t.thumbTop, r.width, t.thumbLength, FaceColour);
        p.drawLine(r.x, t.thumbTop, r.x + r.width - 1, t.thumbTop, 0xFFFFFF);
        p.drawLine(r.x, t.thumbTop + t.thumbLength - 1, r.x + r.width - 1, t.thumbTop + t.thumbLength - 1,
                   EdgeColour);
        p.drawLine(r.x, t.thumbTop, r.x, t.thumbTop + t.thumbLength - 1, EdgeColour);
    }
}
