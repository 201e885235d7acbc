// A line of static text ("Load Workspace:"); never takes focus.
#pragma once
#include <string>

#include "shell/kit/DialogControl.h"

class Label final : public DialogControl {
public:
    explicit Label(std::u16string text, FontId font = FontId::Entry) : text_(std::move(text)), font_(font) {}
    void setText(std::u16string text) { text_ = std::move(text); }
    void paint(Painter& painter, const DialogRect& area, bool focused) const override;
    std::u16string rowText() const override { return text_; }

private:
    std::u16string text_;
    FontId font_;
};
