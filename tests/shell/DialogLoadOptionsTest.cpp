/*
 * Checks how the check boxes of the workspace load options become one number, and how the dialog
 * behaves while a box is disabled. The input is fed by a ScriptedHost while runLoadOptionsDialog
 * is running, and the number comes back as that call's result. Unticking Equations adds 1,
 * Functions 2 and Variables 4; Delete Existing adds 16 while it is ticked and enabled. Cancelling
 * gives -1 instead.
 */
#include "workspace/ui/LoadOptionsDialog.h"

#include <gtest/gtest.h>

#include "shell/DialogTestHost.h"
#include "shell/kit/CheckBox.h"

namespace {

using K = DialogKey;

int32_t runWith(std::vector<K> keys, bool ok = true) {
    ScriptedHost host;
    // The lambda can hold keys and ok by reference because it runs inside runLoadOptionsDialog,
    // while both still exist.
    host.script = [&](ScreenDialog& d) {
        for (K k : keys) d.key(k);
        d.softKey(ok ? 0 : 1);
    };
    const int32_t word = runLoadOptionsDialog(host);
    EXPECT_EQ(host.lastTitle, u"Workspace Options");
    return word;
}

TEST(DialogLoadOptions, TheBoxesGiveTheOptionsWord) {
    // Focus starts on "Equations"; Down goes to Variables, Delete Existing,
    // Functions; Action toggles.
    struct Case {
        const char* name;
        std::vector<K> keys;
        int32_t word;
    } cases[] = {
        {"all checked", {}, 16},
        {"Delete Existing off", {K::Down, K::Down, K::Action}, 0},
        {"Variables off", {K::Down, K::Action}, 4},
        {"Variables off and on again", {K::Down, K::Action, K::Action}, 16},
        {"Equations off", {K::Action}, 17},
        {"Functions off", {K::Down, K::Down, K::Down, K::Action}, 18},
        {"Tab wraps from Functions to Equations", {K::Tab, K::Tab, K::Tab, K::Tab, K::Action}, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Variables off gives 4, not 20: the ticked Delete Existing no longer counts. Switched on
        // again it gives 16, so its tick was kept.
        EXPECT_EQ(runWith(c.keys), c.word);
    }
    // The same keys give 4 with OK; soft key 1 drops that word.
    EXPECT_EQ(runWith({K::Down, K::Action}, false), -1);
}

TEST(DialogLoadOptions, VariablesOffDisablesDeleteExistingAndFocusSkipsIt) {
    ScriptedHost host;
    host.script = [](ScreenDialog& d) {
        auto& dialog = static_cast<LoadOptionsDialog&>(d);
        EXPECT_EQ(d.rows(), (std::vector<std::u16string>{u"Workspace Options", u"Load Workspace:", u"[x] Equations",
                                                          u"[x] Variables", u"[x] Delete Existing", u"[x] Functions"}));
        saveShots(d, "load-options");
        press(d, {K::Down, K::Action});
        EXPECT_FALSE(dialog.deleteExistingBox().enabled());
        EXPECT_EQ(rowStarting(d, u"[x] Delete"), u"[x] Delete Existing (disabled)");
        saveShots(d, "load-options-no-variables");
        // Taken before the next key and clicks: the colour checks below read this picture, not the
        // dialog's later state.
        const QImage image = renderDialog(d);
        d.key(K::Down);
        EXPECT_EQ(d.focused(), &dialog.functionsBox());
        // A click on the disabled box neither focuses nor toggles it.
        d.click(40, 75);
        EXPECT_EQ(d.focused(), &dialog.functionsBox());
        EXPECT_EQ(dialog.word(), 4);
        // Its frame and tick are grey, the enabled boxes' frames dark.
        EXPECT_EQ(rgbAt(image, 17, 80), 0xB4B4B4u);
        EXPECT_EQ(rgbAt(image, 5, 44), 0x404040u);
        d.click(20, 57);  // Variables again
        EXPECT_TRUE(dialog.deleteExistingBox().enabled());
        d.key(K::Back);
    };
    EXPECT_EQ(runLoadOptionsDialog(host), -1);
}

TEST(DialogLoadOptions, AHostThatEndsTheDialogEarlyGetsCancel) {
    ScriptedHost host;  // returns without any input
    // Without a script, runModal returns the result the dialog has before any input. It must mean
    // cancel, not the 16 of untouched boxes.
    EXPECT_EQ(runLoadOptionsDialog(host), -1);
}

}  // namespace
