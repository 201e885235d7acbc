// A dialog of edit fields where Back only erases in the focused field and
// never closes the dialog, so clearing a field cannot throw away the other
// edits; Cancel is the right soft key (and the replay's Cancel answer).
#pragma once
#include <string>

#include "shell/kit/ScreenDialog.h"

class BackErasingDialog : public ScreenDialog {
public:
    explicit BackErasingDialog(std::u16string title) : ScreenDialog(std::move(title)) {
        setBackAction([] {});
    }
    bool answer(UiAnswer a) override {
        if (a != UiAnswer::Cancel) return ScreenDialog::answer(a);
        softKey(1);
        return true;
    }
};
