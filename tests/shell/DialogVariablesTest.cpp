/*
 * Runs the Variables/Scripts dialog and the New Variable dialog against a real interpreter,
 * function table and temporary folder, with scripted keys in place of a user. Some tests hold the
 * dialog object and look at its rows, focus and colours; others go through the run functions,
 * which hand back one int that says what was chosen. That int is a variable's index, a function's
 * slot added to a base, or a special value for the NEW row, a script or a cancel. Expected numbers
 * are formatted with the fixture's own settings rather than written out.
 */
#include <gtest/gtest.h>

#include "format/ValueText.h"
#include "language/Variables.h"
#include "platform/Text.h"
#include "shell/DialogTestHost.h"
#include "shell/kit/ListView.h"
#include "shell/kit/TextField.h"
#include "support/FakeUi.h"
#include "support/FixedWidthMetrics.h"
#include "support/TempRoot.h"
#include "workspace/ui/NewVariableDialog.h"
#include "workspace/ui/VariablesDialog.h"

namespace {

using K = DialogKey;
using Lines = std::vector<std::u16string>;

// The state both dialogs work on, fresh for each test. root has to stay declared before files,
// since members are initialised in that order and files takes its paths from root.
struct VariablesDialogs : ::testing::Test {
    TempRoot root;
    DeviceFileSystem files = DeviceFileSystem::withRoot(root.path(), root.path() / "no-libraries");
    Interpreter in;
    FunctionBlockTable functions;
    FormatSettings formats;
    FixedWidthMetrics metrics;
    FakeUi ui;

