/*
 * Checks how five stored slots of Library indices become the selections of a set of lists and
 * return to slots. quickSelectEntries supplies what a list shows, openQuickSelect computes the
 * selections and applyQuickSelect writes them back. The first list holds names alone, so its
 * selection is the index itself; the others start with an empty entry, so theirs is the index plus
 * one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libraries/QuickSelectChoices.h"

namespace {

using Slots = std::array<int16_t, 5>;
using Selection = std::array<int, QuickSelectLists>;

const std::vector<std::u16string> Three{u"Scientific", u"Programmer", u"Statistics"};

TEST(QuickSelectChoices, SlotZeroListsTheNamesAndTheOthersAnEmptyEntryFirst) {
    EXPECT_EQ(quickSelectEntries(0, Three), Three);
    for (int slot : {1, 2}) {
        SCOPED_TRACE(slot);
        const std::vector<std::u16string> expected{u"", u"Scientific", u"Programmer", u"Statistics"};
        EXPECT_EQ(quickSelectEntries(slot, Three), expected);
    }
    EXPECT_TRUE(quickSelectEntries(0, {}).empty());
    EXPECT_EQ(quickSelectEntries(1, {}), std::vector<std::u16string>{u""});
}

TEST(QuickSelectChoices, OpeningSelectsEachSlotsEntry) {
    // Slots {2, 0, 1} select {2, 1, 2}. An index past the loaded Libraries falls back to entry 0.
    struct Case {
        const char* name;
        Slots slots;
        size_t libraries;
        Selection expected;
    } cases[] = {
        {"stored slots", {2, 0, 1, -1, -1}, 3, {2, 1, 2}},
        {"empty slots select the empty entry", {1, -1, -1, -1, -1}, 3, {1, 0, 0}},
        {"no slot 0 stored: the first Library", {-1, 2, -1, -1, -1}, 3, {0, 3, 0}},
        {"slots past the loaded Libraries", {5, 7, 3, -1, -1}, 3, {0, 0, 0}},
        {"no Library loaded", {0, -1, -1, -1, -1}, 0, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(openQuickSelect(c.slots, c.libraries), c.expected);
    }
}

TEST(QuickSelectChoices, OkStoresTheSelectionsAndTheEmptyEntryAsMinusOne) {
    Slots slots{0, 1, 2, 4, 3};
    applyQuickSelect({2, 0, 1}, slots);
    EXPECT_EQ(slots, (Slots{2, -1, 0, 4, 3}));  // slots 3 and 4 untouched
    // A selection of -1 is stored as 0 in slot 0.
    applyQuickSelect({-1, 0, 0}, slots);           // no Library loaded
    EXPECT_EQ(slots, (Slots{0, -1, -1, 4, 3}));
}

TEST(QuickSelectChoices, OpenThenOkKeepsTheSlots) {
    // Opens as {1, 3, 0}, which goes back to {1, 2, -1}.
    const Slots stored{1, 2, -1, -1, -1};
    Slots slots = stored;
    applyQuickSelect(openQuickSelect(slots, 3), slots);
    EXPECT_EQ(slots, stored);
}

}  // namespace
