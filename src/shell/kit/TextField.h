// A one-line text field in a 1-pixel frame, with a caret. Typed text goes
// in at the caret (up to maxLength characters, the rest dropped); Left and
// Right move the caret; Back deletes the character before it, and is left
// to the dialog (Cancel) only when there is nothing before the caret. A
// click puts the caret at the end. An optional label sits to its left.
#pragma once
#include <functional>
#include <string>

#include "shell/kit/DialogControl.h"

class TextField final : public DialogControl {
public:
    explicit TextField(std::u16string label = {}, int labelWidth = 0, size_t maxLength = 99)
        : label_(std::move(label)), labelWidth_(labelWidth), maxLength_(maxLength) {}

    const std::u16string& text() const { return text_; }
    // Replaces the text (cut to maxLength) and puts the caret at its end.
    void setText(std::u16string text);
    size_t caret() const { return caret_; }
    // Called after the user changes the text.
    std::function<void()> onEdit;

    bool takesFocus() const override { return enabled(); }
    void paint(Painter& painter, const DialogRect& area, bool focused) const override;
    bool key(DialogKey key) override;
    bool typeText(std::u16string_view text) override;
    bool click(const DialogRect& area, int x, int y) override;
    // "Name: [text]".
    std::u16string rowText() const override;

private:
    std::u16string label_;
    int labelWidth_;
    size_t maxLength_;
    std::u16string text_;
    size_t caret_ = 0;
};