    // After the reset the interpreter holds t, x, y and z, which the expected rows below count on.
    VariablesDialogs() { resetVariables(in); }
    VariablesSource source() { return {in, functions, formats, files, u"\\My Documents\\"}; }
    std::u16string zero() { return formatNumber(formats, 0, 0, false, false); }
};

TEST_F(VariablesDialogs, TheVariablesPageListsNewTheVariablesByNameAndTheFunctions) {
    auto f = std::make_unique<Block>();
    f->name = u"f";
    f->text = u"x*2";
    f->flags = 1;
    // Slot 3 comes back in the dialog's result as VariablesFunctionBase + 3.
    functions.put(3, std::move(f));
    char16_t speed[] = u"speed";
    // s is the variable's index: it addresses varValues here and is the result expected when the
    // "speed" row is chosen.
    const int s = addVariable(in, speed, nullptr);
    copyValMatrix(&in.variables.varValues[size_t(s)], 2.5, 0);

    VariablesDialog dialog(source(), metrics);
    EXPECT_EQ(dialog.title(), u"Variables/Scripts");
    EXPECT_EQ(dialog.softKeyLabel(0), u"Variables");
    EXPECT_EQ(dialog.softKeyLabel(1), u"Scripts");
    EXPECT_FALSE(dialog.scriptsShown());
    const std::u16string z = zero(), v = formatNumber(formats, 2.5, 0, false, false);
    // Functions follow all the variables instead of being sorted among them: "f" comes after "z".
    // NEW has three cells, two of them empty, hence its separators.
    EXPECT_EQ(dialog.rows(), (Lines{u"Variables/Scripts", u"  | Size | Value/View", u"  NEW |  | ",
                                    u"  speed | 1x1 | " + v, u"  t | 1x1 | " + z, u"  x | 1x1 | " + z,
                                    u"  y | 1x1 | " + z, u"  z | 1x1 | " + z, u"  f | Func | x*2"}));
    // Columns as wide as their widest text (6 pixels a character here) and a bit.
    const auto& columns = dialog.list().columns();
    // "speed" is the widest text of the first column: 5 * 6 = 30 pixels, so the extra must stay
    // below 10. In the third column the header counts too: 10 characters, 60 pixels.
    EXPECT_GE(columns[0].width, 5 * 6);
    EXPECT_LT(columns[0].width, 40);
    EXPECT_GE(columns[2].width, int(std::u16string(u"Value/View").size()) * 6);
    // The list's rows are silver.
    EXPECT_EQ(rgbAt(renderDialog(dialog), 100, 150), 0xC0C0C0u);
    saveShots(dialog, "variables-page");

    // Nothing is marked at first, so the first Down marks NEW. Four Downs pass NEW, speed and t to
    // reach x, and seven reach f, the last row.
    struct Case {
        std::vector<K> keys;
        int result;
    } cases[] = {
        {{K::Down, K::Action}, VariablesNewRow},
        {{K::Down, K::Down, K::Action}, s},
        {{K::Down, K::Down, K::Down, K::Down, K::Action}, findGlobalVariable(in, u"x")},
        {{K::Down, K::Down, K::Down, K::Down, K::Down, K::Down, K::Down, K::Action}, VariablesFunctionBase + 3},
        {{K::Down, K::Back}, VariablesCancelled},
    };
    for (const Case& c : cases) {
        ScriptedHost host;
        host.script = [&c](ScreenDialog& d) {
            for (K k : c.keys) d.key(k);
        };
        // An output that only the choice of a script should fill; the marker text shows that the
        // other outcomes leave it alone.
        std::u16string script = u"untouched";
        EXPECT_EQ(runVariablesDialog(host, source(), metrics, script), c.result) << c.keys.size() << " keys";
        EXPECT_EQ(script, u"untouched");
    }
}

TEST_F(VariablesDialogs, OkWithNothingMarkedStaysOpenAndAHostEndingItEarlyCancels) {
    VariablesDialog dialog(source(), metrics);
    // True means that the answer was taken, not that the dialog closed; with no row marked it
    // stays open.
    EXPECT_TRUE(dialog.answer(UiAnswer::Ok));
    EXPECT_FALSE(dialog.finished());
    EXPECT_TRUE(dialog.command(variablescmd::Ok));
    EXPECT_FALSE(dialog.finished());
    EXPECT_EQ(dialog.result(), VariablesCancelled);
    // Without a script this host just paints the dialog and returns its result, which is the
    // cancelled value until something is chosen.
    ScriptedHost early;
    std::u16string script;
    EXPECT_EQ(runVariablesDialog(early, source(), metrics, script), VariablesCancelled);
}

TEST_F(VariablesDialogs, TheScriptsPageListsTheCallableWorkspacesAndGivesTheChosenName) {
    // Two of the six names are listed. Area and area differ in case alone and give one row; the
    // name with a digit, the one of 19 letters and the one starting with a hyphen are left out.
    for (const char* name : {"Area.suw", "area.suw", "Area2.suw", "Abcdefghijklmnopqrs.suw", "Volume.suw", "-x.suw"})
        root.write(std::string("My Documents/") + name, "");
    VariablesDialog dialog(source(), metrics);
    // Marks NEW first, so that the check for -1 below shows the page switch clearing a real
    // selection.
    dialog.key(K::Down);
    dialog.softKey(1);
    EXPECT_TRUE(dialog.scriptsShown());
    EXPECT_EQ(dialog.list().selected(), -1) << "the selection is cleared";
    EXPECT_EQ(dialog.rows(), (Lines{u"Variables/Scripts", u"Script Name |   | ", u"  Area", u"  Volume"}));
    saveShots(dialog, "scripts-page");
    // The menu bar's commands switch the pages as the soft keys do.
    EXPECT_TRUE(dialog.command(variablescmd::Variables));
    EXPECT_FALSE(dialog.scriptsShown());
    // Row 0 is the title and row 1 the column header, so the list's own rows start at 2.
    EXPECT_EQ(dialog.rows()[2], u"  NEW |  | ");
    EXPECT_TRUE(dialog.command(variablescmd::Scripts));
    EXPECT_TRUE(dialog.scriptsShown());

    ScriptedHost host;
    host.script = [](ScreenDialog& d) {
        d.softKey(1);
        press(d, {K::Down, K::Down});
        EXPECT_TRUE(d.answer(UiAnswer::Ok));
    };
    std::u16string script;
    EXPECT_EQ(runVariablesDialog(host, source(), metrics, script), VariablesScriptChosen);
    // The name comes back without its folder and extension.
    EXPECT_EQ(script, u"Volume");
}

struct NewVariable : VariablesDialogs {
    // Types `name` into the field and presses OK: the result (0 while the
    // dialog stays open) and the message boxes' texts.
    std::pair<int, std::vector<std::u16string>> typed(std::u16string_view name) {
        // One test calls this several times with the same ui, so messages of an earlier name would
        // otherwise be counted again.
        ui.boxes.clear();
        ScriptedHost host;
        bool open = false;
        host.script = [&](ScreenDialog& d) {
            d.typeText(name);
            d.softKey(0);
            // Noted while the dialog is still there: a refused name leaves it open, and the int
            // returned afterwards does not say so.
            open = !d.finished();
        };
        const int result = runNewVariableDialog(host, in, ui, {});
        std::vector<std::u16string> said;
        for (const FakeUi::Box& b : ui.boxes) {
            said.push_back(b.text);
            EXPECT_EQ(b.caption, u"Error");
            EXPECT_EQ(b.icon, UiIcon::Error);
        }
        return {open ? 0 : result, said};
    }
};

TEST_F(NewVariable, TheNameIsCheckedAndItsVariableGiven) {
    // The texts are compared character for character, so rewording one in the dialog means
    // changing it here as well.
    const std::u16string notLetters = u"Variables can not contain numbers or sybmols";
    const std::u16string used = u"Name is already used by a function. You must choose a different name.";
    EXPECT_EQ(typed(u"x1"), std::make_pair(0, Lines{notLetters}));
    EXPECT_EQ(typed(u"a b"), std::make_pair(0, Lines{notLetters}));
    EXPECT_EQ(typed(u"det"), std::make_pair(0, Lines{used}));
    EXPECT_EQ(typed(u"x"), std::make_pair(findGlobalVariable(in, u"x"), Lines{}));
    // An empty name closes the dialog with -1, as Cancel does, and shows no message.
    EXPECT_EQ(typed(u""), std::make_pair(-1, Lines{}));
    const int before = in.variables.varCount;
    const auto made = typed(u"velocityxyz");  // the field keeps 10 characters
    EXPECT_EQ(in.variables.varCount, before + 1);
    EXPECT_EQ(made.first, findGlobalVariable(in, u"velocityxy"));
    EXPECT_EQ(in.variables.varValues[size_t(made.first)].type, MATRIX_EMPTY) << "the caller gives it 0";
}

TEST_F(NewVariable, SuggestionsFillTheFieldAndBackNeverCancels) {
    NewVariableDialog dialog(in, ui, {u"mass", u"Temperature", u"a b", u"x2"});
    EXPECT_EQ(dialog.title(), u"New Variable");
    EXPECT_EQ(dialog.softKeyLabel(0), u"OK");
    EXPECT_EQ(dialog.softKeyLabel(1), u"Cancel");
    EXPECT_EQ(dialog.focused(), &dialog.nameField());
    EXPECT_EQ(dialog.rows(), (Lines{u"New Variable", u"Name: []", u"  mass", u"  Temperature", u"  a b", u"  x2"}));
    // The first Down moves the focus from the field to the list, where nothing is marked yet; the
    // second marks "mass" and copies it to the field.
    press(dialog, {K::Down, K::Down});
    EXPECT_EQ(dialog.nameField().text(), u"mass");
    dialog.key(K::Down);
    // The field's limit of 10 characters applies to suggestions too, so the 11 letters of
    // "Temperature" lose the last.
    EXPECT_EQ(dialog.nameField().text(), u"Temperatur");
    saveShots(dialog, "new-variable");
    press(dialog, {K::Down, K::Down});  // "a b", "x2": refused, the field keeps its name
    EXPECT_EQ(dialog.nameField().text(), u"Temperatur");
    // Back in the list goes to the field, then erases there; an empty field stays open.
    dialog.key(K::Back);
    EXPECT_EQ(dialog.focused(), &dialog.nameField());
    // Ten of the twelve Backs erase "Temperatur"; the other two meet an empty field, where Back
    // must not act as Cancel.
    for (int i = 0; i < 12; ++i) dialog.key(K::Back);
    EXPECT_EQ(dialog.nameField().text(), u"");
    EXPECT_FALSE(dialog.finished());
    EXPECT_TRUE(dialog.answer(UiAnswer::Cancel));
    EXPECT_EQ(dialog.result(), -1);
}

}  // namespace
