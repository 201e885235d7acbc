// The program's whole state, and the wiring between its parts. One Program
// per run (a test makes a fresh one); nothing of it is global.
//
// Owns: the Interpreter (stack, variables), the block list, the format
// settings, the held block, the function block table, the undo record, the
// device file system and the script engine (its ScriptContext is this).
// Uses, without owning: a Ui (a HeadlessUi of its own unless one is given),
// an EditLine (a PlainEditLine of its own unless set) and ListMetrics
// (FixedListMetrics of its own unless set).
//
// As the language's host it answers for the function block table, the block
// list's answers (ANS), the workspace files of the script directory and the
// save()/load() of scripts; the Libraries get the answers of the null host
// until they are wired in.
//
// Workspace files (WorkspaceIo.cpp), the start-up, default and current
// workspaces (Startup.cpp) and the preferences (ProgramPreferences.cpp) are
// the model side of the menu commands: the window only calls them.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "format/FormatSettings.h"
#include "graph/GraphView.h"
#include "graph/PlotSet.h"
#include "input/RpnFlags.h"
#include "language/Interpreter.h"
#include "language/LanguageHost.h"
#include "libraries/LibrarySet.h"
#include "platform/DeviceFileSystem.h"
#include "platform/Ui.h"
#include "program/GraphSettings.h"
#include "program/HeadlessUi.h"
#include "workspace/BlockList.h"
#include "workspace/FixedListMetrics.h"
#include "workspace/FunctionBlocks.h"
#include "workspace/PlainEditLine.h"
#include "workspace/PreferencesState.h"
#include "workspace/ScriptContext.h"
#include "workspace/ScriptEngine.h"
#include "workspace/UndoRecord.h"
#include "workspace/files/WorkspaceCodec.h"

// What the last load found in its file, for a caller that reports it.
struct WorkspaceLoadFacts {
    WorkspaceRead read = WorkspaceRead::Refused;
    uint16_t version = 0;     // as the header gave it (1 for a file shorter than one)
    bool endedEarly = false;  // the bytes ended inside a section
    int blocksRead = 0;       // whole block records taken into the list
};

class Program final : public LanguageHost, public ScriptContext {
public:
    // ui may be null (a HeadlessUi is used). The file system maps the device
    // paths; the start-up workspaces and preferences are not read here.
    explicit Program(DeviceFileSystem files, Ui* ui = nullptr);
    ~Program() override;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Interpreter& interpreter() override { return interp_; }
    BlockList& blockList() override { return list_; }
    const BlockList& blockList() const { return list_; }
    FormatSettings& formats() { return formats_; }
    const FormatSettings& formats() const { return formats_; }
    FunctionBlockTable& functionBlocks() { return functions_; }
    UndoRecord& undoRecord() { return undo_; }
    const Block* heldBlock() const { return held_.get(); }
    const DeviceFileSystem& files() const { return files_; }
    Ui& ui() override { return *ui_; }
    EditLine& editLine() { return *editLine_; }
    ListMetrics& listMetrics() { return *metrics_; }

    // Null restores the Program's own.
    void setUi(Ui* ui);
    void setEditLine(EditLine* editLine);
    void setListMetrics(ListMetrics* metrics);

    // The script directory (device path ending in "\"): where callable
    // workspaces live. "\My Documents\" until the preferences or the user
    // set another; also without a preferences file, where an empty directory
    // would make every script file path relative, which the device refuses.
    const std::u16string& scriptDirectory() const { return scriptDirectory_; }
    void setScriptDirectory(std::u16string directory);

    // ---- Libraries (ProgramLibraries.cpp) ----
    // Loads the Libraries of the program directory (once, at start; files
    // skipped are named on `log`) and hands them this Program's interpreter,
    // Ui and script directory through the host table. Returns how many.
    int loadLibraries(std::ostream& log);
    LibrarySet& libraries() { return libraries_; }
    const LibrarySet& libraries() const { return libraries_; }
    // The loaded Libraries' names, in order (for menus and the preferences).
    std::vector<std::u16string> libraryNames() const { return libraries_.names(); }

    // RPN entry: the mode chosen and whether it is in force now.
    bool rpnMode() const { return rpn_.mode; }
    bool rpnActive() const { return rpn_.active; }
    RpnFlags& rpn() { return rpn_; }
    // The mode alone (as the preferences keep it); off ends RPN entry too.
    void setRpnMode(bool on) {
        rpn_.mode = on;
        if (!on) rpn_.active = false;
    }
    // "RPN/AOS": the mode switched; on, RPN entry is in force on the last
    // block and the workspace's two state words are 0. Returns whether
    // RPN entry in force changed (the legend's overlay).
    bool toggleRpnMode();
    bool scriptAborted() const { return scriptAborted_; }
    void setScriptAborted(bool on) { scriptAborted_ = on; }

