/*
 * Computes the button rectangles from the row's area each time, so painting and hit testing share
 * the same geometry. Keys and clicks move one current index, and pressing hands an index to the
 * callback.
 */
#include "shell/kit/ButtonRow.h"

#include <algorithm>

#include "shell/kit/DialogDrawing.h"
#include "shell/kit/DialogStyle.h"

using namespace dialogstyle;

namespace {
constexpr int Gap = 4;
constexpr int MaxWidth = 52;
constexpr int SpaceAbove = 4;
}  // namespace

// Buttons shrink below MaxWidth when the row is tight. For two in a width of 160, (160 - 4) / 2 =
// 78 is capped to 52; the pair takes 108, so it starts 26 in and the second button 56 further on.
// Both callers loop over the labels, so n is at least 1 in the division.
DialogRect ButtonRow::button(const DialogRect& area, int index) const {
    const int n = int(labels_.size());
    const int w = std::min(MaxWidth, (area.w - Gap * (n - 1)) / n);
    const int left = area.x + (area.w - (w * n + Gap * (n - 1))) / 2;
    return {left + index * (w + Gap), area.y + SpaceAbove, w, RowHeight};
}

int ButtonRow::height(const TextMetrics&, int) const { return SpaceAbove + RowHeight; }

bool ButtonRow::key(DialogKey key) {
    switch (key) {
    // Stops at the ends without wrapping, and reports the key as used even when nothing moves.
    case DialogKey::Left: current_ = std::max(current_ - 1, 0); return true;
    case DialogKey::Right: current_ = std::min(current_ + 1, int(labels_.size()) - 1); return true;
    case DialogKey::Action:
        if (onPress_) onPress_(current_);
        return true;
    default: return false;
    }
}

bool ButtonRow::click(const DialogRect& area, int x, int y) {
    for (int i = 0; i < int(labels_.size()); ++i) {
        if (!button(area, i).contains(x, y)) continue;
        // Set before the callback, so current() already names the clicked button when it runs.
        current_ = i;
        if (onPress_) onPress_(i);
        return true;
    }
    // Clicks in the gaps or the space above the buttons are reported as unused.
    return false;
}

void ButtonRow::paint(Painter& painter, const DialogRect& area, bool focused) const {
    for (int i = 0; i < int(labels_.size()); ++i) {
        const DialogRect b = button(area, i);
        const bool lit = focused && i == current_;
        painter.fillRect(b.x, b.y, b.w, b.h, lit ? Focus : ButtonFace);
        dialogdraw::frame(painter, b, lit ? FocusFrame : Frame);
        const int w = painter.textWidth(FontId::Entry, labels_[size_t(i)]);
        painter.drawText(FontId::Entry, b.x + (b.w - w) / 2, b.y, labels_[size_t(i)], Text);
    }
}

std::u16string ButtonRow::rowText() const {
    std::u16string row;
    for (const std::u16string& label : labels_) {
        if (!row.empty()) row += u' ';
        row += u"[" + label + u"]";
    }
    return row;
}
