// The "Export Picture" dialog: the name the graph's picture is saved under
// in the script directory, typed into one text field; OK or Cancel.
#pragma once
#include <optional>
#include <string>

#include "shell/kit/DialogHost.h"
#include "shell/kit/ScreenDialog.h"

class TextField;

class PictureNameDialog final : public ScreenDialog {
public:
    // `folder`: the script directory, shown above the name.
    explicit PictureNameDialog(const std::u16string& folder);
    TextField& nameField() const { return *name_; }

private:
    TextField* name_;
};

// The typed name, nullopt for Cancel.
std::optional<std::u16string> runPictureNameDialog(DialogHost& host, const std::u16string& folder);
