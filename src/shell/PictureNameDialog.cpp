/*
 * Builds a small modal dialog with a folder line and one name field, and hands back what was
 * typed.
 */
#include "shell/PictureNameDialog.h"

#include "shell/kit/Label.h"
#include "shell/kit/OkCancel.h"
#include "shell/kit/TextField.h"

namespace {
constexpr int NameLabelWidth = 34;
constexpr size_t LongestName = 59;
}  // namespace

PictureNameDialog::PictureNameDialog(const std::u16string& folder) : ScreenDialog(u"Export Picture") {
    add(std::make_unique<Label>(u"Save the graph as a PNG in"));
    add(std::make_unique<Label>(folder));
    name_ = &add(std::make_unique<TextField>(u"Name:", NameLabelWidth, LongestName));
    setOkCancel(*this, [this] { finish(1); }, 0);
}

std::optional<std::u16string> runPictureNameDialog(DialogHost& host, const std::u16string& folder) {
    PictureNameDialog dialog(folder);
    // OK finishes with 1; any other result counts as Cancel. The text is taken before the dialog
    // is destroyed.
    if (host.runModal(dialog) != 1) return std::nullopt;
    return dialog.nameField().text();
}
