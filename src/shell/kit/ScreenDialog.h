// A full-screen dialog drawn into the handheld's screen: a title bar, then
// its controls top to bottom, and the labels of the two soft keys under the
// screen ("OK" / "Cancel"), which the window shows in its soft-key bar.
//
// Input: Up/Down (and Tab/BackTab, which wrap) move the focus between the
// controls that take it, and scroll a page taller than the screen where no
// control lies further; other keys and typed text go to the focused control.
// Action and Back that the control does not use press soft key 0 and the
// back action (soft key 1, or soft key 0 when soft key 1 is unlabelled,
// unless the builder set one).
// Clicks focus the control under them and go to it.
//
// The dialog owns its controls; builders keep plain pointers to them.
// `changed` is called after every input that may alter what is drawn.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "display/Painter.h"
#include "platform/Ui.h"
#include "shell/kit/DialogControl.h"

class ScreenDialog {
public:
    explicit ScreenDialog(std::u16string title);
    virtual ~ScreenDialog();
    ScreenDialog(const ScreenDialog&) = delete;
    ScreenDialog& operator=(const ScreenDialog&) = delete;

    const std::u16string& title() const { return title_; }

    // Draws the whole screen (0, 0, 176, 180) and remembers the layout that
    // clicks are matched against.
    void paint(Painter& painter) const;

    virtual void key(DialogKey key);
    void typeText(std::u16string_view text);
    void click(int x, int y);

    // Soft key 0 (left) and 1 (right); an empty label is an absent key.
    const std::u16string& softKeyLabel(int index) const;
    void softKey(int index);
    // The replay's answer tokens: Ok presses soft key 0, Cancel the back
    // action. Returns false when the dialog has no such answer (Yes/No here).
    virtual bool answer(UiAnswer answer);
    // A command of the dialog's own menu, by its id (the menu's choice, or
    // the replay's <CMD:n> while the dialog is up). Returns false when the
    // dialog has no such command.
    virtual bool command(int) { return false; }

    bool finished() const { return finished_; }
    int result() const { return result_; }
    // Closes the dialog with `result`.
    void finish(int result);

    // The title, then each control's lines (rowTexts()), as drawn.
    std::vector<std::u16string> rows() const;

    std::function<void()> changed;

    // Building. add() appends a control indented by `indent` pixels; the
    // first control that takes focus gets it.
    template <class Control>
    Control& add(std::unique_ptr<Control> control, int indent = 0) {
        Control& added = *control;
        addControl(std::move(control), indent);
        return added;
    }
    void setSoftKey(int index, std::u16string label, std::function<void()> action);
    void setBackAction(std::function<void()> action) { backAction_ = std::move(action); }
    // What result() gives before the dialog finished (a host that ends it
    // early, as when the window closes, returns this: the cancel answer).
    void setDefaultResult(int result) { result_ = result; }
    void setFocus(const DialogControl& control);
    const DialogControl* focused() const;

private:
    struct Entry {
        std::unique_ptr<DialogControl> control;
        int indent = 0;
    };
    struct SoftKey {
        std::u16string label;
        std::function<void()> action;
    };

    void addControl(std::unique_ptr<DialogControl> control, int indent);
    void moveFocus(int step, bool wrap);
    // A focused control that no longer takes focus (disabled since) hands it
    // to the next one at the next input; until then nothing is focused.
    void keepFocusValid();
    int liveFocus() const;
    void back();
    void notify();
    // Rectangles of the controls at scroll 0, from the last layout.
    void layout(const TextMetrics& metrics) const;
    // Moves the page, kept between its top and the bottom of the controls.
    void scrollBy(int pixels) const;

    std::u16string title_;
    std::vector<Entry> controls_;
    std::array<SoftKey, 2> softKeys_;
    std::function<void()> backAction_;
    int focus_ = -1;
    bool finished_ = false;
    int result_ = 0;
    mutable std::vector<DialogRect> rects_;
    mutable int scroll_ = 0;
    mutable int scrolledTo_ = -1;     // the focus the scroll last followed
    mutable int contentBottom_ = 0;
};
