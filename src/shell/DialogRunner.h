// The window's DialogHost: runs an in-screen dialog modally in a nested
// event loop, the dialog drawn over the screen image, the keys, clicks and
// soft keys routed to the top dialog. Dialogs nest (a message box over a
// dialog).
#pragma once
#include <QEventLoop>
#include <functional>
#include <vector>

#include "platform/Ui.h"
#include "shell/kit/DialogHost.h"
#include "shell/kit/ScreenDialog.h"

class DialogRunner final : public DialogHost {
public:
    // Called when a dialog opens, changes or closes (the screen is drawn again).
    std::function<void()> changed;
    // Called right after a dialog opened, before its loop runs.
    std::function<void()> opened;
    // Called as a dialog comes up (true) and goes (false).
    std::function<void(bool up)> modal;

    int runModal(ScreenDialog& dialog) override;

    bool open() const { return !stack_.empty(); }
    ScreenDialog* top() const { return stack_.empty() ? nullptr : stack_.back().dialog; }

    // Input for the top dialog; each ends its loop once the dialog finished.
    void key(DialogKey key);
    void typeText(const std::u16string& text);
    void click(int x, int y);
    void softKey(int index);
    // The replay's <YES> <NO> <OK> <CANCEL> for the top dialog; false when
    // no dialog is open or it has no such answer.
    bool answer(UiAnswer answer);
    // A command id for the top dialog's own menu (ScreenDialog::command);
    // false when no dialog is open or it has no such command.
    bool command(int id);
    // Ends every open dialog's loop, and opens no more until they are all
    // gone (the window closes); each returns the result its dialog has.
    void abandonAll();

private:
    struct Open {
        ScreenDialog* dialog;
        QEventLoop* loop;
    };
    void finishCheck();
    std::vector<Open> stack_;
    bool abandoned_ = false;
};
