// What the model needs of the screen. The Qt layer implements it; tests use
// the fakes in tests/support. Text is UTF-16 as everywhere in the core.
#pragma once
#include <string>
#include <string_view>

enum class UiIcon { None, Information, Exclamation, Question, Error };
enum class UiButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class UiAnswer { Ok, Cancel, Yes, No };

class Ui {
public:
    virtual ~Ui() = default;
    // A modal message box; returns the button pressed.
    virtual UiAnswer messageBox(std::u16string_view text, std::u16string_view caption,
                                UiIcon icon, UiButtons buttons) = 0;
    // Wait cursor on/off; calls nest, the cursor shows while the count is > 0.
    virtual void setWaitCursor(bool on) = 0;
    // Polled during long runs: true when the user tapped the screen (or Esc)
    // since the last poll.
    virtual bool screenTapped() = 0;
    virtual void setClipboardText(std::u16string_view text) = 0;
    // The clipboard's text (empty when it holds none).
    virtual std::u16string clipboardText() { return {}; }
    // The block list area should be drawn again.
    virtual void requestRepaint() {}
};