    // Call after changing the current format slot: rebuilds the display
    // format and lets the evaluator round as the slot says.
    void applyFormatSettings();

    // The parts the list operations reach, for this moment's mode.
    ListContext listContext();

    // The list commands, on the active block unless said otherwise.
    bool commitEditLine(int form);
    void evaluateAllBlocks();
    void insertBlock();
    void deleteBlock();
    void deleteBlocksAbove();
    void deleteBlocksBelow();
    void copyToHeld();
    void pasteFromHeld();
    void copyAnswerToClipboard(int i, bool degrees);
    // "Clear Variables": compacts the table against the list, the function
    // blocks and the held block.
    void compactVariables();
    // "Clear Eqns.": one empty block, empty edit line, empty description,
    // no current workspace path, undo kind 0.
    void clearBlocks();
    // "Clear All": "Clear Eqns." and, besides, the workspace functions
    // unloaded, the variables compacted and the evaluator's stack reset.
    // The function blocks stay.
    void clearAll();
    // "Clear Variables": the workspace functions unloaded, the variables
    // compacted and the evaluator's stack reset.
    void clearVariables();
    // "Reset Workspace": the workspace as a fresh start makes it: no
    // workspace functions, description or current path, one empty block,
    // the variables compacted, the stack reset, undo kind 0, then
    // startup.suw loaded and every block evaluated; the last block is active
    // with the one before it first visible.
    void resetWorkspace();
    // Gives memory back: the workspace functions unloaded, the stack reset
    // and every variable value and block answer trimmed to its size.
    void compactMemory();

    // ---- Workspace files (WorkspaceIo.cpp) ----
    // The workspace's help text, kept from the file it was loaded from.
    const std::u16string& description() const { return description_; }
    void setDescription(std::u16string text) { description_ = std::move(text); }
    // The graph settings a workspace carries, kept for the graph view.
    GraphSettings& graphSettings() { return graph_; }
    const GraphSettings& graphSettings() const { return graph_; }
    // ---- The graph ----
    // The view (mapping, options, trace cursor, the window's flags) and the
    // plot records. A loaded workspace's graph settings go into the view at
    // once; the graph window gives the view back (keepGraphSettings) after
    // it changed it, so a save writes what the graph shows.
    GraphView& graphView() { return graphView_; }
    const GraphView& graphView() const { return graphView_; }
    PlotSet& plots() { return plots_; }
    const PlotSet& plots() const { return plots_; }
    void keepGraphSettings() { graph_.takeFrom(graphView_); }
    // Whether the graph covers the screen (the window says so; scripts ask
    // through CONTIFGRAPHING).
    void setGraphShowing(bool on) { graphShowing_ = on; }
    bool graphShowing() override { return graphShowing_; }

    // Two state words of the entry mode kept with the workspace (written back
    // as read; switching RPN entry on sets both to 0).
    std::array<uint16_t, 2>& rpnStateWords() { return rpnState_; }

    // The version-5 file of this workspace. variablesOnly (save() of a
    // script): header, description, settings and variables, then no
    // function blocks and no blocks.
    std::vector<uint8_t> encodeWorkspaceFile(bool variablesOnly) const;
    // Writes encodeWorkspaceFile to a device path. The old file is replaced
    // atomically: a save that fails at any point leaves it whole. False when
    // the file cannot be written (a refused path included).
    bool saveWorkspace(std::u16string_view path, bool variablesOnly);

    // Loads a workspace file of a device path: an ordinary load governed by
    // the loadopt bits of request.options, all variables or one variable.
    // True for versions 1-5. A file that cannot be read: false, nothing
    // changes. Version 6: loaded but false; 7 and above (and 0): only x y z
    // t made sure of, false; one variable not in the file: nothing stored,
    // false. The blocks are not evaluated here (openWorkspace does that).
    bool loadWorkspace(std::u16string_view path, const WorkspaceReadRequest& request);
    bool loadWorkspace(std::u16string_view path, uint32_t options);
    // The same from bytes already read (a host file named on a command line);
    // nullopt stands for a file that could not be read.
    bool loadWorkspaceBytes(const std::optional<std::string>& bytes,
                            const WorkspaceReadRequest& request);
    // Of the last load; nullopt when its file could not be read.
    const std::optional<WorkspaceLoadFacts>& lastLoad() const { return lastLoad_; }

    // "Export as Text...": asks whether the answers go along, then writes
    // the list as 8-bit text with CR LF line ends. False, without a message,
    // when the file cannot be written.
    bool exportText(std::u16string_view path);

