/*
 * Checks the message box and the About dialog: which answer each way of closing gives, what is
 * drawn, and how long text scrolls. Some tests build a MessageBoxDialog and call it directly,
 * which lets them look at it between inputs. Others go through runMessageBox or runAboutDialog
 * with a ScriptedHost, which paints the dialog before running the script, so that clicks have a
 * layout to hit.
 */
#include "shell/kit/MessageBoxDialog.h"

#include <gtest/gtest.h>

#include "shell/AboutDialog.h"
#include "shell/DialogTestHost.h"
#include "shell/kit/MessageIcons.h"
#include "platform/Text.h"

// Adjacent string literals are joined and take the u prefix, so this turns the narrow
// SUMORA_VERSION literal into UTF-16. It works only while SUMORA_VERSION is a string literal.
#define SUMORA_VERSION_U u"" SUMORA_VERSION

namespace {

using K = DialogKey;

struct ButtonsCase {
    UiButtons buttons;
    const char16_t* row;       // the button row as text
    const char16_t* soft0;
    const char16_t* soft1;
    UiAnswer back;             // Back, and a host ending the box early
};

// With three buttons the second soft key is Cancel, so No has no soft key. The OK box has no
// Cancel, so Back answers OK there.
const ButtonsCase Buttons[] = {
    {UiButtons::Ok, u"[OK]", u"OK", u"", UiAnswer::Ok},
    {UiButtons::OkCancel, u"[OK] [Cancel]", u"OK", u"Cancel", UiAnswer::Cancel},
    {UiButtons::YesNo, u"[Yes] [No]", u"Yes", u"No", UiAnswer::No},
    {UiButtons::YesNoCancel, u"[Yes] [No] [Cancel]", u"Yes", u"Cancel", UiAnswer::Cancel},
};

TEST(DialogMessageBox, EachButtonSetHasItsButtonsSoftKeysAndBackAnswer) {
    for (const ButtonsCase& c : Buttons) {
        SCOPED_TRACE(int(c.buttons));
        MessageBoxDialog box(u"Save changes?", u"Sumora", UiIcon::Question, c.buttons);
        // The rows come as caption, text, then all buttons joined in one row.
        EXPECT_EQ(box.rows(), (std::vector<std::u16string>{u"Sumora", u"Save changes?", c.row}));
        EXPECT_EQ(box.softKeyLabel(0), c.soft0);
        EXPECT_EQ(box.softKeyLabel(1), c.soft1);
        EXPECT_EQ(box.answered(), c.back);  // not answered yet
        box.key(K::Back);
        EXPECT_TRUE(box.finished());
        EXPECT_EQ(box.answered(), c.back);
    }
}

TEST(DialogMessageBox, AnswersComeFromButtonsKeysClicksAndTheReplay) {
    struct Case {
        const char* name;
        UiButtons buttons;
        std::function<void(ScreenDialog&)> input;
        UiAnswer answer;
    } cases[] = {
        {"Action on the first button", UiButtons::YesNoCancel, [](ScreenDialog& d) { d.key(K::Action); }, UiAnswer::Yes},
        {"Right then Action", UiButtons::YesNoCancel, [](ScreenDialog& d) { press(d, {K::Right, K::Action}); }, UiAnswer::No},
        {"soft key 1", UiButtons::OkCancel, [](ScreenDialog& d) { d.softKey(1); }, UiAnswer::Cancel},
        {"replay <NO>", UiButtons::YesNo, [](ScreenDialog& d) { EXPECT_TRUE(d.answer(UiAnswer::No)); }, UiAnswer::No},
        {"replay <CANCEL>", UiButtons::YesNoCancel,
         [](ScreenDialog& d) { EXPECT_TRUE(d.answer(UiAnswer::Cancel)); }, UiAnswer::Cancel},
        // The buttons are centred on the row under the text: the last one of
        // three sits right of the middle.
        {"click on Cancel", UiButtons::YesNoCancel, [](ScreenDialog& d) { d.click(130, 45); }, UiAnswer::Cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedHost host;
        host.script = c.input;
        // runMessageBox must return the answer itself, so this covers the way from the input
        // through the host to the caller.
        EXPECT_EQ(runMessageBox(host, u"Overwrite?", u"Save", UiIcon::Exclamation, c.buttons), c.answer);
    }
}

TEST(DialogMessageBox, AnAnswerTheBoxHasNotIsRefused) {
    MessageBoxDialog box(u"Eqn too long. ", u"Error", UiIcon::Exclamation, UiButtons::Ok);
    // A refused answer returns false and leaves the box open, so a later valid one can still close
    // it.
    EXPECT_FALSE(box.answer(UiAnswer::Yes));
    EXPECT_FALSE(box.answer(UiAnswer::Cancel));
    EXPECT_FALSE(box.finished());
    EXPECT_TRUE(box.answer(UiAnswer::Ok));
    EXPECT_TRUE(box.finished());
}

TEST(DialogMessageBox, DrawsTheCaptionTheIconAndTheWrappedText) {
    MessageBoxDialog box(u"Lines starting with \"*\" ignored and a few more words to wrap", u"Error",
                         UiIcon::Exclamation, UiButtons::OkCancel);
    saveShots(box, "message-box");
    const QImage image = renderDialog(box);
    // The icon at the first row's left: the triangle's base line is its
    // outline colour, its middle the yellow fill.
    const PixelImage& icon = *messageIcon(UiIcon::Exclamation);
    // rgbAt strips the alpha byte while icon.at keeps it, so full alpha is put back before
    // comparing. This relies on row 15 of the icon being opaque all the way across.
    for (int x = 0; x < MessageIconSize; ++x) EXPECT_EQ(0xFF000000u | rgbAt(image, 4 + x, 21 + 15), icon.at(x, 15));
    EXPECT_EQ(rgbAt(image, 4 + 4, 21 + 13), 0xFFC928u);
    // Text runs on more than one line, right of the icon.
    int inkRows = 0;
    for (int y = 21; y < 21 + 42; ++y) {
        bool ink = false;
        for (int x = 26; x < 172; ++x) ink = ink || rgbAt(image, x, y) == 0x000000u;
        // Adds 1 for a pixel row with any pure black in it, however many such pixels it has.
        inkRows += ink;
    }
    // The text area checked is 42 rows high; more than 14 inked rows stands for a second line of
    // text.
    EXPECT_GT(inkRows, 14);
    // These boxes are only drawn for looking at: without the screenshot folder, saveShots returns
    // before rendering.
    for (UiIcon i : {UiIcon::Information, UiIcon::Question, UiIcon::Error}) {
        MessageBoxDialog other(u"Text", u"Caption", i, UiButtons::YesNoCancel);
        saveShots(other, i == UiIcon::Information ? "message-information"
                         : i == UiIcon::Question  ? "message-question"
                                                  : "message-error");
    }
    // A box without an icon gets a null pointer, so callers have to test it before dereferencing,
    // unlike the Exclamation lookup above.
    EXPECT_EQ(messageIcon(UiIcon::None), nullptr);
}

TEST(DialogMessageBox, TextTallerThanTheScreenScrollsWithUpAndDown) {
    std::u16string text;
    for (int i = 0; i < 16; ++i) text += u"Line of words number " + fromUtf8(std::to_string(i)) + u"\n";
    MessageBoxDialog box(text, u"Long", UiIcon::Exclamation, UiButtons::Ok);
    // Renders afresh on each call and probes the yellow fill at (8, 34), the same pixel as in the
    // icon test, so it is true only when the text is scrolled to its top.
    const auto iconShown = [&] { return rgbAt(renderDialog(box), 4 + 4, 21 + 13) == 0xFFC928u; };
    // It opens on the focused button at the bottom, the icon scrolled away.
    EXPECT_FALSE(iconShown());
    saveShots(box, "message-long");
    // Twenty presses bring the icon back into view for these 16 lines. Up must only scroll,
    // without answering the box.
    for (int i = 0; i < 20; ++i) box.key(DialogKey::Up);
    EXPECT_TRUE(iconShown());
    EXPECT_FALSE(box.finished());
    for (int i = 0; i < 20; ++i) box.key(DialogKey::Down);
    EXPECT_FALSE(iconShown());
    // After scrolling up and back down, the OK button must still be the one that Action presses.
    box.key(DialogKey::Action);
    EXPECT_EQ(box.answered(), UiAnswer::Ok);
}

TEST(DialogAbout, ShowsNameVersionLicenceAndHelpOpensTheHelp) {
    // Both ways out are run, since Back must close the dialog without opening the help.
    for (bool help : {false, true}) {
        SCOPED_TRACE(help);
        int opened = 0;
        ScriptedHost host;
        host.script = [&](ScreenDialog& d) {
            // Row 0 is the caption, so the body text is row 1; at() throws if it is missing.
            const std::u16string text = d.rows().at(1);
            EXPECT_NE(text.find(u"Sumora " SUMORA_VERSION_U), std::u16string::npos);
            EXPECT_NE(text.find(u"MIT"), std::u16string::npos);
            EXPECT_NE(text.find(u"Qt 6"), std::u16string::npos);
            EXPECT_EQ(d.softKeyLabel(1), u"Help");
            saveShots(d, "about");
            if (help)
                d.softKey(1);
            else
                d.key(K::Back);
        };
        runAboutDialog(host, [&] { ++opened; });
        EXPECT_EQ(host.lastTitle, u"About Sumora");
        // Counted after runAboutDialog has returned: Help must have called the callback exactly
        // once, Back not at all.
        EXPECT_EQ(opened, help ? 1 : 0);
    }
}

}  // namespace
