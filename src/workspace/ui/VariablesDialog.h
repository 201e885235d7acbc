// The "Variables/Scripts" dialog: one list, full screen, on two pages. The
// variables page lists "NEW", the global variables with their size and
// value, then the function blocks; the scripts page the workspaces of the
// script directory that can be called. The soft keys "Variables" and
// "Scripts" switch pages; Action on a row (or "OK", command 1) chooses it;
// Back (or "Cancel", command 2) gives -1000.
//
// Results (VariablesPage.h): a variable's index, VariablesNewRow, 100 +
// slot for a function block, VariablesScriptChosen with script() holding
// the name to call, or VariablesCancelled. OK with no row marked chooses
// nothing and the dialog stays.
//
// Uses what it is given (the interpreter's variables, the function blocks,
// the format, the files, the metrics the columns are sized with) only while
// it is being built and switched; they must outlive it.
#pragma once
#include <string>
#include <vector>

#include "display/Painter.h"
#include "format/FormatSettings.h"
#include "language/Interpreter.h"
#include "platform/DeviceFileSystem.h"
#include "shell/kit/DialogHost.h"
#include "shell/kit/ScreenDialog.h"
#include "workspace/FunctionBlocks.h"
#include "workspace/VariablesPage.h"

class ListView;

namespace variablescmd {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Variables = 1055;
constexpr int Scripts = 1057;
}  // namespace variablescmd

// What the dialog reads its pages from.
struct VariablesSource {
    Interpreter& interpreter;
    const FunctionBlockTable& functions;
    const FormatSettings& formats;
    const DeviceFileSystem& files;
    std::u16string scriptDirectory;  // ending in "\"
};

class VariablesDialog final : public ScreenDialog {
public:
    VariablesDialog(VariablesSource source, const TextMetrics& metrics);

    ListView& list() const { return *list_; }
    bool scriptsShown() const { return scriptsShown_; }
    // The chosen script's name (at most 19 characters), once chosen.
    const std::u16string& script() const { return script_; }

    bool answer(UiAnswer answer) override;
    bool command(int id) override;

private:
    void showVariables();
    void showScripts();
    void choose();

    VariablesSource source_;
    const TextMetrics& metrics_;
    ListView* list_;
    bool scriptsShown_ = false;
    std::vector<int> variableIds_;  // of the variables page's rows
    std::vector<ScriptRow> scripts_;
    std::u16string script_;
};

// Runs the dialog on `host`: its result, and for a script its name in `script`.
int runVariablesDialog(DialogHost& host, VariablesSource source, const TextMetrics& metrics, std::u16string& script);
