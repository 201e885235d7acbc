// The Program's workspace files: saving, the three kinds of load, save() and
// load() of scripts, and "Export as Text".
#include <string>

#include "language/Variables.h"
#include "platform/Text.h"
#include "program/Program.h"
#include "workspace/ExportText.h"
#include "workspace/ScriptDirectory.h"
#include "workspace/WorkspaceFile.h"

// Builds the file's bytes from the live state without changing it. Format slot 0, the description,
// the graph settings and the variables go in either way; variablesOnly leaves out the function
// blocks and the list's blocks.
std::vector<uint8_t> Program::encodeWorkspaceFile(bool variablesOnly) const {
    WorkspaceRecord ws;
    const FormatSlot& slot0 = formats_.slots[0];
    ws.spareFlag = slot0.spareFlag;
    ws.roundResults = slot0.roundResults;
    ws.polarForm = slot0.polarForm;
    ws.description = description_;

    WorkspaceSettings& s = ws.settings;
    graph_.putInto(s);
    s.formatCode = slot0.formatCode;
    // Stored unsigned and cast back to int16_t by applyLoadedSettings, so a negative value
    // survives: -1 is written as 65535 and read as -1 again.
    s.answerRows = uint16_t(slot0.answerRows);
    s.layoutWord = uint16_t(slot0.layoutWord);
    s.rpnStateA = rpnState_[0];
    s.rpnStateB = rpnState_[1];

    if (!variablesOnly) {
        ws.functions = functionRecordsOf(functions_);
        for (const auto& b : list_.blocks) ws.blocks.push_back(blockRecordOf(*b));
    }
    const std::vector<VariableRef> variables = savedVariables(interp_);
    return encodeWorkspace(ws, variables, variablesOnly);
}

