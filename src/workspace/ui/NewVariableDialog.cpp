/*
 * Lets the user type a variable name or take one from a list, and ends with the index of that
 * global variable. A marked suggestion only fills the field, and ok() reads nothing but the field,
 * so typed and suggested names go through the same check. Every way out without a usable variable
 * ends in -1.
 */
#include "workspace/ui/NewVariableDialog.h"

#include "language/Interpreter.h"
#include "shell/kit/ListView.h"
#include "shell/kit/TextField.h"
#include "workspace/VariablesPage.h"

namespace {
constexpr int Cancelled = -1;
constexpr int LabelWidth = 38;
// The suggestions fill the page under the field.
constexpr int ListRows = 9;
}  // namespace

NewVariableDialog::NewVariableDialog(Interpreter& interpreter, Ui& ui, std::vector<std::u16string> suggestions)
    : ScreenDialog(u"New Variable"), interpreter_(interpreter), ui_(ui) {
    name_ = &add(std::make_unique<TextField>(u"Name:", LabelWidth, NewVariableNameChars));
    list_ = &add(std::make_unique<ListView>(ListRows));
    std::vector<ListRow> rows;
    for (std::u16string& s : suggestions) rows.push_back({{std::move(s)}});
    list_->setRows(std::move(rows));
    list_->onSelect = [this] {
        const int at = list_->selected();
        if (at < 0) return;
        // An entry that yields no name leaves the field as it was.
        if (const auto name = nameFromDefvarsEntry(list_->rows()[size_t(at)].cells[0])) name_->setText(*name);
    };
    setSoftKey(0, u"OK", [this] { ok(); });
    setSoftKey(1, u"Cancel", [this] { finish(Cancelled); });
    // An empty field keeps the focus: Back never cancels here.
    setBackAction([this] { setFocus(*name_); });
    setDefaultResult(Cancelled);
    setFocus(*name_);
}

// The two refusals return without finish(), so the dialog stays open with the text still in the
// field to be corrected. An empty name ends it just as Cancel does.
void NewVariableDialog::ok() {
    const std::u16string& name = name_->text();
    switch (checkNewVariableName(interpreter_, name)) {
    case NewVariableCheck::Empty: finish(Cancelled); return;
    case NewVariableCheck::UsedByFunction:
        ui_.messageBox(NameUsedByFunctionText, NewVariableErrorCaption, UiIcon::Error, UiButtons::Ok);
        return;
    case NewVariableCheck::NotLetters:
        ui_.messageBox(NameNotLettersText, NewVariableErrorCaption, UiIcon::Error, UiButtons::Ok);
        return;
    case NewVariableCheck::Fine: break;
    }
    // Asked for only after the check, because it makes the variable when there is none of that
    // name; a refused name must not leave one behind.
    const int index = newVariableIndex(interpreter_, name);
    // The caller sees an index from 0 to MaxNames - 1 or -1, nothing else; MaxNames itself already
    // counts as out of range.
    finish(index >= 0 && index < VariableTable::MaxNames ? index : Cancelled);
}

bool NewVariableDialog::answer(UiAnswer answer) {
    if (answer != UiAnswer::Cancel) return ScreenDialog::answer(answer);
    finish(Cancelled);
    return true;
}

int runNewVariableDialog(DialogHost& host, Interpreter& interpreter, Ui& ui, std::vector<std::u16string> suggestions) {
    NewVariableDialog dialog(interpreter, ui, std::move(suggestions));
    // 0 is a valid index here, so callers must test for a negative result, not for zero.
    return host.runModal(dialog);
}
