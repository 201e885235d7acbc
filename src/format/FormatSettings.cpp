/*
 * Derives the printf-style display template from the current slot's FormatCode. The template is a
 * copy: changing a slot or the current index leaves it stale until applyFormat runs again, which
 * the constructor does once for the defaults.
 */
#include "format/FormatSettings.h"

namespace {

struct ModeRule {
    char16_t conversion;
    int precisionOffset;  // p = digits + offset
};

// Conversion character and precision by mode; modes above 5 use Floating's.
constexpr ModeRule kModeRules[] = {
    {u'G', 0},   // 0 Floating
    {u'E', -1},  // 1 Scientific
    {u'K', -1},  // 2 Engineering (printed as E)
    {u'Y', 0},   // 3 Fractions
    {u'X', 0},   // 4 Hexadecimal
    {u'f', 0},   // 5 Fixed (0 digits means 4, below)
};

constexpr int kMaxPrecision = 99;  // two template digits

}  // namespace

FormatSettings::FormatSettings() { applyFormat(*this); }

FormatSlot& FormatSettings::currentSlot() {
    return slots[current >= 0 && current < 3 ? current : 0];
}

const FormatSlot& FormatSettings::currentSlot() const {
    return slots[current >= 0 && current < 3 ? current : 0];
}

std::u16string FormatSettings::displayFormatText() const {
    std::u16string text;
    for (char16_t ch : displayFormat) {
        if (ch == 0) break;
        text += ch;
    }
    return text;
}

void applyFormat(FormatSettings& settings) {
    FormatCode code = settings.currentSlot().formatCode;
    int mode = fmtcode::mode(code);
    int digits = fmtcode::digits(code);
    ModeRule rule = mode < 6 ? kModeRules[mode] : ModeRule{u'G', 0};
    // The digit before the point counts as significant, so Scientific with 5 digits (0x0105) has
    // precision 4 and gives "% #0.04E". With 0 digits the offset yields -1, which is raised to 0
    // below.
    int p = digits + rule.precisionOffset;
    if (mode == fmtcode::Fixed && digits == 0) p = 4;
    if (p < 0) p = 0;
    if (p > kMaxPrecision) p = kMaxPrecision;

    auto& t = settings.displayFormat;
    t.fill(0);
    t[0] = u'%';
    t[1] = u' ';
    // At precision 0 a '#' would make the printer keep a bare point.
    t[2] = p == 0 ? u' ' : u'#';
    t[3] = u'0';
    t[4] = u'.';
    t[5] = static_cast<char16_t>(u'0' + p / 10);
    t[6] = static_cast<char16_t>(u'0' + p % 10);
    t[7] = rule.conversion;
    t[8] = 0;
}
