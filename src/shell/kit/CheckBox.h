// A check box with its text. Action or a click toggles it; a disabled box
// keeps its tick (drawn grey) but takes neither focus nor input.
#pragma once
#include <functional>
#include <string>

#include "shell/kit/DialogControl.h"

class CheckBox final : public DialogControl {
public:
    CheckBox(std::u16string text, bool checked) : text_(std::move(text)), checked_(checked) {}

    bool checked() const { return checked_; }
    void setChecked(bool on) { checked_ = on; }
    // Called after the user toggles the box.
    std::function<void()> onToggle;

    bool takesFocus() const override { return enabled(); }
    void paint(Painter& painter, const DialogRect& area, bool focused) const override;
    bool key(DialogKey key) override;
    bool click(const DialogRect& area, int x, int y) override;
    // "[x] Variables", "[ ] Delete Existing (disabled)".
    std::u16string rowText() const override;

private:
    void toggle();

    std::u16string text_;
    bool checked_;
};
