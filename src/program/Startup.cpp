// The start-up, default and current workspaces, and the commands of the
// Workspace menu that load or save them.
#include "language/Errors.h"
#include "language/Evaluator.h"
#include "platform/Text.h"
#include "platform/WholeFile.h"
#include "program/Program.h"
#include "program/Recovery.h"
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

// Whether the bytes of a workspace file would load whole: a refused version,
// a version-6 file and one that ends inside a section are not.
bool wholeWorkspace(const std::string& bytes) {
    WorkspaceReadRequest request;
    request.options = uint32_t(loadopt::Everything);
    WorkspaceRecord record;
    return decodeWorkspace(std::string_view(bytes), request, record) == WorkspaceRead::Loaded &&
           !record.truncated;
}

std::u16string_view fileName(std::u16string_view path) { return path.substr(path.rfind(u'\\') + 1); }

// The first free name of stem + extension, stem + "2" + extension, ...;
// nullopt when none is.
std::optional<std::u16string> freeName(const DeviceFileSystem& files, std::u16string_view stem,
                                       std::u16string_view extension) {
    constexpr int MostTries = 99;
    for (int n = 1; n <= MostTries; ++n) {
        std::u16string name(stem);
        if (n > 1) name += fromUtf8(std::to_string(n));
        name += extension;
        if (!files.exists(name)) return name;
    }
    return std::nullopt;
}

}  // namespace

void Program::unloadAllFunctions() { scripts_.unloadAllFunctions(); }
void Program::unloadFunctionForPath(std::u16string_view path) { scripts_.unloadFunctionForPath(path); }

std::u16string Program::defaultWorkspacePath() const { return files_.programDirectory() + u"default.suw"; }
std::u16string Program::startupWorkspacePath() const { return files_.programDirectory() + u"startup.suw"; }
std::u16string Program::preferencesPath() const { return files_.programDirectory() + u"prefs.prf"; }
std::u16string Program::recoveryWorkspacePath() const { return files_.programDirectory() + u"recovery.suw"; }

bool Program::saveDefault() { return saveWorkspace(defaultWorkspacePath(), false); }
bool Program::saveStartup() { return saveWorkspace(startupWorkspacePath(), false); }

bool Program::loadStartup() { return loadWorkspace(startupWorkspacePath(), uint32_t(loadopt::Everything)); }

bool Program::loadDefault(int32_t options) {
    scriptAborted_ = false;
    if (options == loadopt::Cancelled) {
        options = askLoadOptions_ ? askLoadOptions_() : loadOptionsWord(true, true, true, true);
        if (options == loadopt::Cancelled) return false;
    }
    return loadAsDefault(defaultWorkspacePath(), options);
}

bool Program::loadAsDefault(std::u16string_view path, int32_t options) {
    if (!loadWorkspace(path, uint32_t(options))) return false;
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

bool Program::openHostWorkspace(const std::filesystem::path& file) {
    if (!endsWithSuw(file)) return false;
    return openWorkspaceBytes(readHostFile(file), 0, u"");
}

bool Program::setAsideIfDamaged(std::u16string_view path, bool damaged) {
    if (!damaged) return false;
    const std::u16string_view name = fileName(path);
    std::u16string text = std::u16string(name) + u" is damaged or could not be read whole, so it was not loaded.";
    const auto aside = freeName(files_, std::u16string(path) + u".damaged", u"");
    if (aside && files_.renameFile(path, *aside))
        text += u" It is kept as " + std::u16string(fileName(*aside)) + u".";
    else
        text += u" It could not be kept aside and will be replaced at exit.";
    ui_->messageBox(text, u"Error", UiIcon::Exclamation, UiButtons::Ok);
    return true;
}

bool Program::setAsideIfDamagedWorkspace(std::u16string_view path) {
    if (!files_.exists(path) || files_.isFolder(path)) return false;
    const auto bytes = files_.readFile(path, wsfile::LargestFileBytes);
    return setAsideIfDamaged(path, !bytes || !wholeWorkspace(*bytes));
}

void Program::loadDefaultOrRecovery() {
    if (recoveryLeftByCrash(*this) && !setAsideIfDamagedWorkspace(recoveryWorkspacePath()) &&
        loadAsDefault(recoveryWorkspacePath(), loadopt::Everything)) {
        ui_->messageBox(RecoveredText, RecoveredCaption, UiIcon::Information, UiButtons::Ok);
        return;
    }
    if (!setAsideIfDamagedWorkspace(defaultWorkspacePath())) loadDefault(loadopt::Everything);
}

void Program::keepRecoveryBeside() {
    if (!recoveryLeftByCrash(*this) || setAsideIfDamagedWorkspace(recoveryWorkspacePath())) return;
    const auto target = freeName(files_, files_.documentsDirectory() + u"recovered", u".suw");
    const auto bytes = files_.readFile(recoveryWorkspacePath(), wsfile::LargestFileBytes);
    if (!target || !bytes || !files_.writeFileAtomic(*target, *bytes)) return;
    files_.deleteFile(recoveryWorkspacePath());
    ui_->messageBox(RecoveredBesideText + *target + u".", RecoveredCaption, UiIcon::Information, UiButtons::Ok);
}

void Program::startUp(const std::optional<std::filesystem::path>& commandLineFile,
                      const std::vector<std::u16string>& libraryNames) {
    files_.removeAbandonedSaves(files_.programDirectory());
    files_.removeAbandonedSaves(files_.documentsDirectory());
    readStartupPreferences(libraryNames);  // also applies the current format slot
    if (!setAsideIfDamagedWorkspace(startupWorkspacePath())) loadStartup();
    evaluateAllBlocks();  // the last block active and first visible
    ListContext cx = listContext();
    showActiveBlock(cx);
    // The preferences' RPN entry: the mode cleared and switched on as "RPN/AOS" does.
    rpn_ = RpnFlags{};
    if (prefs_.rpnMode) toggleRpnMode();
    // The graph opens on its default ranges unless the workspace loaded next
    // brings its own view.
    graphView_.setRanges(graphView_.defaultXMin, graphView_.defaultXMax, graphView_.defaultYMin,
                         graphView_.defaultYMax);
    keepGraphSettings();
    if (commandLineFile && endsWithSuw(*commandLineFile)) {
        keepRecoveryBeside();
        openHostWorkspace(*commandLineFile);
    } else {
        loadDefaultOrRecovery();
    }
    const int16_t first = prefs_.quickSelect[0];
    libraries_.setCurrent(first >= 0 ? first : 0);
    applyFormatSettings();
    // The workspace loaded since may end elsewhere: RPN entry is for the last block.
    setRpnActive(rpn_, list_.activeIndex == list_.count() - 1);
}

bool Program::shutDown(const std::vector<std::u16string>& libraryNames) {
    const bool savedDefault = saveDefault();
    const bool savedPreferences = writePreferences(libraryNames);
    if (!savedDefault || !savedPreferences) showError(*ui_, *this, err::CantSave);
    return savedDefault;
}
