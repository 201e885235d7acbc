/*
 * Runs each dialog in a nested Qt event loop, with a stack whose last entry takes the input.
 * runModal holds its caller until the dialog is finished or abandoned. The input methods hand
 * their event to the top dialog and then call finishCheck, which quits that dialog's loop if it
 * has finished.
 */
#include "shell/DialogRunner.h"

int DialogRunner::runModal(ScreenDialog& dialog) {
    if (abandoned_) return dialog.result();
    QEventLoop loop;
    stack_.push_back({&dialog, &loop});
    dialog.changed = [this] {
        if (changed) changed();
    };
    if (modal) modal(true);
    if (changed) changed();
    if (opened) opened();
    // The dialog may have finished already, for instance during opened(). A quit before exec has
    // no effect, so the loop must not start then.
    if (!dialog.finished()) loop.exec();
    stack_.pop_back();
    if (modal) modal(false);
    // Only when the outermost dialog has gone may new ones open again.
    if (stack_.empty()) abandoned_ = false;
    dialog.changed = nullptr;
    if (changed) changed();
    return dialog.result();
}

void DialogRunner::finishCheck() {
    if (!stack_.empty() && stack_.back().dialog->finished()) stack_.back().loop->quit();
}

void DialogRunner::key(DialogKey key) {
    if (ScreenDialog* d = top()) d->key(key);
    finishCheck();
}

void DialogRunner::typeText(const std::u16string& text) {
    if (ScreenDialog* d = top()) d->typeText(text);
    finishCheck();
}

void DialogRunner::click(int x, int y) {
    if (ScreenDialog* d = top()) d->click(x, y);
    finishCheck();
}

void DialogRunner::softKey(int index) {
    if (ScreenDialog* d = top()) d->softKey(index);
    finishCheck();
}

bool DialogRunner::answer(UiAnswer answer) {
    ScreenDialog* d = top();
    if (!d) return false;
    const bool taken = d->answer(answer);
    finishCheck();
    return taken;
}

bool DialogRunner::command(int id) {
    ScreenDialog* d = top();
    if (!d) return false;
    const bool taken = d->command(id);
    finishCheck();
    return taken;
}

void DialogRunner::abandonAll() {
    abandoned_ = true;
    for (Open& o : stack_) o.loop->quit();
}
