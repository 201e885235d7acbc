/*
 * Asks for a folder name in a modal dialog and gives back the text, or nullopt when the dialog
 * ends with anything but 1.
 */
#include "workspace/ui/FolderNameDialog.h"

#include "shell/kit/Label.h"
#include "shell/kit/OkCancel.h"
#include "shell/kit/TextField.h"
#include "workspace/FileBrowserModel.h"

FolderNameDialog::FolderNameDialog() : ScreenDialog(u"") {
    add(std::make_unique<Label>(FolderNamePrompt));
    field_ = &add(std::make_unique<TextField>(u"", 0, MaxBrowserNameChars));
    setOkCancel(*this, [this] { finish(1); }, 0);
}

// An empty field gives an empty string, which runFolderNameDialog() returns as a name and not as
// nullopt.
std::u16string FolderNameDialog::name() const { return field_->text().substr(0, MaxBrowserNameChars); }

std::optional<std::u16string> runFolderNameDialog(DialogHost& host) {
    FolderNameDialog dialog;
    if (host.runModal(dialog) != 1) return std::nullopt;
    return dialog.name();
}
