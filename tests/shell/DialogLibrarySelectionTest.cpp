/*
 * Drives the library selection dialog with scripted keys and checks what ends up in the caller's
 * slots. SelectionRun does the whole run in its constructor, so expectations inside a script see
 * the open dialog and those after it see the stored outcome. A slot holds an index into the names,
 * or -1 for none.
 */
#include "libraries/ui/LibrarySelectionDialog.h"

#include <gtest/gtest.h>

#include "shell/DialogTestHost.h"
#include "shell/kit/SpinList.h"

namespace {

using K = DialogKey;
using Slots = std::array<int16_t, 5>;

const std::vector<std::u16string> Three{u"Scientific", u"Programmer", u"Statistics"};

struct SelectionRun {
    Slots quick;
    bool ok = false;
    SelectionRun(Slots start, const std::vector<std::u16string>& names, std::function<void(ScreenDialog&)> script)
        : quick(start) {
        ScriptedHost host;
        host.script = std::move(script);
        // quick goes in as the start values and holds the outcome afterwards; the script runs
        // inside this call.
        ok = runLibrarySelectionDialog(host, quick, names);
        EXPECT_EQ(host.lastTitle, u"Library Selection");
    }
};

TEST(DialogLibrarySelection, OpensOnTheSlotsAndOkStoresTheLists) {
    SelectionRun run({1, 2, 0, 4, 4}, Three, [](ScreenDialog& d) {
        EXPECT_EQ(rowStarting(d, u"Slot 1"), u"Slot 1 < Programmer >");
        EXPECT_EQ(rowStarting(d, u"Slot 2"), u"Slot 2 < Statistics >");
        EXPECT_EQ(rowStarting(d, u"Slot 3"), u"Slot 3 < Scientific >");
        saveShots(d, "library-selection");
        // Slot 1 back to Scientific; slot 3 down to its empty entry.
        press(d, {K::Left, K::Down, K::Down, K::Left, K::Left, K::Left});
        // The first Left moves from Scientific to the empty entry; the other two leave it there
        // instead of wrapping.
        EXPECT_EQ(rowStarting(d, u"Slot 3"), u"Slot 3 < >");
        d.softKey(0);
    });
    EXPECT_TRUE(run.ok);
    // The empty entry is stored as -1, and the last two values stay 4 although there are only
    // three names.
    EXPECT_EQ(run.quick, (Slots{0, 2, -1, 4, 4}));
}

TEST(DialogLibrarySelection, NoSlotZeroPreselectsTheFirstLibraryAndCancelKeepsTheSlots) {
    SelectionRun run({-1, -1, -1, -1, -1}, Three, [](ScreenDialog& d) {
        EXPECT_EQ(rowStarting(d, u"Slot 1"), u"Slot 1 < Scientific >");
        EXPECT_EQ(rowStarting(d, u"Slot 2"), u"Slot 2 < >");
        press(d, {K::Right, K::Down, K::Right});
        d.softKey(1);
    });
    EXPECT_FALSE(run.ok);
    // The preselected Scientific is not stored either: slot 1 stays -1, not 0.
    EXPECT_EQ(run.quick, (Slots{-1, -1, -1, -1, -1}));
}

TEST(DialogLibrarySelection, WithNoLibraryTheListsAreEmptyAndOkStoresSlotZero) {
    SelectionRun run({-1, 1, 2, -1, -1}, {}, [](ScreenDialog& d) {
        auto& dialog = static_cast<LibrarySelectionDialog&>(d);
        EXPECT_TRUE(dialog.slotList(0).entries().empty());
        EXPECT_EQ(dialog.slotList(0).selected(), -1);
        press(d, {K::Right, K::Left});
        d.key(K::Action);
    });
    EXPECT_TRUE(run.ok);
    // With no names the old indices 1 and 2 become -1, while slot 1 gets 0 although its list has
    // no selection.
    EXPECT_EQ(run.quick, (Slots{0, -1, -1, -1, -1}));
}

}  // namespace
