// The "Workspace Options" dialog asked before a workspace is loaded from the
// menu: which parts of the file to take. "Delete Existing" is disabled
// while "Variables" is unchecked (clearing the variables and loading none
// would only lose them), and then counts as unchecked.
#pragma once
#include <cstdint>

#include "shell/kit/DialogHost.h"
#include "shell/kit/ScreenDialog.h"

class CheckBox;

class LoadOptionsDialog final : public ScreenDialog {
public:
    LoadOptionsDialog();

    CheckBox& equationsBox() const { return *equations_; }
    CheckBox& variablesBox() const { return *variables_; }
    CheckBox& deleteExistingBox() const { return *deleteExisting_; }
    CheckBox& functionsBox() const { return *functions_; }
    // The options word the boxes give now (loadOptionsWord).
    int32_t word() const;

private:
    CheckBox* equations_;
    CheckBox* variables_;
    CheckBox* deleteExisting_;
    CheckBox* functions_;
};

// Runs the dialog on `host`: the options word, or loadopt::Cancelled (-1).
int32_t runLoadOptionsDialog(DialogHost& host);
