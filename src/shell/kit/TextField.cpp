/*
 * Edits one line of text around a caret, which stays between 0 and the text's length. typeText()
 * and key() change the text and report it through onEdit, while setText() is silent. paint() works
 * out afresh which part of the text to show, so no scroll position is kept.
 */
#include "shell/kit/TextField.h"

#include <algorithm>

#include "shell/kit/DialogDrawing.h"
#include "shell/kit/DialogStyle.h"

using namespace dialogstyle;

namespace {
constexpr int Padding = 3;
}  // namespace

void TextField::setText(std::u16string text) {
    text_ = std::move(text);
    // Cut first, so that the caret set next lies within the shortened text.
    if (text_.size() > maxLength_) text_.resize(maxLength_);
    caret_ = text_.size();
}

bool TextField::typeText(std::u16string_view text) {
    if (!enabled()) return false;
    // The sizes are unsigned, and min keeps the difference from wrapping. With a limit of 99 and
    // 97 characters present, typing five inserts the first two.
    const size_t room = maxLength_ - std::min(maxLength_, text_.size());
    const std::u16string_view taken = text.substr(0, room);
    // A full field still uses up the input, but onEdit is not called.
    if (taken.empty()) return true;
    text_.insert(caret_, taken);
    caret_ += taken.size();
    if (onEdit) onEdit();
    return true;
}

bool TextField::key(DialogKey key) {
    switch (key) {
    case DialogKey::Left:
        caret_ = caret_ > 0 ? caret_ - 1 : 0;
        return true;
    case DialogKey::Right:
        caret_ = std::min(caret_ + 1, text_.size());
        return true;
    case DialogKey::Back:
        // Returning false passes the key to the dialog, which then runs its own Back.
        if (caret_ == 0) return false;
        // The caret steps back first: from 3 it becomes 2, and the character at index 2 goes.
        text_.erase(--caret_, 1);
        if (onEdit) onEdit();
        return true;
    default: return false;
    }
}

bool TextField::click(const DialogRect&, int, int) {
    caret_ = text_.size();
    return true;
}

void TextField::paint(Painter& painter, const DialogRect& area, bool focused) const {
    const int top = dialogdraw::textTop(area);
    if (!label_.empty())
        painter.drawText(FontId::Entry, area.x, top, label_, enabled() ? Text : DisabledText);
    const DialogRect box{area.x + labelWidth_, area.y, area.w - labelWidth_, RowHeight};
    painter.fillRect(box.x, box.y, box.w, box.h, Page);
    dialogdraw::frame(painter, box, !enabled() ? DisabledFrame : focused ? FocusFrame : Frame);
    // Show the end of a text too long for the box, so the caret stays in view.
    const int room = box.w - 2 * Padding - 1;
    // Only the text before the caret decides how many leading characters are dropped, so moving
    // the caret left brings the start back into view.
    const std::u16string_view before = std::u16string_view(text_).substr(0, caret_);
    size_t first = 0;
    while (first < before.size() && painter.textWidth(FontId::Entry, before.substr(first)) > room) ++first;
    const std::u16string_view shown = std::u16string_view(text_).substr(first);
    // This count serves the unfocused drawing; with a caret, the right part is measured separately
    // below.
    const int fits = painter.charactersThatFit(FontId::Entry, shown, room);
    const uint32_t ink = enabled() ? Text : DisabledText;
    const int x = box.x + Padding;
    if (!focused) {
        painter.drawText(FontId::Entry, x, top, shown.substr(0, size_t(fits)), ink);
        return;
    }
    // The caret gets a column of its own: the glyphs touch each other.
    const std::u16string_view left = before.substr(first);
    // The caret stands right after the left part, and the rest of the text starts one pixel
    // further on.
    const int caretX = x + painter.textWidth(FontId::Entry, left);
    painter.drawText(FontId::Entry, x, top, left, ink);
    painter.drawLine(caretX, box.y + 2, caretX, box.y + box.h - 3, Text);
    const std::u16string_view right = shown.substr(left.size());
    // The room shrinks by the left part and the caret column: of 60 pixels with 40 used, 19
    // remain.
    painter.drawText(FontId::Entry, caretX + 1, top,
                     right.substr(0, size_t(painter.charactersThatFit(FontId::Entry, right, room - (caretX + 1 - x)))), ink);
}

std::u16string TextField::rowText() const {
    std::u16string row = label_;
    if (!row.empty()) row += u' ';
    return row + u"[" + text_ + u"]";
}
