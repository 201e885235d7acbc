/*
 * Drives the format dialog by keys, soft keys and clicks and checks what ends up in the current
 * format slot. Most tests go through FormatRun, which sets a starting code, lets a script act on
 * the open dialog and keeps the settings for checks afterwards. The dialog's choices reach the
 * slot only on OK. In a format code the high byte is the mode and the low byte the digits, or the
 * choice that replaces them.
 */
#include "format/FormatSettings.h"
#include "format/ui/FormatDialog.h"

#include <gtest/gtest.h>

#include "shell/DialogTestHost.h"
#include "shell/kit/SpinList.h"
#include "platform/Text.h"

namespace {

using K = DialogKey;

// The whole run happens in the constructor: by the time a test reads ok or slot(), the dialog has
// closed. The starting code is set first because the dialog takes its selections from the slot
// when it opens.
struct FormatRun {
    FormatSettings settings;
    bool ok = false;

    FormatRun(FormatCode code, std::function<void(ScreenDialog&)> script) {
        settings.currentSlot().formatCode = code;
        ScriptedHost host;
        host.script = std::move(script);
        ok = runFormatDialog(host, settings);
        EXPECT_EQ(host.lastTitle, u"Format");
    }
    const FormatSlot& slot() const { return settings.currentSlot(); }
};

TEST(DialogFormat, OpensOnTheSlotAndShowsItsLists) {
    FormatRun run(5, [](ScreenDialog& d) {
        EXPECT_EQ(rowStarting(d, u"Mode"), u"Mode < Floating >");
        EXPECT_EQ(rowStarting(d, u"Digits"), u"Digits < 5 digits >");
        EXPECT_EQ(rowStarting(d, u"Answers"), u"Answers < 1 Row >");
        EXPECT_EQ(rowStarting(d, u"["), u"[ ] Complex Polar Form");
        EXPECT_EQ(d.softKeyLabel(0), u"OK");
        EXPECT_EQ(d.softKeyLabel(1), u"Cancel");
        saveShots(d, "format");
    });
}

TEST(DialogFormat, KeysChooseTheModeDigitsRowsAndPolarForm) {
    struct Case {
        const char* name;
        FormatCode start;
        std::vector<K> keys;
        FormatCode code;
        int16_t rows;
        // The mode list runs Fixed, Floating, Scientific, one more, Fractions, Hexadecimal, which
        // is not the order of the codes. From Fixed with 8 digits, two Rights give 0x0108 and the
        // digits stay; from Floating, the first Left gives 0x0505 and further ones do nothing.
        bool polar;
    } cases[] = {
        // Focus starts on the mode list; Right steps Floating to Fractions.
        {"fractions 1/1024", 5, {K::Right, K::Right, K::Right, K::Down, K::Right}, 0x030A, 1, false},
        {"hexadecimal", 5, {K::Right, K::Right, K::Right, K::Right}, 0x0400, 1, false},
        {"fixed 8 to scientific", 0x0508, {K::Right, K::Right}, 0x0108, 1, false},
        {"script rows", 5, {K::Down, K::Down, K::Left}, 5, 0, false},
        {"polar form by Action", 5, {K::Down, K::Down, K::Down, K::Action}, 5, 1, true},
        {"lists stop at their ends", 5, {K::Left, K::Left, K::Left}, 0x0505, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormatRun run(c.start, [&](ScreenDialog& d) {
            for (K k : c.keys) d.key(k);
            d.softKey(0);
        });
        EXPECT_TRUE(run.ok);
        EXPECT_EQ(run.slot().formatCode, c.code);
        EXPECT_EQ(run.slot().answerRows, c.rows);
        EXPECT_EQ(run.slot().polarForm, c.polar);
        // The slot starts with this flag on, as the cancel test shows; OK switches it off.
        EXPECT_FALSE(run.slot().spareFlag);
    }
}

// Hexadecimal has no digits to choose, so the low byte of its code is 0 and one Down from the mode
// list reaches the answer lines.
TEST(DialogFormat, HexadecimalDisablesTheDigitsListAndFocusPassesIt) {
    FormatRun run(5, [](ScreenDialog& d) {
        press(d, {K::Right, K::Right, K::Right, K::Right});
        EXPECT_EQ(rowStarting(d, u"Digits"), u"Digits < > (disabled)");
        saveShots(d, "format-hex");
        d.key(K::Down);  // to the answer lines, past the disabled list
        d.key(K::Left);
        EXPECT_EQ(rowStarting(d, u"Answers"), u"Answers < Script >");
        d.key(K::Action);  // not used by a list: OK
        EXPECT_TRUE(d.finished());
    });
    EXPECT_TRUE(run.ok);
    EXPECT_EQ(run.slot().formatCode, 0x0400);
    EXPECT_EQ(run.slot().answerRows, 0);
}

TEST(DialogFormat, CancelAndBackChangeNothing) {
    for (bool byBack : {false, true}) {
        SCOPED_TRACE(byBack ? "Back" : "Cancel");
        FormatRun run(0x0508, [&](ScreenDialog& d) {
            // Changes the mode, the answer lines and the polar box in turn, so a single value
            // written too early would show in the checks below.
            press(d, {K::Right, K::Down, K::Down, K::Left, K::Down, K::Action});
            if (byBack)
                d.key(K::Back);
            else
                d.softKey(1);
        });
        EXPECT_FALSE(run.ok);
        EXPECT_EQ(run.slot().formatCode, 0x0508);
        EXPECT_EQ(run.slot().answerRows, 1);
        EXPECT_FALSE(run.slot().polarForm);
        EXPECT_TRUE(run.slot().spareFlag);
    }
}

TEST(DialogFormat, ClicksStepTheListsAndTickTheBox) {
    FormatRun run(5, [](ScreenDialog& d) {
        // The script receives the dialog as its base type; the cast holds because runFormatDialog
        // opens a FormatDialog.
        auto& dialog = static_cast<FormatDialog&>(d);
        // The mode list's right arrow sits at the right edge of its row, the
        // check box on the fourth row.
        d.click(screen::Width - 8, 28);
        // Floating is entry 1, so one click on the arrow gives entry 2.
        EXPECT_EQ(dialog.modeList().selected(), 2);  // Scientific
        d.click(screen::Width - 8, 28);
        d.click(110, 28);  // on the text: focus only
        EXPECT_EQ(dialog.modeList().selected(), 3);
        // Rows are 18 pixels high and the first starts at y = 21, so the fourth covers 75 to 92.
        d.click(20, 82);
        d.softKey(0);
    });
    // Entry 3 of the list stands for mode 2, and the 5 digits are kept.
    EXPECT_EQ(run.slot().formatCode, 0x0205);
    EXPECT_TRUE(run.slot().polarForm);
}

TEST(DialogFormat, DrawsTheTitleBarAndTheFocusedList) {
    FormatSettings settings;
    FormatDialog dialog(settings);
    const QImage image = renderDialog(dialog);
    EXPECT_EQ(rgbAt(image, 0, 0), 0x1F4E9Cu);         // title bar
    // The last pixel of the 176 x 180 screen.
    EXPECT_EQ(rgbAt(image, 175, 179), 0xFFFFFFu);     // the page reaches the corner
    EXPECT_EQ(rgbAt(image, 100, 21), 0x1F4E9Cu);      // the focused list's frame
    EXPECT_EQ(rgbAt(image, 100, 39), 0x404040u);      // the next list's plain frame
}

}  // namespace
