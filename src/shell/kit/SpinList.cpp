/*
 * Shows one entry of a list between two arrows. Keys and clicks both go through step(), the only
 * place that calls onSelect; setEntries() and select() change the selection silently. selected_ is
 * either -1 or a valid index, and paint() and rowText() rely on that when they read entries_.
 */
#include "shell/kit/SpinList.h"

#include <algorithm>

#include "shell/kit/DialogDrawing.h"
#include "shell/kit/DialogStyle.h"

using namespace dialogstyle;

namespace {
constexpr int ArrowWidth = 11;
}  // namespace

void SpinList::setEntries(std::vector<std::u16string> entries, int selected) {
    entries_ = std::move(entries);
    // Must follow the move, because select() clamps against the new entries.
    select(selected);
}

void SpinList::select(int index) {
    // With three entries, 7 becomes 2; a negative index or an empty list gives -1.
    selected_ = index < 0 || entries_.empty() ? -1 : std::min(index, int(entries_.size()) - 1);
}

void SpinList::step(int dir) {
    if (!enabled() || entries_.empty()) return;
    // From an empty selection either direction lands on entry 0. At an end the clamp gives the
    // same index, and the next line returns without calling onSelect.
    const int next = selected_ < 0 ? 0 : std::clamp(selected_ + dir, 0, int(entries_.size()) - 1);
    if (next == selected_) return;
    selected_ = next;
    if (onSelect) onSelect();
}

bool SpinList::key(DialogKey key) {
    if (key != DialogKey::Left && key != DialogKey::Right) return false;
    step(key == DialogKey::Left ? -1 : 1);
    // The key counts as used even when the step changed nothing, so the dialog does not act on it.
    return true;
}

DialogRect SpinList::box(const DialogRect& area) const {
    return {area.x + labelWidth_, area.y, area.w - labelWidth_, RowHeight};
}

bool SpinList::click(const DialogRect& area, int x, int) {
    const DialogRect b = box(area);
    if (x < b.x) return false;
    // For a box 100 wide at x 50, the left arrow covers 50 to 60 and the right one 139 to 149. A
    // click between them is used up but steps nothing.
    if (x < b.x + ArrowWidth)
        step(-1);
    else if (x >= b.x + b.w - ArrowWidth)
        step(1);
    return true;
}

void SpinList::paint(Painter& painter, const DialogRect& area, bool focused) const {
    const int top = dialogdraw::textTop(area);
    if (!label_.empty())
        painter.drawText(FontId::Entry, area.x, top, label_, enabled() ? Text : DisabledText);
    const DialogRect b = box(area);
    const uint32_t frameColour = !enabled() ? DisabledFrame : focused ? FocusFrame : Frame;
    const DialogRect left{b.x, b.y, ArrowWidth, b.h}, right{b.x + b.w - ArrowWidth, b.y, ArrowWidth, b.h};
    const DialogRect text{left.x + left.w, b.y, b.w - 2 * ArrowWidth, b.h};
    painter.fillRect(left.x, left.y, left.w, left.h, enabled() ? ButtonFace : Page);
    painter.fillRect(right.x, right.y, right.w, right.h, enabled() ? ButtonFace : Page);
    painter.fillRect(text.x, text.y, text.w, text.h, focused ? Focus : Page);
    dialogdraw::frame(painter, b, frameColour);
    painter.drawLine(text.x, b.y, text.x, b.y + b.h - 1, frameColour);
    painter.drawLine(right.x, b.y, right.x, b.y + b.h - 1, frameColour);
    // With selected_ at -1 and entries present, both arrows look active, since step() can go to
    // entry 0 either way.
    const bool canLeft = enabled() && selected_ != 0 && !entries_.empty();
    const bool canRight = enabled() && selected_ + 1 < int(entries_.size());
    // Inside the frame and the separator lines.
    dialogdraw::arrow(painter, {left.x + 1, b.y, left.w - 1, b.h}, -1, canLeft ? Text : DisabledFrame);
    // Two columns go here, the separator and the frame. The left arrow gives up only the frame, as
    // its separator lies just past its rectangle.
    dialogdraw::arrow(painter, {right.x + 1, b.y, right.w - 2, b.h}, 1, canRight ? Text : DisabledFrame);
    if (enabled() && selected_ >= 0) {
        const std::u16string_view entry = entries_[size_t(selected_)];
        // The text starts 4 pixels in, so a limit of 6 less than the width leaves 2 at the right.
        const int fits = painter.charactersThatFit(FontId::Entry, entry, text.w - 6);
        painter.drawText(FontId::Entry, text.x + 4, top, entry.substr(0, size_t(fits)), Text);
    }
}

std::u16string SpinList::rowText() const {
    std::u16string row = label_;
    if (!row.empty()) row += u' ';
    row += u"< ";
    // An empty entry is skipped along with its blank, so the row reads "< >" with one space.
    if (enabled() && selected_ >= 0 && !entries_[size_t(selected_)].empty()) row += entries_[size_t(selected_)] + u" ";
    row += u">";
    if (!enabled()) row += u" (disabled)";
    return row;
}
