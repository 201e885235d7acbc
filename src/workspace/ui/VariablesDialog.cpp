/*
 * Shows two pages, variables and scripts, in one list whose columns and rows are replaced on each
 * switch. scriptsShown_ tells which page is up, and choose() uses it to decide what the selected
 * row means. Beside the list the dialog keeps variableIds_ and scripts_, in the same order as the
 * rows, to turn a row number into a result. Soft keys, replay answers and command ids all lead to
 * the same few methods.
 */
#include "workspace/ui/VariablesDialog.h"

#include <algorithm>

#include "display/ScreenGeometry.h"
#include "shell/kit/DialogStyle.h"
#include "shell/kit/ListView.h"

namespace {

// The list fills the page under the title bar: 10 rows under the header.
constexpr int ListRows = 10;
constexpr uint32_t Silver = 0xC0C0C0;
constexpr int ColumnPadding = 6;  // beside the widest text of a column
constexpr size_t ScriptNameChars = 19;

// showVariables() works on a copy and replaces these widths with measured ones; only the titles
// and the number of columns last.
const std::vector<ListColumn> VariablesColumns{{u" ", 40}, {u"Size", 40}, {u"Value/View", 90}};
const std::vector<ListColumn> ScriptsColumns{{u"Script Name", 130}, {u" ", 40}, {u"", 1}};

}  // namespace

VariablesDialog::VariablesDialog(VariablesSource source, const TextMetrics& metrics)
    : ScreenDialog(u"Variables/Scripts"), source_(std::move(source)), metrics_(metrics) {
    list_ = &add(std::make_unique<ListView>(ListRows));
    list_->setBackground(Silver);
    list_->onActivate = [this] {
        choose();
        return true;
    };
    setSoftKey(0, u"Variables", [this] { showVariables(); });
    setSoftKey(1, u"Scripts", [this] { showScripts(); });
    setBackAction([this] { finish(VariablesCancelled); });
    setDefaultResult(VariablesCancelled);
    scriptsShown_ = true;  // so the variables page is filled
    showVariables();
}

void VariablesDialog::showVariables() {
    // Asking for the page already shown does nothing, so its rows are not read again. After a
    // switch they are, and show the present state.
    if (!scriptsShown_) return;
    scriptsShown_ = false;
    const std::vector<VariableRow> rows = variableRows(source_.interpreter, source_.functions, source_.formats);
    std::vector<ListColumn> columns = VariablesColumns;
    std::vector<ListRow> cells;
    // choose() looks up the id by row number, so this must get exactly one id for each row, in the
    // same order.
    variableIds_.clear();
    for (const VariableRow& r : rows) {
        cells.push_back({{r.name, r.size, r.value}});
        variableIds_.push_back(r.id);
    }
    // Every column as wide as its widest text.
    for (size_t c = 0; c < columns.size(); ++c) {
        // Starts from the title, so a column is wide enough even without rows. A title of 30
        // pixels over texts of 25 and 48 gives 48 + 6 = 54. Each row needs a cell for every column
        // here.
        int widest = metrics_.textWidth(FontId::Entry, columns[c].title);
        for (const ListRow& row : cells) widest = std::max(widest, metrics_.textWidth(FontId::Entry, row.cells[c]));
        columns[c].width = widest + ColumnPadding;
    }
    // The cells are moved into the list next, so the measuring has to be done before that.
    list_->setColumns(std::move(columns), true);
    list_->setRows(std::move(cells));
    setFocus(*list_);
}

void VariablesDialog::showScripts() {
    if (scriptsShown_) return;
    scriptsShown_ = true;
    // Kept beyond this method because choose() takes the script's name from it.
    scripts_ = scriptRows(source_.files, source_.scriptDirectory);
    std::vector<ListRow> cells;
    for (const ScriptRow& r : scripts_) cells.push_back({{r.text}});
    list_->setColumns(ScriptsColumns, true);
    list_->setRows(std::move(cells));
    setFocus(*list_);
}

// Ends the dialog with the variable's id or, for a script, with VariablesScriptChosen. With no row
// selected it returns and the dialog stays open.
void VariablesDialog::choose() {
    const int at = list_->selected();
    if (at < 0) return;
    if (scriptsShown_) {
        // Stored before finish(), for script() to give out afterwards. A name of 25 characters is
        // cut to its first 19; a shorter one stays whole.
        script_ = scripts_[size_t(at)].text.substr(0, ScriptNameChars);
        finish(VariablesScriptChosen);
    } else {
        finish(variableIds_[size_t(at)]);
    }
}

// Ok counts as handled even when no row is selected and the dialog therefore stays open. Answers
// other than Ok and Cancel are turned down.
bool VariablesDialog::answer(UiAnswer answer) {
    switch (answer) {
    case UiAnswer::Ok: choose(); return true;
    case UiAnswer::Cancel: finish(VariablesCancelled); return true;
    default: return false;
    }
}

bool VariablesDialog::command(int id) {
    switch (id) {
    case variablescmd::Ok: choose(); break;
    case variablescmd::Cancel: finish(VariablesCancelled); break;
    case variablescmd::Variables: showVariables(); break;
    case variablescmd::Scripts: showScripts(); break;
    default: return false;
    }
    // Reached for each known id, also when the page asked for was already showing.
    if (changed) changed();
    return true;
}

int runVariablesDialog(DialogHost& host, VariablesSource source, const TextMetrics& metrics, std::u16string& script) {
    VariablesDialog dialog(std::move(source), metrics);
    const int result = host.runModal(dialog);
    // The caller's string is written only for a chosen script; after any other result it keeps its
    // old text.
    if (result == VariablesScriptChosen) script = dialog.script();
    return result;
}
