// The screen of sumora-cli: message boxes of the engine go to standard error
// as "caption: text", every question is answered Yes (or OK), and the
// screen counts as tapped once SIGINT or SIGTERM has arrived (CliSignals.h).
#pragma once
#include "platform/Ui.h"

class StderrUi : public Ui {
public:
    UiAnswer messageBox(std::u16string_view text, std::u16string_view caption, UiIcon,
                        UiButtons buttons) override;
    void setWaitCursor(bool) override {}
    bool screenTapped() override;
    void setClipboardText(std::u16string_view) override {}
};
