// The small dialog that asks for the name of a new folder: the prompt
// "Folder Name" over a name field, "OK" and "Cancel". Back erases in the
// field; with the field empty it cancels.
#pragma once
#include <optional>
#include <string>

#include "shell/kit/DialogHost.h"
#include "shell/kit/ScreenDialog.h"

class TextField;

class FolderNameDialog final : public ScreenDialog {
public:
    // Results: 1 with the name in name(), 0 for Cancel.
    FolderNameDialog();

    TextField& field() const { return *field_; }
    // The name typed, at most MaxBrowserNameChars characters.
    std::u16string name() const;

private:
    TextField* field_;
};

// Runs the dialog on `host`: the name typed, or nullopt for Cancel.
std::optional<std::u16string> runFolderNameDialog(DialogHost& host);
