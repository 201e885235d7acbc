// The file commands of the Workspace menu and the save key: the browser
// first, then the load options, the save, the export or the new script
// directory.
#include "language/Errors.h"
#include "program/CommandIds.h"
#include "program/Workbench.h"
#include "workspace/LoadOptions.h"
#include "workspace/WorkspaceFunctionNaming.h"

namespace {

const char16_t* const ExportFailedText = u"Can't export the workspace.\nThe text file could not be written.";

}  // namespace

bool Workbench::loadFromBrowser() {
    const auto path = shell_.fileBrowser(BrowserMode::Load, program_.scriptDirectory());
    if (!path) return false;
    const int32_t options = shell_.loadOptionsDialog();
    if (options == loadopt::Cancelled) return false;
    program_.openWorkspace(*path, options);
    revealBlocksBeforeActive();
    const BlockList& list = program_.blockList();
    setRpnActive(list.activeIndex == list.count() - 1);
    shell_.repaintScreen();
    return true;
}

bool Workbench::saveFromBrowser() {
    program_.commitEditLine(CommitStore);
    const auto path = shell_.fileBrowser(BrowserMode::Save, program_.scriptDirectory());
    // The commit may have changed the list, cancelled or not.
    if (!path) return true;
    warnIfNotCallable(program_.ui(), *path);
    program_.saveWorkspaceAs(*path);
    return true;
}

bool Workbench::saveToCurrent() {
    const std::u16string path = program_.currentWorkspacePath();
    if (path.empty()) {
        shell_.postCommand(cmd::Save);
        return false;
    }
    // What is being typed belongs to the workspace that is saved.
    program_.commitEditLine(CommitStore);
    program_.saveWorkspaceAs(path);
    return true;
}

bool Workbench::exportFromBrowser() {
    const auto path = shell_.fileBrowser(BrowserMode::Export, program_.scriptDirectory());
    if (!path) return false;
    if (!program_.exportText(*path))
        program_.ui().messageBox(ExportFailedText, browserTitle(BrowserMode::Export), UiIcon::Error, UiButtons::Ok);
    return true;
}

bool Workbench::chooseScriptDirectory() {
    program_.chooseScriptDirectory(shell_.fileBrowser(BrowserMode::ChooseFolder, program_.scriptDirectory()));
    return true;
}
