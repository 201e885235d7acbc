/*
 * Checks how the format code of the current slot becomes the printf-like display template. The
 * tests put a code into a slot, call applyFormat, and read the result through displayFormatText. A
 * change of slot or code is followed by applyFormat before the text is read again. The remaining
 * checks cover the defaults, an index outside the slots, and the packing of mode and digits into
 * one code.
 */
#include <gtest/gtest.h>

#include <string>

#include "format/FormatSettings.h"
#include <utility>

namespace {

struct TemplateCase {
    FormatCode code;
    const char16_t* expected;
};

std::u16string templateFor(FormatCode code) {
    FormatSettings settings;
    settings.currentSlot().formatCode = code;
    applyFormat(settings);
    return settings.displayFormatText();
}

TEST(FormatSettings, FreshSettingsHaveDefaultsAndTheDefaultTemplate) {
    FormatSettings settings;
    EXPECT_EQ(settings.current, 0);
    EXPECT_EQ(settings.displayFormatText(), u"% #0.05G");
    // The default template has eight characters, so index 8 must hold the terminator. No
    // applyFormat call comes first, so construction alone has to leave the text ready.
    EXPECT_EQ(settings.displayFormat[8], 0);
    for (const FormatSlot& slot : settings.slots) {
        EXPECT_EQ(slot.formatCode, 5);
        EXPECT_EQ(slot.answerRows, 1);
        EXPECT_EQ(slot.layoutWord, 1);
        EXPECT_FALSE(slot.roundResults);
        EXPECT_FALSE(slot.polarForm);
        EXPECT_TRUE(slot.spareFlag);
    }
}

TEST(FormatSettings, TemplatesByFormatCode) {
    // The high byte is the mode and the low byte the digit count. Scientific and Engineering keep
    // one digit before the point, so 0x0105 gives 5 - 1 = 4 decimals. Where no decimals are left,
    // '#' gives way to a blank and the precision is 00.
    const TemplateCase cases[] = {
        {0x0005, u"% #0.05G"},  // Floating, 5 digits (the default)
        {0x0000, u"%  0.00G"},  // Floating, auto
        {0x000E, u"% #0.14G"},
        {0x0105, u"% #0.04E"},  // Scientific, 5 digits
        {0x0100, u"%  0.00E"},  // Scientific, auto: p = -1 is held at 0
        {0x0101, u"%  0.00E"},  // 1 digit also leaves no decimals
        {0x0102, u"% #0.01E"},
        {0x0205, u"% #0.04K"},  // Engineering
        {0x0200, u"%  0.00K"},
        {0x0307, u"% #0.07Y"},  // Fractions 1/128
        {0x030A, u"% #0.10Y"},
        {0x0314, u"% #0.20Y"},  // Fractions 1/1000000
        {0x0400, u"%  0.00X"},  // Hexadecimal
        {0x0500, u"% #0.04f"},  // Fixed, auto means 4
        {0x0502, u"% #0.02f"},
        {0x050E, u"% #0.14f"},
        {0x0605, u"% #0.05G"},  // unknown modes read as Floating
        {0xFF03, u"% #0.03G"},
        {0x00FF, u"% #0.99G"},  // a stored 255 keeps the two-digit layout
    };
    for (const auto& c : cases) {
        EXPECT_EQ(templateFor(c.code), c.expected) << "FormatCode 0x" << std::hex << c.code;
    }
}

TEST(FormatSettings, TemplateFollowsTheCurrentSlot) {
    FormatSettings settings;
    settings.slots[1].formatCode = 0x0400;
    settings.slots[2].formatCode = 0x0502;
    settings.current = 2;
    applyFormat(settings);
    EXPECT_EQ(settings.displayFormatText(), u"% #0.02f");
    settings.current = 1;
    applyFormat(settings);
    EXPECT_EQ(settings.displayFormatText(), u"%  0.00X");
    settings.current = 0;
    applyFormat(settings);
    EXPECT_EQ(settings.displayFormatText(), u"% #0.05G");
}

TEST(FormatSettings, OutOfRangeCurrentIndexUsesSlotZero) {
    FormatSettings settings;
    settings.slots[0].formatCode = 0x0105;
    settings.current = 7;
    EXPECT_EQ(&settings.currentSlot(), &settings.slots[0]);
    applyFormat(settings);
    EXPECT_EQ(settings.displayFormatText(), u"% #0.04E");
    settings.current = -1;
    // as_const selects the const overload, which must fall back to slot 0 for a negative index
    // too.
    EXPECT_EQ(&std::as_const(settings).currentSlot(), &settings.slots[0]);
}

TEST(FormatSettings, CodeHelpersSplitModeAndDigits) {
    // 3 * 256 + 20 = 788, which is 0x0314.
    EXPECT_EQ(fmtcode::make(fmtcode::Fractions, 20), 0x0314);
    EXPECT_EQ(fmtcode::mode(0x0314), 3);
    EXPECT_EQ(fmtcode::digits(0x0314), 20);
}

}  // namespace
