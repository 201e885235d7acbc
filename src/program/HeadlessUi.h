// The Ui of a Program without a window: every question is answered Yes (or
// OK), the screen is never tapped, the clipboard text is kept in memory.
#pragma once
#include <string>

#include "platform/Ui.h"

class HeadlessUi : public Ui {
public:
    UiAnswer messageBox(std::u16string_view, std::u16string_view, UiIcon,
                        UiButtons buttons) override {
        return buttons == UiButtons::Ok || buttons == UiButtons::OkCancel ? UiAnswer::Ok
                                                                         : UiAnswer::Yes;
    }
    void setWaitCursor(bool) override {}
    bool screenTapped() override { return false; }
    void setClipboardText(std::u16string_view text) override { clipboard = std::u16string(text); }
    std::u16string clipboardText() override { return clipboard; }

    std::u16string clipboard;
};
