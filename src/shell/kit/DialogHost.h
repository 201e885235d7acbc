// What runs an in-screen dialog: the window implements it (a nested event
// loop that draws the dialog over the screen and routes keys, clicks and the
// two soft keys to it); tests use a host that feeds scripted input.
#pragma once

class ScreenDialog;

class DialogHost {
public:
    virtual ~DialogHost() = default;
    // Shows `dialog` until dialog.finished(), then returns dialog.result().
    // The dialog stays owned by the caller.
    virtual int runModal(ScreenDialog& dialog) = 0;
};
