// A Ui for tests: records every message box, answers from a queue (Yes/OK
// when it is empty), keeps the clipboard text, counts repaints and the wait
// cursor's nesting, and reports taps when told to.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/Ui.h"

class FakeUi : public Ui {
public:
    struct Box {
        std::u16string text;
        std::u16string caption;
        UiIcon icon;
        UiButtons buttons;
    };

    UiAnswer messageBox(std::u16string_view text, std::u16string_view caption, UiIcon icon,
                        UiButtons buttons) override;
    void setWaitCursor(bool on) override { waitDepth += on ? 1 : -1; }
    bool screenTapped() override;
    void setClipboardText(std::u16string_view text) override { clipboard = std::u16string(text); }
    std::u16string clipboardText() override { return clipboard; }
    void requestRepaint() override { ++repaints; }

    std::deque<UiAnswer> answers;  // taken one per message box
    std::vector<Box> boxes;
    std::u16string clipboard;
    int repaints = 0;
    int waitDepth = 0;
    int tapsPending = 0;  // screenTapped() answers true this many times
    int tapAt = 0;        // ... and on the tapAt-th poll (never when 0)
    int polls = 0;
    std::vector<int> depthsAtPolls;  // the wait cursor's depth at each poll
};
