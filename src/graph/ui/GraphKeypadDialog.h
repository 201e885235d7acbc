// "Graph Keypad": the keypad picture and "Show on background", which has
// the focus. OK closes with 1 (the caller takes the box's state), Cancel
// with 0.
#pragma once
#include "shell/kit/ScreenDialog.h"

class CheckBox;

class GraphKeypadDialog final : public ScreenDialog {
public:
    explicit GraphKeypadDialog(bool onBackground);

    CheckBox& backgroundBox() const { return *background_; }

private:
    CheckBox* background_;
};
