/*
 * Checks the PC key names against the key table, both as a lookup from name to handheld key and as
 * rows of the help table. It also checks which face a key shows at each shift level. The key table
 * is the common source, so a change to its names or row order shows up here.
 */
#include <gtest/gtest.h>

#include <set>

#include "input/KeyTable.h"
#include "input/PcKeys.h"
#include "platform/Text.h"

namespace {

TEST(PcKeys, EveryPcKeyOfTheTableMapsBackToItsKeyAndNoNameIsTwice) {
    // Kept across all rows, so a name listed under two different keys is caught as well as one
    // repeated within a row.
    std::set<std::u16string> seen;
    for (const KeyRow& row : keyTable()) {
        ASSERT_TRUE(row.pcKeys[0]) << toUtf8(row.name) << " has no PC key";
        for (const char16_t* pc : row.pcKeys) {
            // A row's names end at the first null, and the check above requires at least one.
            if (!pc) break;
            EXPECT_TRUE(seen.insert(pc).second) << toUtf8(pc) << " twice";
            EXPECT_EQ(handheldKeyForPcKey(pc), row.key) << toUtf8(pc);
        }
    }
}

TEST(PcKeys, TheHandheldsOwnKeysAndTheAliases) {
    struct Case {
        const char16_t* pc;
        std::optional<HandheldKey> key;
    };
    // Names must match exactly, including case: "F8" is Star but "f8" is no key. An unknown or
    // empty name gives no key instead of a default.
    const Case cases[] = {
        {u"F8", HandheldKey::Star},        {u"F9", HandheldKey::Pound},       {u"Tab", HandheldKey::Pound},
        {u"Ins", HandheldKey::Pound},      {u"Return", HandheldKey::Action},  {u"Enter", HandheldKey::Action},
        {u"Esc", HandheldKey::Back},       {u"Backspace", HandheldKey::Back}, {u"F6", HandheldKey::VolumeUp},
        {u"PgUp", HandheldKey::VolumeUp},  {u"F7", HandheldKey::VolumeDown},  {u"PgDown", HandheldKey::VolumeDown},
        {u"F10", HandheldKey::Record},     {u"F2", HandheldKey::Record},      {u"Up", HandheldKey::Up},
        {u"Down", HandheldKey::Down},      {u"Left", HandheldKey::Left},      {u"Right", HandheldKey::Right},
        {u"7", HandheldKey::Digit7},       {u"F1", std::nullopt},             {u"", std::nullopt},
        {u"f8", std::nullopt},             {u"Ctrl+C", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(handheldKeyForPcKey(c.pc), c.key) << toUtf8(c.pc);
}

TEST(PcKeys, TheHelpTableHasARowPerKeyInTheKeyTablesWords) {
    const std::vector<PcKeyHelpRow> rows = pcKeyHelpTable();
    // Stops here on a mismatch, because the loop uses the same index in both tables.
    ASSERT_EQ(rows.size(), keyTable().size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].handheld, keyTable()[i].name);
        EXPECT_FALSE(rows[i].does.empty()) << toUtf8(rows[i].handheld);
    }
    // Indexing by the enum value works only while the table's rows stand in the order of
    // HandheldKey.
    EXPECT_EQ(toUtf8(rows[size_t(HandheldKey::Back)].pcKeys), "Backspace, Esc");
    EXPECT_EQ(toUtf8(rows[size_t(HandheldKey::Digit7)].does), "types 7; after Shift: -");
}

TEST(KeyTable, FacesFollowTheShiftLevel) {
    struct Case {
        HandheldKey key;
        int level;
        const char16_t* face;
    };
    // keyFace() is given no Library, so at level 3 Digit2 shows its plain "2" again. Left at level
    // 2 and Action at level 4 show that control keys keep a label of their own there.
    const Case cases[] = {
        {HandheldKey::Digit2, 0, u"2"},  {HandheldKey::Digit2, 1, u"( )"}, {HandheldKey::Digit2, 3, u"2"},
        {HandheldKey::Star, 0, u"."},    {HandheldKey::Star, 1, u"+"},     {HandheldKey::Digit6, 1, u"ANS"},
        {HandheldKey::Digit8, 1, u"Vars"}, {HandheldKey::Digit9, 1, u"EXP"}, {HandheldKey::Left, 2, u"Lib+"},
        {HandheldKey::Action, 4, u"EXE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toUtf8(std::u16string(keyFace(c.key, c.level))), toUtf8(c.face))
            << toUtf8(keyRow(c.key).name) << " at level " << c.level;
}

}  // namespace
