// The "New Variable" dialog: the field "Name:" (10 characters, focused at
// the start) over the list of suggested names from defvars.txt, "OK" and
// "Cancel". Marking a suggestion puts it into the field (unless it holds a
// digit, blank or operator). Back erases in the field while it has the
// focus, and otherwise moves the focus there; the replay's <CANCEL> cancels.
//
// OK checks the name (checkNewVariableName): a name a function, keyword or
// Library already has, or one with a character that is no letter, is said
// in an "Error" box and the dialog stays; an empty name gives -1; any other
// the index of its global variable, made when new.
//
// Uses the interpreter and the Ui given, which must outlive it.
#pragma once
#include <string>
#include <vector>

#include "language/Interpreter.h"
#include "platform/Ui.h"
#include "shell/kit/DialogHost.h"
#include "shell/kit/ScreenDialog.h"

class ListView;
class TextField;

class NewVariableDialog final : public ScreenDialog {
public:
    NewVariableDialog(Interpreter& interpreter, Ui& ui, std::vector<std::u16string> suggestions);

    TextField& nameField() const { return *name_; }
    ListView& list() const { return *list_; }

    bool answer(UiAnswer answer) override;

private:
    void ok();

    Interpreter& interpreter_;
    Ui& ui_;
    TextField* name_;
    ListView* list_;
};

// Runs the dialog on `host`: a global variable's index, or -1.
int runNewVariableDialog(DialogHost& host, Interpreter& interpreter, Ui& ui, std::vector<std::u16string> suggestions);