    // ---- Start-up, default and current workspaces (Startup.cpp) ----
    // The file the workspace belongs to (device path; empty for none).
    const std::u16string& currentWorkspacePath() const { return currentPath_; }
    void setCurrentWorkspacePath(std::u16string_view path) { currentPath_ = std::u16string(path); }
    // programDirectory + "default.suw" / "startup.suw" / "prefs.prf".
    std::u16string defaultWorkspacePath() const;
    std::u16string startupWorkspacePath() const;
    std::u16string preferencesPath() const;

    // "Save Default" and exit; "Set as Startup". False when the file could
    // not be written (the old one stays whole); the caller reports it.
    bool saveDefault();
    bool saveStartup();
    // Loads startup.suw with options 32 (everything, old variables kept);
    // the blocks are not evaluated. False when missing (nothing reported).
    bool loadStartup();
    // Loads default.suw: options -1 first asks the load options question
    // (setLoadOptionsQuestion; Cancel loads nothing). On success block 0
    // becomes active and first visible, every block is evaluated and the
    // format applied. Failure: nothing more, no message.
    bool loadDefault(int32_t options);
    // "Load..." and a command-line file: loads, showing "Can't open the
    // file" on failure and going on; with equations loaded the path becomes
    // the current workspace path; then every block is evaluated, the stack
    // reset, the undo kind 0 and the format applied. Returns the load's result.
    bool openWorkspace(std::u16string_view path, int32_t options);
    // The same for a file read by the caller (nullopt: it could not be read).
    // `currentPath` becomes the current workspace path when equations were
    // loaded (empty for a file outside the device).
    bool openWorkspaceBytes(const std::optional<std::string>& bytes, int32_t options,
                            std::u16string_view currentPath);
    // "Save...": saves to the chosen device path; failure shows error 64.
    // On success the path becomes the current one and a loaded workspace
    // function of that file is dropped (its file changed).
    bool saveWorkspaceAs(std::u16string_view path);

    // The start-up of the files, in order: what killed saves left in the
    // program directory and documents is removed; the preferences; the
    // start-up workspace, evaluated, its last block active and in the edit
    // line; RPN entry as the preferences ask; the command-line file when its
    // name ends with ".suw" (openHostWorkspace), else the default workspace
    // with options 32 -- or, in its place, a recovery file the last run left
    // (Recovery.h), with a message saying so; the current Library from
    // quick-select slot 0 (Library 0 when it is empty); the format applied.
    // With a command-line file a left recovery file is kept as
    // "\My Documents\recovered.suw" (recovered2.suw, ... when taken) and
    // that is said. A damaged or partly readable prefs.prf, startup.suw,
    // default.suw or recovery.suw never stops the start: it is renamed
    // NAME.damaged (NAME.damaged2, ... when taken; no save replaces it), the
    // error is shown, and the start goes on as without the file. `libraryNames` are the loaded Libraries.
    void startUp(const std::optional<std::filesystem::path>& commandLineFile,
                 const std::vector<std::u16string>& libraryNames = {});
    // At exit: saveDefault, then writePreferences. A failure of either shows
    // error 64. Returns whether default.suw was written.
    bool shutDown(const std::vector<std::u16string>& libraryNames = {});
    // A host file (named on the command line, or handed over by a second
    // start) opened as "Load..." opens one, with options 0. False, with
    // nothing done, for a name not ending in ".suw"; otherwise openWorkspace's
    // result ("Can't open the file" shown on failure).
    bool openHostWorkspace(const std::filesystem::path& file);
    // programDirectory + "recovery.suw".
    std::u16string recoveryWorkspacePath() const;

    // The load options question of loadDefault(-1) (the "Workspace Options"
    // dialog): returns the options word or -1 for Cancel. Unset: 16, what
    // the dialog gives when left as it opens.
    void setLoadOptionsQuestion(std::function<int32_t()> ask) { askLoadOptions_ = std::move(ask); }

    // "Set Script Directory...": nullopt (the browser was cancelled) shows
    // the "not updated" box; an empty choice changes nothing.
    void chooseScriptDirectory(const std::optional<std::u16string>& chosen);

    // ---- Preferences (ProgramPreferences.cpp) ----
    // Reads prefs.prf at start-up: RPN mode, the two preset format slots,
    // the current slot, the quick-select Libraries (matched by name against
    // `libraryNames`, the loaded Libraries in order) and the script
    // directory. A missing or short file leaves the defaults.
    void readPreferences(const std::vector<std::u16string>& libraryNames);
    // The version-3 file (900 bytes) of the preferences as they now stand.
    std::vector<uint8_t> encodePreferencesFile(const std::vector<std::u16string>& libraryNames) const;
    // Writes prefs.prf (encodePreferencesFile) at exit, atomically. False
    // when it could not be written.
    bool writePreferences(const std::vector<std::u16string>& libraryNames) const;
    // Library indexes of the quick-select slots (-1 empty), and the Library
    // the preferences chose as the current one (-1 none).
    std::array<int16_t, prefsfile::LibrarySlots>& quickSelect() { return prefs_.quickSelect; }
    int preferredLibrary() const { return prefs_.currentLibrary; }

