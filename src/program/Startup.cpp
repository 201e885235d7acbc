// The start-up, default and current workspaces, and the commands of the
// Workspace menu that load or save them.
#include "language/Errors.h"
#include "language/Evaluator.h"
#include "platform/WholeFile.h"
#include "program/Program.h"
#include "workspace/LoadOptions.h"
#include "workspace/ScriptDirectory.h"
#include "workspace/ScriptEngine.h"

namespace {

// A host file named on a command line, read whole; nullopt when it cannot be.
std::optional<std::string> readHostFile(const std::filesystem::path& path) {
    WholeFile file = readWholeFile(path, wsfile::LargestFileBytes);
    if (!file.ok()) return std::nullopt;
    return std::move(file.bytes);
}

bool endsWithSuw(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    return name.size() >= 4 && name.compare(name.size() - 4, 4, ".suw") == 0;
}

}  // namespace

void Program::unloadAllFunctions() { scripts_.unloadAllFunctions(); }
void Program::unloadFunctionForPath(std::u16string_view path) { scripts_.unloadFunctionForPath(path); }

std::u16string Program::defaultWorkspacePath() const { return files_.programDirectory() + u"default.suw"; }
std::u16string Program::startupWorkspacePath() const { return files_.programDirectory() + u"startup.suw"; }
std::u16string Program::preferencesPath() const { return files_.programDirectory() + u"prefs.prf"; }

bool Program::saveDefault() { return saveWorkspace(defaultWorkspacePath(), false); }
bool Program::saveStartup() { return saveWorkspace(startupWorkspacePath(), false); }

bool Program::loadStartup() { return loadWorkspace(startupWorkspacePath(), uint32_t(loadopt::Everything)); }

bool Program::loadDefault(int32_t options) {
    scriptAborted_ = false;
    if (options == loadopt::Cancelled) {
        options = askLoadOptions_ ? askLoadOptions_() : loadOptionsWord(true, true, true, true);
        if (options == loadopt::Cancelled) return false;
    }
    if (!loadWorkspace(defaultWorkspacePath(), uint32_t(options))) return false;
    list_.activeIndex = 0;
    list_.firstVisible = 0;
    ListContext cx = listContext();
    showActiveBlock(cx);
    evaluateAllBlocks();
    applyFormatSettings();
    ui_->requestRepaint();
    return true;
}

bool Program::openWorkspace(std::u16string_view path, int32_t options) {
    return finishOpen(loadWorkspace(path, uint32_t(options)), options, path);
}

bool Program::openWorkspaceBytes(const std::optional<std::string>& bytes, int32_t options,
                                 std::u16string_view currentPath) {
    WorkspaceReadRequest request;
    request.options = uint32_t(options);
    return finishOpen(loadWorkspaceBytes(bytes, request), options, currentPath);
}

bool Program::finishOpen(bool loaded, int32_t options, std::u16string_view currentPath) {
    if (!loaded) showError(*ui_, *this, err::CantOpenFile);
    // Only a file whose blocks came in becomes the workspace's file: one that
    // could not be read or was refused left the old blocks, which do not
    // belong to it (a version-6 file, loaded but reported, does).
    const bool contentIn = lastLoad_ && (lastLoad_->read == WorkspaceRead::Loaded ||
                                         lastLoad_->read == WorkspaceRead::LoadedVersion6);
    if (!(uint32_t(options) & loadopt::SkipEquations) && contentIn) setCurrentWorkspacePath(currentPath);
    evaluateAllBlocks();
    shrinkStack(interp_);
    undo_.clear();
    applyFormatSettings();
    return loaded;
}

bool Program::saveWorkspaceAs(std::u16string_view path) {
    if (!saveWorkspace(path, false)) {
        showError(*ui_, *this, err::CantSave);
        return false;
    }
    setCurrentWorkspacePath(path);
    unloadFunctionForPath(path);
    return true;
}

void Program::chooseScriptDirectory(const std::optional<std::u16string>& chosen) {
    if (!chosen) {
        ui_->messageBox(ScriptDirectoryNotChosenText, ScriptDirectoryCaption, UiIcon::Information,
                        UiButtons::Ok);
        return;
    }
    if (auto dir = scriptDirectoryFromChoice(*chosen)) setScriptDirectory(std::move(*dir));
}

void Program::startUp(const std::optional<std::filesystem::path>& commandLineFile,
                      const std::vector<std::u16string>& libraryNames) {
    files_.removeAbandonedSaves(files_.programDirectory());
    files_.removeAbandonedSaves(files_.documentsDirectory());
    readPreferences(libraryNames);
    loadStartup();
    evaluateAllBlocks();
    if (prefs_.rpnMode) {
        // What the "RPN/AOS" command does to the workspace when it switches on.
        rpnMode_ = true;
        rpnState_ = {0, 0};
    }
    if (commandLineFile && endsWithSuw(*commandLineFile))
        openWorkspaceBytes(readHostFile(*commandLineFile), 0, u"");
    else
        loadDefault(loadopt::Everything);
}

void Program::shutDown(const std::vector<std::u16string>& libraryNames) {
    saveDefault();
    writePreferences(libraryNames);
}
