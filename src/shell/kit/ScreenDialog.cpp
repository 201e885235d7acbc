/*
 * Lays controls out in a column, paints them and routes input to them. A key goes to the focused
 * control first and, when unused there, to the dialog's own handling; handled input ends in
 * notify(), which repairs the focus and calls `changed`. paint() runs layout(), whose rectangles
 * and content height click() and scrollBy() use afterwards, so neither has anything to work on
 * before the first paint. Finishing sets a flag and a result, after which keys, text, clicks and
 * soft keys are ignored.
 */
#include "shell/kit/ScreenDialog.h"

#include <algorithm>

#include "display/ScreenGeometry.h"
#include "shell/kit/DialogStyle.h"

using namespace dialogstyle;

ScreenDialog::ScreenDialog(std::u16string title) : title_(std::move(title)) {}

ScreenDialog::~ScreenDialog() = default;

void ScreenDialog::addControl(std::unique_ptr<DialogControl> control, int indent) {
    controls_.push_back({std::move(control), indent});
    if (focus_ < 0 && controls_.back().control->takesFocus()) focus_ = int(controls_.size()) - 1;
}

void ScreenDialog::setSoftKey(int index, std::u16string label, std::function<void()> action) {
    softKeys_.at(size_t(index)) = {std::move(label), std::move(action)};
}

void ScreenDialog::setFocus(const DialogControl& control) {
    for (size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i].control.get() == &control && control.takesFocus()) focus_ = int(i);
}

// focus_ can still point at a control that was disabled since. Painting is const and leaves focus_
// as it is, so it asks here and treats that case as no focus.
int ScreenDialog::liveFocus() const {
    return focus_ >= 0 && controls_[size_t(focus_)].control->takesFocus() ? focus_ : -1;
}

const DialogControl* ScreenDialog::focused() const {
    const int at = liveFocus();
    return at >= 0 ? controls_[size_t(at)].control.get() : nullptr;
}

const std::u16string& ScreenDialog::softKeyLabel(int index) const { return softKeys_.at(size_t(index)).label; }

void ScreenDialog::softKey(int index) {
    if (index < 0 || index > 1 || finished_) return;
    const SoftKey& k = softKeys_[size_t(index)];
    if (k.label.empty() || !k.action) return;
    k.action();
    // Runs even when the action finished the dialog, so the owner of `changed` hears of the close.
    notify();
}

void ScreenDialog::back() {
    if (!backAction_) {
        softKey(softKeys_[1].label.empty() ? 0 : 1);
    } else if (!finished_) {
        backAction_();
        notify();
    }
}

bool ScreenDialog::answer(UiAnswer answer) {
    if (answer == UiAnswer::Ok) {
        softKey(0);
        return true;
    }
    if (answer == UiAnswer::Cancel) {
        back();
        return true;
    }
    return false;
}

void ScreenDialog::finish(int result) {
    // Nothing is notified here; the input method that ran the action does that. A second call
    // replaces the result.
    finished_ = true;
    result_ = result;
}

void ScreenDialog::notify() {
    keepFocusValid();
    if (changed) changed();
}

void ScreenDialog::keepFocusValid() {
    if (focus_ >= 0 && controls_[size_t(focus_)].control->takesFocus()) return;
    int before = focus_;
    moveFocus(1, true);
    // moveFocus() leaves focus_ alone when no control takes focus, so an unchanged index means
    // there is nothing to focus.
    if (focus_ == before) focus_ = -1;
}

void ScreenDialog::moveFocus(int step, bool wrap) {
    int n = int(controls_.size());
    int at = focus_;
    for (int tries = 0; tries < n; ++tries) {
        at += step;
        if (at < 0 || at >= n) {
            if (!wrap) return;
            // With 3 controls, 3 becomes 0 and -1 becomes 2.
            at = (at + n) % n;
        }
        if (controls_[size_t(at)].control->takesFocus()) {
            focus_ = at;
            return;
        }
    }
}

