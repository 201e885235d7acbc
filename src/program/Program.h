// The program's whole state, and the wiring between its parts. One Program
// per run (a test makes a fresh one); nothing of it is global.
//
// Owns: the Interpreter (stack, variables), the block list, the format
// settings, the held block, the function block table, the undo record and
// the device file system. Uses, without owning: a Ui (a HeadlessUi of its
// own unless one is given), an EditLine (a PlainEditLine of its own unless
// set) and ListMetrics (FixedListMetrics of its own unless set).
//
// As the language's host it answers for the function block table, the block
// list's answers (ANS) and the workspace files of the script directory; the
// other questions (Libraries, workspace calls, save/load) get the answers of
// the null host until those parts exist.
#pragma once
#include <memory>
#include <string>

#include "format/FormatSettings.h"
#include "language/Interpreter.h"
#include "language/LanguageHost.h"
#include "platform/DeviceFileSystem.h"
#include "platform/Ui.h"
#include "program/HeadlessUi.h"
#include "workspace/BlockList.h"
#include "workspace/FixedListMetrics.h"
#include "workspace/FunctionBlocks.h"
#include "workspace/PlainEditLine.h"
#include "workspace/UndoRecord.h"

class ScriptEngine;  // workspace/ScriptEngine.h: script runs and workspace functions
struct ScriptEngineDeleter {
    void operator()(ScriptEngine*) const;
};

class Program final : public LanguageHost {
public:
    // ui may be null (a HeadlessUi is used). The file system maps the device
    // paths; the start-up workspaces and preferences are not read here.
    explicit Program(DeviceFileSystem files, Ui* ui = nullptr);
    ~Program() override;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Interpreter& interpreter() { return interp_; }
    BlockList& blockList() { return list_; }
    const BlockList& blockList() const { return list_; }
    FormatSettings& formats() { return formats_; }
    const FormatSettings& formats() const { return formats_; }
    FunctionBlockTable& functionBlocks() { return functions_; }
    UndoRecord& undoRecord() { return undo_; }
    const Block* heldBlock() const { return held_.get(); }
    const DeviceFileSystem& files() const { return files_; }
    Ui& ui() { return *ui_; }
    EditLine& editLine() { return *editLine_; }
    ListMetrics& listMetrics() { return *metrics_; }

    // Null restores the Program's own.
    void setUi(Ui* ui);
    void setEditLine(EditLine* editLine);
    void setListMetrics(ListMetrics* metrics);

    // The script directory (device path ending in "\"): where callable
    // workspaces live. "\My Documents\" until set; reading it from the
    // preferences belongs to their loading.
    const std::u16string& scriptDirectory() const { return scriptDirectory_; }
    void setScriptDirectory(std::u16string directory) { scriptDirectory_ = std::move(directory); }

    bool rpnMode() const { return rpnMode_; }
    void setRpnMode(bool on) { rpnMode_ = on; }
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
    // "Clear Eqns.": one empty block, empty edit line, undo kind 0.
    void clearBlocks();

    // Script runs and workspace functions (ProgramScripts.cpp).
    ScriptEngine& scripts() { return *scripts_; }
    // "Run from here": runs the list as a script from block `first`.
    void runFrom(int first);

    // LanguageHost.
    ErrorCode callWorkspace(Interpreter&, const char16_t* name, uint16_t top, int argc,
                            Matrix* holder, bool graphMode) override;
    int functionArgumentCount() override;
    int findFunctionBlock(const char16_t* name, int* paramCount) override;
    bool functionBlock(int slot, FunctionBlockView& view) override;
    int ansIndex() override { return list_.ansIndex; }
    int blockCount() override { return list_.count(); }
    const Matrix* blockAnswer(int i) override;
    bool workspaceFileExists(const char16_t* name) override;

private:
    Interpreter interp_;
    BlockList list_;
    FormatSettings formats_;
    FunctionBlockTable functions_;
    std::unique_ptr<Block> held_;
    UndoRecord undo_;
    DeviceFileSystem files_;
    std::u16string scriptDirectory_;
    bool rpnMode_ = false;
    bool scriptAborted_ = false;

    HeadlessUi ownUi_;
    PlainEditLine ownEditLine_;
    FixedListMetrics ownMetrics_;
    Ui* ui_;
    EditLine* editLine_;
    ListMetrics* metrics_;

    // Last member: it refers to the others and goes first at destruction.
    std::unique_ptr<ScriptEngine, ScriptEngineDeleter> scripts_;
    void makeScriptEngine();  // ProgramScripts.cpp
};
