// The Variables key and "Show Answer...": the choice of the Variables/Scripts
// dialog inserted at the caret, and the active block's answer shown.
#include <string>

#include "language/Variables.h"
#include "program/Workbench.h"
#include "workspace/VariablesPage.h"

namespace {

// Inserts text at the caret (the selection was collapsed by the key) and
// moves the caret `back` characters towards its start, into the
// parentheses. When the entry line's limit cut the text, the caret stays
// after what went in: the parentheses are not all there to step into.
void insertAtCaret(EditLine& line, std::u16string_view text, int back) {
    const size_t before = line.text().size();
    line.replaceSelection(text);
    if (line.text().size() - before != text.size() || back == 0) return;
    int start = 0, end = 0;
    line.selection(start, end);
    line.setSelection(end - back, end - back);
}

// The parentheses a function block's call takes by its parameter count,
// and how far back from their end the caret goes: after "( ", or between
// "()".
struct CallParentheses {
    std::u16string_view text;
    int back;
};
CallParentheses callParentheses(uint32_t parameters) {
    switch (parameters) {
    case 1: return {u"()", 1};
    case 2: return {u"( , )", 3};
    case 3: return {u"( , , )", 5};
    default: return {u"", 0};
    }
}

bool isGlobalVariable(int index) { return index >= 0 && index < VariableTable::MaxNames; }

}  // namespace

void Workbench::variablesKey(EditLine& target) {
    std::u16string script;
    const int chosen = shell_.variablesDialog(script);
    if (chosen == VariablesCancelled) return;
    if (chosen == VariablesScriptChosen) {
        insertAtCaret(target, script + u"()", 1);
        return;
    }
    if (chosen >= VariablesFunctionBase && chosen < VariablesFunctionBase + FunctionBlockTable::Slots) {
        const Block* f = program_.functionBlocks().at(chosen - VariablesFunctionBase);
        if (!f) return;
        const CallParentheses p = callParentheses(f->flags);
        insertAtCaret(target, f->name.value_or(u"") + std::u16string(p.text), p.back);
        return;
    }
    const int index = chosen == VariablesNewRow ? shell_.newVariableDialog() : chosen;
    if (!isGlobalVariable(index)) return;
    Interpreter& in = program_.interpreter();
    if (index >= in.variables.varCount) return;
    // Inserted names are used at once: one without a value reads as 0.
    readableVariable(in, index);
    insertAtCaret(target, in.variables.varNames[size_t(index)].data(), 0);
}

void Workbench::showAnswer() {
    const Block* active = program_.blockList().active();
    if (!active || !active->answer) return;
    shell_.valueViewer(*active->answer);
}
