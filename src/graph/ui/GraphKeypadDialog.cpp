/*
 * Shows the keypad picture above a check box in a modal dialog and hands the box's state back
 * through a reference. The dialog works on a copy of the flag, and runGraphKeypadDialog writes the
 * caller's flag only after the modal run has ended with 1.
 */
#include "graph/ui/GraphKeypadDialog.h"

#include "graph/KeypadPicture.h"
#include "graph/ui/GraphDialogLayout.h"
#include "graph/ui/GraphDialogs.h"
#include "shell/kit/CheckBox.h"
#include "shell/kit/OkCancel.h"

namespace {

// The picture as a dialog row: only its keys, so the box below it still
// fits on the screen.
class KeypadPictureRow final : public DialogControl {
public:
    int height(const TextMetrics&, int) const override { return keypadpicture::KeysHeight; }
    void paint(Painter& painter, const DialogRect& area, bool) const override {
        drawKeypadPicture(painter, area.x, area.y);
    }
    std::u16string rowText() const override { return u"(keypad picture)"; }
};

}  // namespace

GraphKeypadDialog::GraphKeypadDialog(bool onBackground) : ScreenDialog(u"Graph Keypad") {
    add(std::make_unique<KeypadPictureRow>(), graphdialog::KeypadIndent);
    background_ = &add(std::make_unique<CheckBox>(u"Show on background", onBackground), graphdialog::KeypadIndent);
    setFocus(*background_);
    setOkCancel(*this, [this] { finish(1); }, 0);
}

int runGraphKeypadDialog(DialogHost& host, bool& keypadOnBackground) {
    GraphKeypadDialog dialog(keypadOnBackground);
    const int result = host.runModal(dialog);
    // The box is read after the run, which works because the dialog object lives until this
    // function returns.
    if (result == 1) keypadOnBackground = dialog.backgroundBox().checked();
    return result;
}