void ScreenDialog::key(DialogKey key) {
    if (finished_) return;
    keepFocusValid();
    DialogControl* control = focus_ >= 0 ? controls_[size_t(focus_)].control.get() : nullptr;
    if (control && control->key(key)) {
        notify();
        return;
    }
    switch (key) {
    case DialogKey::Up:
    case DialogKey::Down: {
        const int before = focus_;
        moveFocus(key == DialogKey::Up ? -1 : 1, false);
        // With no control further that way, the page itself moves: text
        // taller than the screen can be read to its ends.
        if (focus_ == before) scrollBy(key == DialogKey::Up ? -ParagraphLine : ParagraphLine);
        break;
    }
    case DialogKey::Tab: moveFocus(1, true); break;
    case DialogKey::BackTab: moveFocus(-1, true); break;
    // softKey() and back() notify by themselves, so these two cases return instead of reaching the
    // notify() below.
    case DialogKey::Action: softKey(0); return;
    case DialogKey::Back: back(); return;
    default: return;
    }
    notify();
}

void ScreenDialog::typeText(std::u16string_view text) {
    keepFocusValid();
    if (finished_ || focus_ < 0) return;
    if (controls_[size_t(focus_)].control->typeText(text)) notify();
}

void ScreenDialog::click(int x, int y) {
    if (finished_) return;
    // rects_ is empty before the first paint, and shorter than controls_ when a control was added
    // since.
    for (size_t i = 0; i < controls_.size() && i < rects_.size(); ++i) {
        DialogRect r = rects_[i];
        r.y -= scroll_;
        if (!r.contains(x, y)) continue;
        DialogControl& control = *controls_[i].control;
        if (control.takesFocus()) focus_ = int(i);
        control.click(r, x, y);
        notify();
        return;
    }
}

void ScreenDialog::layout(const TextMetrics& metrics) const {
    rects_.clear();
    int y = TitleHeight + RowGap + 1;
    for (const Entry& e : controls_) {
        int x = Margin + e.indent;
        int w = screen::Width - Margin - x;
        int h = e.control->height(metrics, w);
        rects_.push_back({x, y, w, h});
        y += h + RowGap;
    }
    contentBottom_ = y;
    // When the focus moved, scroll just enough to show the focused control
    // below the title bar.
    const int visibleTop = TitleHeight + RowGap + 1;
    // Following the focus just when it changed lets Up/Down scroll the page away from the focused
    // control without the next paint pulling it back.
    if (liveFocus() >= 0 && liveFocus() != scrolledTo_) {
        const DialogRect& r = rects_[size_t(liveFocus())];
        // With a screen 180 high, a control at y 200 and 16 high gives the range 36 to 179, so a
        // scroll of 0 becomes 36 and the control's bottom meets the screen's.
        scroll_ = std::clamp(scroll_, r.y + r.h - screen::Height, r.y - visibleTop);
    }
    scrolledTo_ = liveFocus();
    // The controls may take less height than at the last layout, so this brings the scroll back
    // into range.
    scrollBy(0);
}

void ScreenDialog::scrollBy(int pixels) const {
    scroll_ = std::clamp(scroll_ + pixels, 0, std::max(0, contentBottom_ - screen::Height));
}

void ScreenDialog::paint(Painter& painter) const {
    layout(painter);
    painter.resetClip();
    painter.fillRect(0, 0, screen::Width, screen::Height, Page);
    for (size_t i = 0; i < controls_.size(); ++i) {
        DialogRect r = rects_[i];
        r.y -= scroll_;
        if (r.y + r.h <= TitleHeight || r.y >= screen::Height) continue;
        // A control draws inside its own rectangle, below the title bar.
        const int top = std::max(r.y, TitleHeight);
        painter.setClip(r.x, top, r.w, r.y + r.h - top);
        controls_[i].control->paint(painter, r, int(i) == liveFocus());
    }
    painter.resetClip();
    // The title bar goes on after the controls and covers whatever they drew in its strip.
    painter.fillRect(0, 0, screen::Width, TitleHeight - 1, TitleBar);
    painter.drawLine(0, TitleHeight - 1, screen::Width - 1, TitleHeight - 1, Frame);
    painter.setClip(0, 0, screen::Width - Margin, TitleHeight - 1);
    painter.drawText(FontId::Answer, Margin, 1, title_, TitleText);
    painter.resetClip();
}

std::vector<std::u16string> ScreenDialog::rows() const {
    std::vector<std::u16string> out{title_};
    // Controls scrolled off the screen are listed too.
    for (const Entry& e : controls_)
        for (std::u16string& line : e.control->rowTexts()) out.push_back(std::move(line));
    return out;
}
