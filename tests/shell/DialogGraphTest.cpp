/*
 * Tests the graph's settings, grid and keypad dialogs without a window. A ScriptedHost passes each
 * dialog that opens to the test's script, which fills in controls or presses keys and then
 * answers; afterwards the test compares the GraphView, or the keypad's flag, with what was
 * expected. A box opened from inside a dialog goes to the same script, which then has to tell the
 * two apart by title. Most checks build a new view, whose ranges start at -18..18 and -10..10.
 */
#include <gtest/gtest.h>

#include "format/NumberPrinter.h"
#include "graph/KeypadPicture.h"
#include "graph/ui/GraphDialogs.h"
#include "graph/ui/GraphKeypadDialog.h"
#include "graph/ui/GraphSettingsDialog.h"
#include "graph/ui/GridSettingDialog.h"
#include "shell/DialogTestHost.h"
#include "shell/kit/CheckBox.h"
#include "shell/kit/SpinList.h"
#include "shell/kit/TextField.h"

namespace {

using K = DialogKey;

struct Ranges {
    double xMin, xMax, yMin, yMax;
};

// The edges as the view maps them, to 9 digits (the mapping keeps a few
// last-place errors).
void expectRanges(const GraphView& v, Ranges r) {
    EXPECT_NEAR(v.xMin(), r.xMin, 1e-9);
    EXPECT_NEAR(v.xMax(), r.xMax, 1e-9);
    EXPECT_NEAR(v.yMin(), r.yMin, 1e-9);
    EXPECT_NEAR(v.yMax(), r.yMax, 1e-9);
}

// The defaults are read as stored fields, not worked out from a scale and offset, so they can be
// compared exactly.
void expectDefaults(const GraphView& v, Ranges r) {
    EXPECT_EQ(v.defaultXMin, r.xMin);
    EXPECT_EQ(v.defaultXMax, r.xMax);
    EXPECT_EQ(v.defaultYMin, r.yMin);
    EXPECT_EQ(v.defaultYMax, r.yMax);
}

// Exact on purpose, and with the undo values included: a dialog that set equal ranges again but
// touched the undo state would count as a change.
bool sameMapping(const GraphView& a, const GraphView& b) {
    return a.xScale == b.xScale && a.xOffset == b.xOffset && a.yScale == b.yScale && a.yOffset == b.yOffset &&
           a.undoXScale == b.undoXScale && a.undoXOffset == b.undoXOffset && a.undoYScale == b.undoYScale &&
           a.undoYOffset == b.undoYOffset;
}

// Runs the settings dialog with the four edits replaced (nullptr keeps a
// field), "Default" ticked or not, then OK.
int runSettings(GraphView& view, std::array<const char16_t*, 4> texts, bool tickDefault) {
    ScriptedHost host;
    host.script = [&](ScreenDialog& d) {
        // Valid only while the settings dialog is the one dialog that opens. Ranges refused under
        // "Default" would bring an Error box to this script too, so do not use this helper for
        // them.
        auto& dialog = static_cast<GraphSettingsDialog&>(d);
        for (int i = 0; i < 4; ++i)
            if (texts[size_t(i)]) dialog.field(i).setText(texts[size_t(i)]);
        dialog.defaultBox().setChecked(tickDefault);
        d.softKey(0);
    };
    return runGraphSettingsDialog(host, view);
}

TEST(DialogGraphSettings, OpensOnTheViewsEdgesAndOkAtOnceChangesNothing) {
    GraphView view;
    const GraphView before = view;
    ScriptedHost host;
    host.script = [](ScreenDialog& d) {
        EXPECT_EQ(d.rows(), (std::vector<std::u16string>{u"Graph Settings", u"x min [   -18]", u"x max [    18]",
                                                          u"y min [   -10]", u"y max [    10]", u"Pen < 1 >",
                                                          u"[ ] Default"}));
        EXPECT_EQ(d.softKeyLabel(0), u"OK");
        EXPECT_EQ(d.softKeyLabel(1), u"Cancel");
        saveShots(d, "graph-settings");
        d.softKey(0);
    };
    EXPECT_EQ(runGraphSettingsDialog(host, view), 1);
    EXPECT_EQ(host.lastTitle, u"Graph Settings");
    // OK on untouched fields must leave the undo values alone as well.
    EXPECT_TRUE(sameMapping(view, before));
    expectDefaults(view, {-18, 18, -10, 10});
    EXPECT_EQ(view.penWidthIndex, 0);
}

TEST(DialogGraphSettings, EditsLeftAsFilledKeepTheEdgesTheyShow) {
    // Edges that "%6.6G" prints alike: read back they would be an empty
    // range, and OK alone would reset the view to the defaults.
    GraphView view;
    view.setRanges(1.0000001, 1.0000002, 5, 5.000001);
    const GraphView before = view;
    ScriptedHost host;
    host.script = [](ScreenDialog& d) {
        EXPECT_EQ(rowStarting(d, u"x min"), u"x min [     1]");
        EXPECT_EQ(rowStarting(d, u"x max"), u"x max [     1]");
        d.softKey(0);
    };
    runGraphSettingsDialog(host, view);
    EXPECT_TRUE(sameMapping(view, before));
    // Only x max was edited, so x min keeps its full 1.0000001 although its field shows 1. The
    // tolerance of 1e-9 is fine enough to tell the two apart.
    EXPECT_EQ(runSettings(view, {nullptr, u"2", nullptr, nullptr}, false), 1);
    expectRanges(view, {1.0000001, 2, 5, 5.000001});
}

TEST(DialogGraphSettings, OkSetsTheRangesAndWithDefaultTheDefaults) {
    struct Case {
        const char* name;
        // Text is read as far as it forms a number: "  4x" gives 4, "abc" and "" give 0, so that
        // case ends at x 0..4 and y 0..1. A null pointer leaves the field as the dialog filled it.
        std::array<const char16_t*, 4> texts;
        bool tickDefault;
        // The axes are judged separately: y 4..-4 falls back to -10..10 while x keeps its -1..1 in
        // the same case.
        Ranges shown, defaults;
    } cases[] = {
        {"taken as typed", {u"1", u"3", u"-0.5", u"2e1"}, false, {1, 3, -0.5, 20}, {-18, 18, -10, 10}},
        {"equal x bounds give the default x range", {u"5", u"5", nullptr, nullptr}, false,
         {-18, 18, -10, 10}, {-18, 18, -10, 10}},
        {"inverted y bounds give the default y range", {u"-1", u"1", u"4", u"-4"}, false,
         {-1, 1, -10, 10}, {-18, 18, -10, 10}},
        {"text that is no number counts as 0", {u"abc", u"  4x", u"", u"1"}, false, {0, 4, 0, 1},
         {-18, 18, -10, 10}},
        {"Default stores the ranges as entered", {u"-1", u"2", u"-3", u"4"}, true, {-1, 2, -3, 4}, {-1, 2, -3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each case, so the defaults stored by one do not reach the next.
        GraphView view;
        EXPECT_EQ(runSettings(view, c.texts, c.tickDefault), 1);
        expectRanges(view, c.shown);
        expectDefaults(view, c.defaults);
    }
}

TEST(DialogGraphSettings, DefaultRangesThatCannotBeShownAreRefusedAndTheDialogStaysOpen) {
    GraphView view;
    const GraphView before = view;
    ScriptedHost host;
    std::vector<std::u16string> boxes;
    bool stayedOpen = false;
    host.script = [&](ScreenDialog& d) {
        // The softKey(0) calls below open the Error box from within this script, and the host then
        // runs the script again for it. Without this branch the box would be cast to
        // GraphSettingsDialog.
        if (d.title() == u"Error") {
            boxes.push_back(rowStarting(d, u"Default ranges"));
            saveShots(d, "graph-settings-bad-defaults");
            d.softKey(0);
            return;
        }
        auto& dialog = static_cast<GraphSettingsDialog&>(d);
        dialog.field(0).setText(u"5");
        dialog.field(1).setText(u"5");
        // The tick is what makes 5..5 an error; without it OK accepts the same entry and shows the
        // default x range.
        dialog.defaultBox().setChecked(true);
        d.softKey(0);
        // softKey(0) comes back once the Error box is closed, so finished() now speaks for the
        // settings dialog alone.
        stayedOpen = !d.finished();
        EXPECT_TRUE(sameMapping(view, before));
        expectDefaults(view, {-18, 18, -10, 10});
        dialog.field(1).setText(u"inf");  // not finite: refused as well
        d.softKey(0);
        // 5..6 is a usable range, so this third OK goes through and sets both the view and its
        // defaults.
        dialog.field(1).setText(u"6");
        d.softKey(0);
    };
    EXPECT_EQ(runGraphSettingsDialog(host, view), 1);
    EXPECT_TRUE(stayedOpen);
    // One box for 5..5 and one for 5..inf.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], u"Default ranges need finite bounds, each max greater than its min.");
    expectDefaults(view, {5, 6, -10, 10});
    expectRanges(view, {5, 6, -10, 10});
}

TEST(DialogGraphSettings, ThePenListSetsThePenWidthIndex) {
    GraphView view;
    ScriptedHost host;
    host.script = [](ScreenDialog& d) {
        // Four Downs lead from x min to the pen list. Of the three Rights the last has no effect:
        // 1, 2, 3, and then the list stays at its end rather than wrapping.
        press(d, {K::Down, K::Down, K::Down, K::Down, K::Right, K::Right, K::Right});
        EXPECT_EQ(rowStarting(d, u"Pen"), u"Pen < 3 >");
        d.softKey(0);
    };
    runGraphSettingsDialog(host, view);
    // The index counts from 0, so the pen shown as 3 is stored as 2.
    EXPECT_EQ(view.penWidthIndex, 2);
    host.script = [](ScreenDialog& d) {
        EXPECT_EQ(rowStarting(d, u"Pen"), u"Pen < 3 >");
        d.softKey(0);
    };
    runGraphSettingsDialog(host, view);
    EXPECT_EQ(view.penWidthIndex, 2);
}

TEST(DialogGraphSettings, BackErasesInTheFocusedEditAndNeverCloses) {
    GraphView view;
    ScriptedHost host;
    host.script = [](ScreenDialog& d) {
        // "   -18" is six characters; the seventh Back finds nothing to erase.
        for (int i = 0; i < 8; ++i) d.key(K::Back);
        EXPECT_FALSE(d.finished());
        EXPECT_EQ(rowStarting(d, u"x min"), u"x min []");
        // With the field empty the typed 2 stands alone, giving an x min of 2 at the end.
        d.typeText(u"2");
        press(d, {K::Down, K::Down, K::Down, K::Down, K::Back});  // on the pen list
        EXPECT_FALSE(d.finished());
        d.key(K::Action);  // OK
    };
    EXPECT_EQ(runGraphSettingsDialog(host, view), 1);
    expectRanges(view, {2, 18, -10, 10});
}

TEST(DialogGraph, CancelChangesNothingAndReturnsTheWindowsAnswer) {
    struct Case {
        const char* name;
        std::function<int(DialogHost&, GraphView&, bool&)> run;
        // Settings and grid return 1 on Cancel just as they do on OK, so a caller cannot tell the
        // two apart by the result; the keypad dialog returns 0.
        int result;
    } cases[] = {
        {"settings", [](DialogHost& h, GraphView& v, bool&) { return runGraphSettingsDialog(h, v); }, 1},
        {"grid", [](DialogHost& h, GraphView& v, bool&) { return runGridSettingDialog(h, v); }, 1},
        {"keypad", [](DialogHost& h, GraphView&, bool& on) { return runGraphKeypadDialog(h, on); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // There are two ways to cancel, the dialog's answer and its second soft key, and both must
        // leave everything as it was.
        for (bool replayAnswer : {false, true}) {
            GraphView view;
            const GraphView before = view;
            bool onBackground = false;
            ScriptedHost host;
            host.script = [&](ScreenDialog& d) {
                // Change what the focused control holds (an x min of
                // -187, Auto Grid, the box ticked), then cancel.
                d.typeText(u"7");
                d.key(K::Right);
                if (d.title() == u"Graph Keypad") d.key(K::Action);
                if (replayAnswer) d.answer(UiAnswer::Cancel);
                else d.softKey(1);
                EXPECT_TRUE(d.finished());
            };
            EXPECT_EQ(c.run(host, view, onBackground), c.result);
            EXPECT_TRUE(sameMapping(view, before));
            EXPECT_EQ(view.xGrid, 0);
            EXPECT_FALSE(onBackground);
        }
    }
}

// Runs the grid dialog on `view`, lets `script` act, then presses OK.
std::vector<std::u16string> runGrid(GraphView& view, std::function<void(GridSettingDialog&)> script = {}) {
    std::vector<std::u16string> rows;
    ScriptedHost host;
    host.script = [&](ScreenDialog& d) {
        // Taken before the script acts, so the rows show how the dialog opened and not what was
        // changed afterwards. Called without a script, runGrid() therefore reports what the view
        // holds.
        rows = d.rows();
        if (script) script(static_cast<GridSettingDialog&>(d));
        d.softKey(0);
    };
    EXPECT_EQ(runGridSettingDialog(host, view), 1);
    EXPECT_EQ(host.lastTitle, u"Grid Setting");
    return rows;
}

TEST(DialogGridSetting, OpensOnTheGridModeWithTheFixedSpacingsOnly) {
    // xGrid alone decides the mode: 0 is no grid, below 0 automatic, above 0 fixed. Outside the
    // fixed mode both fields stay empty, even with a yGrid of 3.
    struct Case {
        double xGrid, yGrid;
        std::vector<std::u16string> rows;
    } cases[] = {
        {0, 3, {u"Grid Setting", u"< No Grid >", u"[ ] Square Aspect", u"x-grid []", u"y-grid []"}},
        {-1, 3, {u"Grid Setting", u"< Auto Grid >", u"[ ] Square Aspect", u"x-grid []", u"y-grid []"}},
        {0.25, 2e-7, {u"Grid Setting", u"< Fixed Grid >", u"[ ] Square Aspect", u"x-grid [0.25]", u"y-grid [2E-007]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xGrid);
        GraphView view;
        view.xGrid = c.xGrid, view.yGrid = c.yGrid;
        EXPECT_EQ(runGrid(view), c.rows);
        EXPECT_EQ(view.xGrid, c.xGrid == -1 ? -1.0 : c.xGrid);
        // Holds for the first two cases as well, where the y field was empty when OK was pressed:
        // yGrid is still 3.
        EXPECT_EQ(view.yGrid, c.yGrid);
    }
}

TEST(DialogGridSetting, OkStoresTheModeAndAFixedSpacingOfZeroOrLessReopensAsNoOrAutoGrid) {
    struct Case {
        const char* name;
        // Position in the mode list: 0 no grid, 1 automatic, 2 fixed.
        int mode;
        const char16_t *x, *y;
        double xGrid, yGrid;
        const char16_t* reopened;
    } cases[] = {
        {"fixed", 2, u"0.5", u"2", 0.5, 2, u"< Fixed Grid >"},
        {"fixed 0 is no grid", 2, u"0", u"2", 0, 2, u"< No Grid >"},
        {"fixed -3 is the automatic grid", 2, u"-3", u"1", -3, 1, u"< Auto Grid >"},
        {"text that is no finite number is 0", 2, u"nan", u"1e999", 0, 0, u"< No Grid >"},
        {"auto", 1, u"4", u"4", -1, 9, u"< Auto Grid >"},
        {"none", 0, u"4", u"4", 0, 9, u"< No Grid >"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GraphView view;
        // Neither value is typed in any case, so a spacing left alone shows. In the auto and none
        // cases yGrid is still 9 although 4 was entered.
        view.xGrid = 7, view.yGrid = 9;
        runGrid(view, [&](GridSettingDialog& d) {
            d.modeList().select(c.mode);
            d.xField().setText(c.x);
            d.yField().setText(c.y);
        });
        EXPECT_EQ(view.xGrid, c.xGrid);
        EXPECT_EQ(view.yGrid, c.yGrid);
        // Opens the dialog again on the stored values; row 1 is the mode, after the title. A fixed
        // -3 comes back as Auto Grid.
        EXPECT_EQ(runGrid(view)[1], c.reopened);
    }
}

TEST(DialogGridSetting, KeysChooseTheModeTickSquareAspectAndEditTheSpacings) {
    GraphView view;
    runGrid(view, [](GridSettingDialog& d) {
        saveShots(d, "grid-setting");
        // Two Rights go from no grid past automatic to fixed; then Down and Action tick Square
        // Aspect, and the last Down enters the x field.
        press(d, {K::Right, K::Right, K::Down, K::Action, K::Down});
        d.typeText(u"15");
        // Back cuts 15 to 1, which is the xGrid expected at the end.
        press(d, {K::Back, K::Down});
        d.typeText(u"0.2");
        // Back on the emptied field must neither close the dialog nor leave the field, or the 3
        // typed next would not arrive there.
        press(d, {K::Back, K::Back, K::Back, K::Back});  // one more than there is
        d.typeText(u"3");
        EXPECT_FALSE(d.finished());
        saveShots(d, "grid-setting-fixed");
    });
    EXPECT_EQ(view.xGrid, 1);
    EXPECT_EQ(view.yGrid, 3);
    EXPECT_EQ(view.squareAspect, 1);
    EXPECT_EQ(runGrid(view)[2], u"[x] Square Aspect");
}

TEST(DialogGraphKeypad, OkTakesTheBoxWhichHasTheFocus) {
    // Action toggles the box, so both starting states are run to show it being ticked and cleared.
    for (bool start : {false, true}) {
        SCOPED_TRACE(start);
        bool onBackground = start;
        ScriptedHost host;
        host.script = [&](ScreenDialog& d) {
            auto& dialog = static_cast<GraphKeypadDialog&>(d);
            EXPECT_EQ(d.focused(), &dialog.backgroundBox());
            EXPECT_EQ(d.rows()[2], start ? u"[x] Show on background" : u"[ ] Show on background");
            d.key(K::Action);
            d.softKey(0);
        };
        EXPECT_EQ(runGraphKeypadDialog(host, onBackground), 1);
        EXPECT_EQ(host.lastTitle, u"Graph Keypad");
        EXPECT_EQ(onBackground, !start);
    }
}

TEST(DialogGraphKeypad, ThePictureSitsAtColumn23WithItsLabelsInsideTheirKeys) {
    // Built directly, without a host, since only its picture is examined.
    GraphKeypadDialog dialog(true);
    saveShots(dialog, "graph-keypad");
    const QImage image = renderDialog(dialog);
    // The top-left key's face and edge, where the dialog puts the picture.
    const int left = 23, top = 21;
    // Column left is the key's edge and left + 1 its face, which pins the picture to column 23.
    EXPECT_EQ(rgbAt(image, left, top + 10), 0x6E6E6Eu);
    EXPECT_EQ(rgbAt(image, left + 1, top + 1), 0xE8E8E8u);
    EXPECT_EQ(rgbAt(image, left, top), 0xFFFFFFu);  // a corner left out
    EXPECT_EQ(rgbAt(image, left - 1, top + 10), 0xFFFFFFu);
    // The focused box under it fits on the screen, so Down cannot scroll
    // the page.
    EXPECT_EQ(rgbAt(image, left + 1, 176), 0xCFE0F8u);
    EXPECT_EQ(rgbAt(image, left + 1, 178), 0xFFFFFFu);
    dialog.key(K::Down);
    // Comparing the whole image catches a scroll of even one row.
    EXPECT_EQ(renderDialog(dialog), image);
    // Qt needs an application object before it can work with fonts.
    ensureQtApplication();
    // One pixel is enough, as this painter only measures text.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QtPainter painter(&scratch);
    for (const keypadpicture::Key& k : keypadpicture::keys()) {
        SCOPED_TRACE(char(k.digit));
        EXPECT_LE(painter.textWidth(keypadpicture::LabelFont, k.line1), keypadpicture::KeyWidth - 4);
        EXPECT_LE(painter.textWidth(keypadpicture::LabelFont, k.line2), keypadpicture::KeyWidth - 4);
        // True on both sides or false on both: a key has either a first label line or an arrow,
        // never both and never neither.
        EXPECT_EQ(k.line1.empty(), k.arrow != keypadpicture::Arrow::None);
    }
}

}  // namespace
