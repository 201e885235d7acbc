// The Variables key and "Show Answer..." as the window drives them: what the
// dialogs' answers insert at the caret, the value a chosen variable gets,
// and the answer the viewer is given.
#include <gtest/gtest.h>

#include "language/Variables.h"
#include "platform/Text.h"
#include "program/CommandIds.h"
#include "program/Workbench.h"
#include "support/WorkbenchFixture.h"
#include "workspace/VariablesPage.h"

namespace {

using K = HandheldKey;

struct VariablesKey : WorkbenchFixture {
    void variablesKey() { press({K::Pound, K::Digit8}); }
    // A function block named `name` taking `parameters` arguments in `slot`.
    void function(int slot, const char16_t* name, uint32_t parameters) {
        auto b = std::make_unique<Block>();
        b->name = name;
        b->text = u"x";
        b->flags = parameters;
        program.functionBlocks().put(slot, std::move(b));
    }
    int variable(const char16_t* name) {
        std::u16string copy(name);
        return addVariable(program.interpreter(), copy.data(), nullptr);
    }
    const Matrix& value(int index) { return program.interpreter().variables.varValues[size_t(index)]; }
};

// Each answer of the dialog, then "5" typed where the caret was left.
TEST_F(VariablesKey, TheChoiceGoesInAtTheCaretAndTheCaretIntoItsParentheses) {
    function(0, u"g", 0);
    function(1, u"f", 1);
    function(2, u"h", 2);
    function(29, u"k", 3);
    const int q = variable(u"q");
    struct Case {
        int answer;
        int newVariable;  // the New Variable dialog's answer
        const char* entry;
    };
    const Case cases[] = {
        {findGlobalVariable(program.interpreter(), u"x"), -1, "2*x5"},
        {q, -1, "2*q5"},
        {VariablesFunctionBase + 0, -1, "2*g5"},
        {VariablesFunctionBase + 1, -1, "2*f(5)"},
        {VariablesFunctionBase + 2, -1, "2*h( 5, )"},
        {VariablesFunctionBase + 29, -1, "2*k( 5, , )"},
        {VariablesFunctionBase + 5, -1, "2*5"},  // an empty slot
        {VariablesScriptChosen, -1, "2*Area(5)"},
        {VariablesNewRow, q, "2*q5"},
        {VariablesNewRow, -1, "2*5"},
        {VariablesCancelled, -1, "2*5"},
    };
    for (const Case& c : cases) {
        bench.entryLine().setText(u"2*");
        shell.variablesAnswer = [&c](std::u16string& script) {
            script = u"Area";
            return c.answer;
        };
        shell.newVariableAnswer = [&c] { return c.newVariable; };
        shell.calls.clear();
        variablesKey();
        type(u"5");
        EXPECT_EQ(toUtf8(bench.entryLine().text()), c.entry) << "answer " << c.answer;
        EXPECT_EQ(shell.count("newVariableDialog"), c.answer == VariablesNewRow ? 1 : 0) << "answer " << c.answer;
    }
}

TEST_F(VariablesKey, AChosenVariableWithoutAValueBecomesZero) {
    const int q = variable(u"q"), r = variable(u"r");
    ASSERT_EQ(value(q).type, MATRIX_EMPTY);
    shell.variablesAnswer = [q](std::u16string&) { return q; };
    variablesKey();
    EXPECT_EQ(value(q).type, MATRIX_NUMBER);
    EXPECT_EQ(value(q).re[0], 0.0);

    shell.variablesAnswer = [](std::u16string&) { return VariablesNewRow; };
    shell.newVariableAnswer = [r] { return r; };
    variablesKey();
    EXPECT_EQ(value(r).type, MATRIX_NUMBER);
    EXPECT_EQ(toUtf8(bench.entryLine().text()), "qr");
}

// Near the entry line's limit the call's parentheses do not all fit: the
// caret stays after what went in instead of landing inside the name.
TEST_F(VariablesKey, AChoiceCutByTheLimitLeavesTheCaretAtItsEnd) {
    function(0, u"h", 2);
    const std::u16string full(96, u'1');
    bench.entryLine().setText(full);
    shell.variablesAnswer = [](std::u16string&) { return VariablesFunctionBase; };
    variablesKey();
    int start = 0, end = 0;
    bench.entryLine().selection(start, end);
    EXPECT_EQ(end, int(bench.entryLine().text().size()));
}

TEST_F(VariablesKey, InRpnEntryTheInsertedTextGoesToTheBuilder) {
    function(0, u"f", 1);
    bench.handleCommand(0, cmd::RpnAos);
    ASSERT_TRUE(program.rpnActive());
    press({K::Digit3, K::Action});
    // A variable's name is an operand: it goes into the entry.
    const int x = findGlobalVariable(program.interpreter(), u"x");
    shell.variablesAnswer = [x](std::u16string&) { return x; };
    variablesKey();
    EXPECT_EQ(toUtf8(bench.entryLine().text()), "x");
    bench.entryLine().setText(u"");
    // A function block's call takes T as its argument.
    shell.variablesAnswer = [](std::u16string&) { return VariablesFunctionBase; };
    variablesKey();
    EXPECT_EQ(toUtf8(program.blockList().at(0)->text.value_or(u"")), "f(3)");
}

// In key help mode the key opens the dialog as usual; its choice is
// explained, a cancel explains nothing, and the entry line stays as it was.
TEST_F(VariablesKey, InHelpModeTheChoiceIsExplainedAndACancelShowsNothing) {
    bench.handleCommand(0, cmd::Help);
    bench.entryLine().setText(u"2*");
    const int x = findGlobalVariable(program.interpreter(), u"x");
    struct Case {
        int answer;
        const char* caption;  // of the help box; empty for none
    };
    const Case cases[] = {{VariablesCancelled, ""}, {x, "x Help"}};
    for (const Case& c : cases) {
        ui.boxes.clear();
        shell.variablesAnswer = [&c](std::u16string&) { return c.answer; };
        variablesKey();
        EXPECT_EQ(shell.count("variablesDialog"), 1) << c.caption;
        shell.calls.clear();
        std::string captions;
        for (const FakeUi::Box& b : ui.boxes) captions += toUtf8(b.caption);
        EXPECT_EQ(captions, c.caption);
        EXPECT_EQ(toUtf8(bench.entryLine().text()), "2*");
    }
}

TEST_F(VariablesKey, ShowAnswerShowsTheActiveBlocksAnswer) {
    bench.entryLine().setText(u"\"hello\"");
    press({K::Action});
    bench.entryLine().setText(u"{1,2,3,4|5,6,7,8|9,10,11,12}");
    press({K::Action});
    ASSERT_GE(program.blockList().count(), 2);
    program.blockList().activeIndex = 1;
    bench.handleCommand(0, cmd::ShowAnswer);
    EXPECT_EQ(shell.viewedSize, (std::pair<int, int>{3, 4}));
    program.blockList().activeIndex = 0;
    bench.handleCommand(0, cmd::ShowAnswer);
    EXPECT_EQ(toUtf8(shell.viewed), "hello");
    EXPECT_EQ(shell.count("valueViewer"), 2);
}

}  // namespace
