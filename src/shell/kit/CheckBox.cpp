/*
 * Funnels keys and clicks through one toggle, which flips the state and then notifies, while
 * painting and the text form read that state.
 */
#include "shell/kit/CheckBox.h"

#include "shell/kit/DialogDrawing.h"
#include "shell/kit/DialogStyle.h"

using namespace dialogstyle;

namespace {
constexpr int BoxSize = 11;
constexpr int TextOffset = 17;
}  // namespace

void CheckBox::toggle() {
    if (!enabled()) return;
    checked_ = !checked_;
    // Runs after the flip, so the callback reads the new value from checked(). setChecked() does
    // not come through here and notifies nobody.
    if (onToggle) onToggle();
}

bool CheckBox::key(DialogKey key) {
    if (key != DialogKey::Action || !enabled()) return false;
    toggle();
    return true;
}

// The position is ignored: a click on the text toggles as well as one on the box.
bool CheckBox::click(const DialogRect&, int, int) {
    if (!enabled()) return false;
    toggle();
    return true;
}

void CheckBox::paint(Painter& painter, const DialogRect& area, bool focused) const {
    const int top = dialogdraw::textTop(area);
    // Filled first, since the box and text are drawn over it.
    if (focused) painter.fillRect(area.x, area.y, area.w, area.h, Focus);
    const DialogRect box{area.x + 1, top + (RowHeight - BoxSize) / 2, BoxSize, BoxSize};
    painter.fillRect(box.x, box.y, box.w, box.h, Page);
    // Disabled takes precedence over focused when the frame colour is chosen.
    dialogdraw::frame(painter, box, !enabled() ? DisabledFrame : focused ? FocusFrame : Frame);
    if (checked_) dialogdraw::tick(painter, box, enabled() ? Text : DisabledText);
    painter.drawText(FontId::Entry, area.x + TextOffset, top, text_, enabled() ? Text : DisabledText);
}

std::u16string CheckBox::rowText() const {
    std::u16string row = checked_ ? u"[x] " : u"[ ] ";
    row += text_;
    if (!enabled()) row += u" (disabled)";
    return row;
}