    // Script runs and workspace functions (ProgramScripts.cpp).
    ScriptEngine& scripts() { return scripts_; }
    // "Run from here": runs the list as a script from block `first`.
    void runFrom(int first);

    // LanguageHost. The Library questions go to the loaded Libraries.
    TokenCode libraryChar(char16_t ch) override { return libraries_.lookupChar(ch); }
    TokenCode libraryName(const char16_t* name) override { return libraries_.lookupName(name); }
    uint16_t libraryOperation(Interpreter& in, unsigned library, uint16_t code, bool degrees) override {
        return libraries_.operation(in, library, code, degrees);
    }
    int libraryGraph(Interpreter& in, void* sampleContext, void* plotRecords, int* plotRecordCount,
                     unsigned library, uint16_t code, bool degrees) override {
        return libraries_.graph(in, sampleContext, plotRecords, plotRecordCount, library, code, degrees);
    }
    std::optional<std::u16string> libraryString(unsigned library, unsigned number) override {
        return libraries_.string(library, number);
    }
    ErrorCode callWorkspace(Interpreter&, const char16_t* name, uint16_t top, int argc,
                            Matrix* holder, bool graphMode) override;
    int functionArgumentCount() override;
    int findFunctionBlock(const char16_t* name, int* paramCount) override;
    bool functionBlock(int slot, FunctionBlockView& view) override;
    int ansIndex() override { return list_.ansIndex; }
    int blockCount() override { return list_.count(); }
    const Matrix* blockAnswer(int i) override;
    bool workspaceFileExists(const char16_t* name) override;
    // save("name") / load("name"[, "var"]) of a script: the file name +
    // ".suw" in the script directory. A failed save, or a name that could
    // reach outside the directory, gives 64; a failed load, a variable the
    // file lacks, or such a name, 59.
    ErrorCode saveVariables(const char16_t* name) override;
    ErrorCode loadVariables(const char16_t* name, const char16_t* onlyVariable) override;

private:
    // The Libraries outlive everything that may hold their codes or call them.
    LibrarySet libraries_;
    // Tells the host table of a changed Ui or script directory.
    void publishHostContext();

    Interpreter interp_;
    BlockList list_;
    FormatSettings formats_;
    FunctionBlockTable functions_;
    std::unique_ptr<Block> held_;
    UndoRecord undo_;
    DeviceFileSystem files_;
    std::u16string scriptDirectory_;
    RpnFlags rpn_;
    bool scriptAborted_ = false;
    std::u16string description_;
    GraphSettings graph_;
    GraphView graphView_;
    PlotSet plots_;
    bool graphShowing_ = false;
    std::array<uint16_t, 2> rpnState_{};
    std::u16string currentPath_;
    PreferencesState prefs_;  // as read at start-up; rpnMode is what they asked for
    std::function<int32_t()> askLoadOptions_;
    std::optional<WorkspaceLoadFacts> lastLoad_;

    // The parts of a decoded record an ordinary load takes.
    void applyLoadedWorkspace(WorkspaceRecord& record, bool preferLocal);
    void applyLoadedSettings(const WorkspaceRecord& record);
    bool finishOpen(bool loaded, int32_t options, std::u16string_view currentPath);
    // loadDefault of another file (the recovery file) once the options are known.
    bool loadAsDefault(std::u16string_view path, int32_t options);
    // The start-up's damaged files: when `damaged`, renames the file aside
    // and shows the error; returns `damaged`.
    bool setAsideIfDamaged(std::u16string_view path, bool damaged);
    bool setAsideIfDamagedWorkspace(std::u16string_view path);
    void readStartupPreferences(const std::vector<std::u16string>& libraryNames);
    void takePreferences(const std::optional<std::string>& bytes, const std::vector<std::u16string>& libraryNames);
    void loadDefaultOrRecovery();
    void keepRecoveryBeside();
    void unloadAllFunctions();
    void unloadFunctionForPath(std::u16string_view path);

    HeadlessUi ownUi_;
    PlainEditLine ownEditLine_;
    FixedListMetrics ownMetrics_;
    Ui* ui_;
    EditLine* editLine_;
    ListMetrics* metrics_;

    // ScriptContext: what the script engine reaches of this state.
    WorkspaceFunctionSource functionSource() const override {
        return WorkspaceFunctionSource{files_, scriptDirectory_};
    }
    bool& scriptAbortFlag() override { return scriptAborted_; }

    // Last member: it refers to the others and goes first at destruction.
    ScriptEngine scripts_{*this};
};
