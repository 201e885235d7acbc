/*
 * Builds a modal dialog of four check boxes, all ticked at first, and hands back their state
 * packed into one options word. OK finishes with word(), read at the moment it is pressed;
 * cancelling finishes with loadopt::Cancelled.
 */
#include "workspace/ui/LoadOptionsDialog.h"

#include "shell/kit/CheckBox.h"
#include "shell/kit/DialogStyle.h"
#include "shell/kit/Label.h"
#include "shell/kit/OkCancel.h"
#include "workspace/LoadOptions.h"

LoadOptionsDialog::LoadOptionsDialog() : ScreenDialog(u"Workspace Options") {
    add(std::make_unique<Label>(u"Load Workspace:"));
    equations_ = &add(std::make_unique<CheckBox>(u"Equations", true));
    variables_ = &add(std::make_unique<CheckBox>(u"Variables", true));
    deleteExisting_ = &add(std::make_unique<CheckBox>(u"Delete Existing", true), dialogstyle::Indent);
    functions_ = &add(std::make_unique<CheckBox>(u"Functions", true));
    variables_->onToggle = [this] { deleteExisting_->setEnabled(variables_->checked()); };
    setOkCancel(*this, [this] { finish(word()); }, loadopt::Cancelled);
}

// Delete Existing is combined with Variables here, so a tick left in the disabled box does not
// reach the word.
int32_t LoadOptionsDialog::word() const {
    return loadOptionsWord(equations_->checked(), variables_->checked(),
                           variables_->checked() && deleteExisting_->checked(), functions_->checked());
}

int32_t runLoadOptionsDialog(DialogHost& host) {
    LoadOptionsDialog dialog;
    return host.runModal(dialog);
}
