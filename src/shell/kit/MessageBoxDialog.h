// The message box, drawn in the screen: the caption as its title, the icon
// beside the wrapped text, and the buttons of `buttons` in a row ("OK",
// "OK Cancel", "Yes No", "Yes No Cancel"), the first one focused. The soft
// keys are the first button and "Cancel" or "No"; Back answers Cancel, or
// No, or OK, whichever the box has first in that order, and so does a host
// that ends the box early.
#pragma once
#include <string_view>
#include <vector>

#include "platform/Ui.h"
#include "shell/kit/DialogHost.h"
#include "shell/kit/ScreenDialog.h"

class MessageBoxDialog final : public ScreenDialog {
public:
    MessageBoxDialog(std::u16string_view text, std::u16string_view caption, UiIcon icon, UiButtons buttons);

    // Presses the button of `answer`; false when the box has no such button.
    bool answer(UiAnswer answer) override;
    UiAnswer answered() const { return UiAnswer(result()); }

private:
    std::vector<UiAnswer> answers_;
};

// Shows the box on `host` and returns the button pressed.
UiAnswer runMessageBox(DialogHost& host, std::u16string_view text, std::u16string_view caption, UiIcon icon,
                       UiButtons buttons);
