/*
 * Builds the program's state and carries out the list, variable and reset commands on it. The list
 * commands mostly pack that state into a fresh ListContext and pass it to the free function of the
 * same name, which does the work. Ui, edit line and metrics are reached through pointers that fall
 * back to the Program's own objects, so they need no null checks. Commands that compact variables
 * or reset the stack unload the workspace functions first.
 */
#include "program/Program.h"

#include <algorithm>

#include "workspace/AnswerClipboard.h"
#include "language/Evaluator.h"
#include "libraries/HostApi.h"
#include "workspace/CompactVariables.h"
#include "workspace/ScriptDirectory.h"

// Members are built in the header's order: files_ comes before scriptDirectory_, which reads it,
// and the own Ui, edit line and metrics come before the pointers that may name them.
Program::Program(DeviceFileSystem files, Ui* ui)
    : files_(std::move(files)),
      scriptDirectory_(files_.documentsDirectory()),
      ownMetrics_(&formats_),
      ui_(ui ? ui : &ownUi_),
      editLine_(&ownEditLine_),
      metrics_(&ownMetrics_) {
    interp_.host = this;
    applyFormatSettings();
}

Program::~Program() {
    // The blocks go before the Interpreter; nothing may call back into this
    // host while the members are taken down.
    interp_.host = &nullLanguageHost();
    // A Program without Libraries never published itself to the host table, so clearing it here
    // could drop another Program's context.
    if (libraries_.count()) clearHostContext();
}

void Program::setUi(Ui* ui) {
    ui_ = ui ? ui : &ownUi_;
    // The host table was given the previous Ui pointer and has to get the new one.
    publishHostContext();
}

void Program::setScriptDirectory(std::u16string directory) {
    scriptDirectory_ = std::move(directory);
    publishHostContext();
}
// Nothing is published here or for the metrics, since the host table is given neither. The object
// passed in is not owned and must stay alive while it is set.
void Program::setEditLine(EditLine* editLine) { editLine_ = editLine ? editLine : &ownEditLine_; }
void Program::setListMetrics(ListMetrics* metrics) { metrics_ = metrics ? metrics : &ownMetrics_; }

void Program::applyFormatSettings() {
    applyFormat(formats_);
    interp_.roundResults = formats_.currentSlot().roundResults;
}

ListContext Program::listContext() {
    return ListContext{list_, interp_, *editLine_, *metrics_, *ui_, undo_, scriptAborted_, rpn_.mode};
}

bool Program::toggleRpnMode() {
    if (rpn_.mode) {
        const bool changed = setRpnActive(rpn_, false);
        rpn_.mode = false;
        return changed;
    }
    rpn_.mode = true;
    rpnState_ = {0, 0};
    // In force for the last block only: the stack is the blocks above it.
    return setRpnActive(rpn_, list_.activeIndex == list_.count() - 1);
}

bool Program::commitEditLine(int form) {
    ListContext cx = listContext();
    return ::commitEditLine(cx, form);
}

void Program::evaluateAllBlocks() {
    ListContext cx = listContext();
    ::evaluateAllBlocks(cx);
}

void Program::insertBlock() {
    ListContext cx = listContext();
    ::insertBlock(cx, list_.activeIndex);
}

void Program::deleteBlock() {
    ListContext cx = listContext();
    ::deleteBlock(cx, list_.activeIndex);
}

void Program::deleteBlocksAbove() {
    ListContext cx = listContext();
    ::deleteBlocksAbove(cx, list_.activeIndex);
}

void Program::deleteBlocksBelow() {
    ListContext cx = listContext();
    ::deleteBlocksBelow(cx, list_.activeIndex);
}

void Program::copyToHeld() { ::copyToHeld(list_, list_.activeIndex, held_); }

void Program::pasteFromHeld() {
    ListContext cx = listContext();
    ::pasteFromHeld(cx, list_.activeIndex, held_.get());
}

void Program::copyAnswerToClipboard(int i, bool degrees) {
    ::copyAnswerToClipboard(*ui_, formats_, list_, i, degrees);
}

void Program::compactVariables() {
    // A loaded workspace function's tokens name global variables by index;
    // after the renumbering they would name others.
    unloadAllFunctions();
    // Whatever still holds variable indexes must be listed, or its tokens would keep the old
    // numbers. The held entry is null when nothing is held.
    std::vector<Block*> blocks;
    for (auto& b : list_.blocks) blocks.push_back(b.get());
    for (int k = 0; k < FunctionBlockTable::Slots; ++k) blocks.push_back(functions_.at(k));
    blocks.push_back(held_.get());
    ::compactVariables(interp_, blocks);
}

void Program::clearBlocks() {
    list_.reset();
    description_.clear();
    currentPath_.clear();
    editLine_->setText(u"");
    undo_.clear();
    metrics_->updateScrollBar();
    ui_->requestRepaint();
}

void Program::clearAll() {
    unloadAllFunctions();
    // Emptying the list before compacting means the old blocks no longer count as users of
    // variables; function blocks and the held block still do.
    clearBlocks();
    compactVariables();
    shrinkStack(interp_);
}

void Program::clearVariables() {
    compactVariables();
    shrinkStack(interp_);
}

void Program::resetWorkspace() {
    unloadAllFunctions();
    description_.clear();
    list_.reset();
    clearVariables();
    undo_.clear();
    // The result is ignored on purpose of order: the list was reset above, so evaluation has a
    // list to work on even without a start-up file.
    loadStartup();
    evaluateAllBlocks();
    list_.activeIndex = int16_t(list_.count() - 1);
    // With 5 blocks, block 4 is active and 3 first visible; with a single block, max keeps the
    // index at 0 instead of -1.
    list_.firstVisible = int16_t(std::max(0, list_.count() - 2));
    ListContext cx = listContext();
    showActiveBlock(cx);
    currentPath_.clear();
    metrics_->updateScrollBar();
}

void Program::compactMemory() {
    unloadAllFunctions();
    shrinkStack(interp_);
    // Values are packed in place without renumbering, so the variable indexes in block tokens stay
    // valid.
    for (Matrix& value : interp_.variables.varValues) packMatrix(&value);
    for (auto& block : list_.blocks) packMatrix(block->answer);
}

int Program::findFunctionBlock(const char16_t* name, int* paramCount) {
    return functions_.find(name, paramCount);
}

bool Program::functionBlock(int slot, FunctionBlockView& view) {
    return functions_.view(slot, view);
}

const Matrix* Program::blockAnswer(int i) {
    const Block* b = list_.at(i);
    return b ? b->answer : nullptr;
}

bool Program::workspaceFileExists(const char16_t* name) {
    if (!name || !name[0]) return false;
    const std::u16string path = scriptFilePath(scriptDirectory_, name);
    // A folder that happens to bear the script file's name does not count as a workspace.
    return files_.exists(path) && !files_.isFolder(path);
}
