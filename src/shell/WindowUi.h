// The Ui of the window: message boxes drawn in the screen and run modally,
// the wait cursor (nested), the screen tap a run polls for, the clipboard.
// While the wait cursor shows a run is in progress: the RunInputFilter is
// installed on the application then, and screenTapped() lets pending events
// through it.
//
// Uses the screen widget (a press there is a tap), which must outlive its runs.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Ui.h"
#include "shell/RunInputFilter.h"

class WindowUi final : public Ui {
public:
    WindowUi() = default;
    ~WindowUi() override;
    WindowUi(const WindowUi&) = delete;
    WindowUi& operator=(const WindowUi&) = delete;
    // The widget a press on counts as a tap.
    void setScreen(QWidget* screen) { filter_.setScreen(screen); }

    // Shows a box modally and returns its answer (the window's dialog host).
    std::function<UiAnswer(std::u16string_view text, std::u16string_view caption, UiIcon, UiButtons)> showBox;
    // Called when the last wait cursor ends (the run is over).
    std::function<void()> runEnded;

    UiAnswer messageBox(std::u16string_view text, std::u16string_view caption, UiIcon icon,
                        UiButtons buttons) override;
    void setWaitCursor(bool on) override;
    bool screenTapped() override;
    void setClipboardText(std::u16string_view text) override;
    std::u16string clipboardText() override;

    // A run is in progress (the wait cursor shows).
    bool busy() const { return waitDepth_ > 0; }
    // A dialog comes up or goes: one that a run opens takes input as usual,
    // under the ordinary cursor.
    void dialogShown(bool up);
    // A tap that did not come through the filter (the replay's <TAP>).
    void tap() { filter_.tap(); }

    struct Shown {
        std::u16string caption;
        std::u16string text;
    };
    // Every message box shown, in order.
    const std::vector<Shown>& shown() const { return shown_; }

private:
    RunInputFilter filter_;
    int waitDepth_ = 0;
    int dialogDepth_ = 0;
    std::vector<Shown> shown_;
};
