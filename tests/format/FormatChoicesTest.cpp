/*
 * Tests the choices behind the number format dialog without any window. openFormatChoices() turns
 * a slot into list indexes, chooseFormatMode() changes the mode and, where needed, the digits
 * list, and applyFormatChoices() writes the result back to a slot. In the codes used here the high
 * byte is the mode and the low byte the digits, so 0x0508 is Fixed with 8 digits. Entries are
 * looked up by their text, which keeps the tests independent of list order.
 */
#include <gtest/gtest.h>

#include <string>

#include "format/FormatChoices.h"
#include "format/FormatSettings.h"
#include "platform/Text.h"

namespace {

FormatSlot slotWith(FormatCode code, int16_t answerRows = 1) {
    FormatSlot slot;
    slot.formatCode = code;
    slot.answerRows = answerRows;
    return slot;
}

std::u16string_view modeText(const FormatChoices& c) { return formatchoice::modes()[size_t(c.mode)].text; }
// A negative index means that nothing is chosen, as in hexadecimal mode, where the list is empty
// and must not be indexed.
std::u16string_view digitsText(const FormatChoices& c) {
    return c.digits < 0 ? u"" : formatchoice::digits(c.content)[size_t(c.digits)].text;
}

int indexOfText(std::span<const FormatChoice> list, std::u16string_view text) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].text == text) return int(i);
    // Marks the test as failed but lets it go on, since gtest's fatal FAIL() cannot be used in a
    // function that returns a value.
    ADD_FAILURE() << "no entry " << toUtf8(text);
    return -1;
}

// OK after choosing the mode and digits by their texts.
FormatCode codeAfterChoosing(FormatCode start, std::u16string_view mode, std::u16string_view digits) {
    FormatChoices c = openFormatChoices(slotWith(start));
    chooseFormatMode(c, indexOfText(formatchoice::modes(), mode));
    // Looked up after the mode change, because c.content then names the list that the index counts
    // in. Searching the old list could give an index of another entry.
    if (!digits.empty()) c.digits = indexOfText(formatchoice::digits(c.content), digits);
    FormatSlot slot = slotWith(start);
    applyFormatChoices(c, slot);
    return slot.formatCode;
}

// For fractions the low byte is a power of two: 0x0A is 10 and 2^10 = 1024. A value that is not
// offered opens as "Auto" for digits and as 1/128 for fractions, so 0x0107 does not show its 7.
TEST(FormatChoices, OpensOnTheSlotsModeAndDigits) {
    struct Case {
        FormatCode code;
        const char16_t* mode;
        const char16_t* digits;
        DigitsContent content;
    } cases[] = {
        {0x0005, u"Floating", u"5 digits", DigitsContent::Digits},
        {0x0508, u"Fixed", u"8 digits", DigitsContent::Digits},
        {0x0200, u"Engineering", u"Auto", DigitsContent::Digits},
        {0x0107, u"Scientific", u"Auto", DigitsContent::Digits},  // 7 is not offered
        {0x030A, u"Fractions", u"1/1024", DigitsContent::Fractions},
        {0x0305, u"Fractions", u"1/128", DigitsContent::Fractions},  // 5 is not offered
        {0x0400, u"Hexadecimal", u"", DigitsContent::Disabled},
        {0x0905, u"Floating", u"5 digits", DigitsContent::Digits},  // unknown mode shows as G does
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const FormatChoices choices = openFormatChoices(slotWith(c.code));
        EXPECT_EQ(modeText(choices), c.mode);
        EXPECT_EQ(digitsText(choices), c.digits);
        EXPECT_EQ(choices.content, c.content);
    }
}

// The digits choice survives a mode change while the kind of list stays the same: 0x0508 to
// Scientific gives 0x0108. When the kind changes it starts afresh, at 1/128 for fractions and at
// "Auto" for digits, so 0x030A to Floating gives 0x0000.
TEST(FormatChoices, OkGivesTheFormatCodeOfTheChosenEntries) {
    struct Case {
        FormatCode start;
        const char16_t* mode;
        const char16_t* digits;  // empty: left as the mode change made it
        FormatCode expected;
    } cases[] = {
        {0x0005, u"Fractions", u"1/1024", 0x030A},
        {0x0005, u"Fractions", u"", 0x0307},  // fractions start at 1/128
        {0x0005, u"Hexadecimal", u"", 0x0400},
        {0x0508, u"Scientific", u"", 0x0108},  // the digits choice stays
        {0x0400, u"Fixed", u"", 0x0500},        // from disabled: "Auto"
        {0x030A, u"Floating", u"", 0x0000},
        {0x0005, u"Engineering", u"14 digits", 0x020E},
        {0x0005, u"Fixed", u"2 digits", 0x0502},
        {0x0314, u"Fractions", u"", 0x0314},   // same content: kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toUtf8(c.mode) + " from " + std::to_string(c.start));
        EXPECT_EQ(codeAfterChoosing(c.start, c.mode, c.digits), c.expected);
    }
}

TEST(FormatChoices, HexadecimalDisablesTheDigitsListAndLeavingItRefillsIt) {
    FormatChoices c = openFormatChoices(slotWith(0x0508));
    chooseFormatMode(c, indexOfText(formatchoice::modes(), u"Hexadecimal"));
    EXPECT_EQ(c.content, DigitsContent::Disabled);
    // There is no entry to choose in an empty list, so the index must be -1. The 8 digits chosen
    // before are not brought back on leaving this mode.
    EXPECT_EQ(c.digits, -1);
    EXPECT_TRUE(formatchoice::digits(c.content).empty());
    chooseFormatMode(c, indexOfText(formatchoice::modes(), u"Fractions"));
    EXPECT_EQ(digitsText(c), u"1/128");
}

TEST(FormatChoices, OkWritesRowsAndPolarFormClearsTheSpareFlagAndKeepsTheRest) {
    FormatSlot slot = slotWith(0x0005, 2);
    // These two are not among the choices. They are set here so that the checks below would show
    // it if OK overwrote them.
    slot.roundResults = true;
    slot.layoutWord = 7;
    FormatChoices c = openFormatChoices(slot);
    EXPECT_EQ(formatchoice::answerRows()[size_t(c.answerRows)].text, u"2 Row");
    c.answerRows = 0;  // "Script"
    c.polarForm = true;
    applyFormatChoices(c, slot);
    EXPECT_EQ(slot.formatCode, 0x0005);
    EXPECT_EQ(slot.answerRows, 0);
    EXPECT_TRUE(slot.polarForm);
    EXPECT_FALSE(slot.spareFlag);
    EXPECT_TRUE(slot.roundResults);
    EXPECT_EQ(slot.layoutWord, 7);
}

// One value lies below the list and two above it; all of them must open on index 1 and not on the
// nearest end.
TEST(FormatChoices, AnswerRowsOutsideTheListOpenAsOneRow) {
    for (int16_t rows : {int16_t(-1), int16_t(4), int16_t(300)}) {
        SCOPED_TRACE(rows);
        EXPECT_EQ(openFormatChoices(slotWith(5, rows)).answerRows, 1);
    }
}

}  // namespace