bool Program::saveWorkspace(std::u16string_view path, bool variablesOnly) {
    const std::vector<uint8_t> bytes = encodeWorkspaceFile(variablesOnly);
    return files_.writeFileAtomic(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The read is bounded by LargestFileBytes; a file that can't be read arrives as an empty optional
// and makes the load return false.
bool Program::loadWorkspace(std::u16string_view path, const WorkspaceReadRequest& request) {
    return loadWorkspaceBytes(files_.readFile(path, wsfile::LargestFileBytes), request);
}

bool Program::loadWorkspace(std::u16string_view path, uint32_t options) {
    WorkspaceReadRequest request;
    request.options = options;
    return loadWorkspace(path, request);
}

// The shared end of the loads. Missing bytes change nothing but lastLoad_. Otherwise the record is
// applied whatever the decoder's verdict, its own flags deciding which parts of the program are
// replaced, and the verdict only sets the return value.
bool Program::loadWorkspaceBytes(const std::optional<std::string>& bytes,
                                 const WorkspaceReadRequest& request) {
    // Cleared first, so that a failed read doesn't leave the facts of the load before it.
    lastLoad_.reset();
    if (!bytes) return false;
    WorkspaceRecord record;
    const WorkspaceRead read = decodeWorkspace(std::string_view(*bytes), request, record);
    lastLoad_ = WorkspaceLoadFacts{read, record.version, record.truncated, record.blocksRead};
    // Only a load of one named variable asks for preferLocal.
    applyLoadedWorkspace(record, request.which == WorkspaceReadRequest::Which::OneVariable);
    ensureDefaultVariables(interp_);
    return loadSucceeded(read);
}

// Puts a decoded record into the program in a fixed order: old contents out, variables compacted
// if the record asks for it, then settings, variables, functions and blocks. The blocks come last
// because blockFromRecord works with the interpreter, which by then holds the loaded variables.
// Parts whose flag is off keep their present contents.
void Program::applyLoadedWorkspace(WorkspaceRecord& record, bool preferLocal) {
    if (record.equationsLoaded) {
        description_ = record.description;
        list_.blocks.clear();  // the list is empty until the file's blocks are in
        undo_.clear();
    }
    if (record.functionsLoaded) functions_.clear();
    if (record.compactVariablesFirst) compactVariables();
    if (record.equationsLoaded) applyLoadedSettings(record);
    if (record.variablesLoaded) storeLoadedVariables(interp_, record.variables, preferLocal);
    if (record.functionsLoaded) loadFunctionBlocks(interp_, functions_, record.functions);
    if (record.equationsLoaded) {
        for (const auto& b : record.blocks) list_.blocks.push_back(blockFromRecord(interp_, b));
        // The decoder always delivers one block at least; a list is never empty.
        if (list_.blocks.empty()) list_.blocks.push_back(std::make_unique<Block>());
        // The old indices belonged to the list just replaced. The first block becomes active and
        // first visible, and -1 is no block's index.
        list_.activeIndex = 0;
        list_.ansIndex = -1;
        list_.firstVisible = 0;
    }
}

void Program::applyLoadedSettings(const WorkspaceRecord& record) {
    FormatSlot& slot0 = formats_.slots[0];
    slot0.polarForm = record.polarForm;
    slot0.roundResults = record.roundResults;
    slot0.spareFlag = record.spareFlag;

    // Only the leading fields the file delivered; the others keep their values.
    const WorkspaceSettings& s = record.settings;
    // The number of leading settings fields that were read: with n = 3, take accepts fields 0, 1
    // and 2 and refuses field 3.
    const int n = record.settingsRead;
    graph_.takeFrom(s, n);
    // The view is brought in line with the settings just taken.
    graph_.applyTo(graphView_);
    auto take = [n](int field) { return field < n; };
    if (take(wsfield::FormatCode)) slot0.formatCode = s.formatCode;
    if (take(wsfield::AnswerRows)) slot0.answerRows = int16_t(s.answerRows);
    if (take(wsfield::LayoutWord)) slot0.layoutWord = int16_t(s.layoutWord);
    if (take(wsfield::RpnStateA)) rpnState_[0] = s.rpnStateA;
    if (take(wsfield::RpnStateB)) rpnState_[1] = s.rpnStateB;
    // The evaluator rounds as the current slot says, and slot 0 may be it.
    applyFormatSettings();
}

// A null name becomes an empty view, as building a string_view from a null pointer is undefined.
// The name must pass isScriptFileName before a path is made of it. Only variables and settings are
// written, no blocks.
ErrorCode Program::saveVariables(const char16_t* name) {
    const std::u16string_view text = name ? std::u16string_view(name) : std::u16string_view();
    if (!isScriptFileName(text)) return err::CantSave;
    return saveWorkspace(scriptFilePath(scriptDirectory_, text), true) ? err::None : err::CantSave;
}

ErrorCode Program::loadVariables(const char16_t* name, const char16_t* onlyVariable) {
    const std::u16string_view text = name ? std::u16string_view(name) : std::u16string_view();
    if (!isScriptFileName(text)) return err::CantOpenFile;
    WorkspaceReadRequest request;
    // A null onlyVariable means all the variables; otherwise the request carries the one name, and
    // loadWorkspaceBytes then sets preferLocal.
    if (onlyVariable) {
        request.which = WorkspaceReadRequest::Which::OneVariable;
        request.variableName = onlyVariable;
    } else {
        request.which = WorkspaceReadRequest::Which::AllVariables;
    }
    return loadWorkspace(scriptFilePath(scriptDirectory_, text), request) ? err::None
                                                                          : err::CantOpenFile;
}

// The answer only chooses the last argument of the export: "No" still writes the file.
bool Program::exportText(std::u16string_view path) {
    const UiAnswer answer =
        ui_->messageBox(ExportQuestionText, ExportQuestionCaption, UiIcon::Question, UiButtons::YesNo);
    return writeExportFile(files_, path, formats_, list_, answer == UiAnswer::Yes);
}
