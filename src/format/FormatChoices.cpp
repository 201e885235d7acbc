/*
 * Translates between the bytes stored in a format slot and positions in the lists offered for
 * them. Opening looks the mode and digits up in constant tables, a mode change keeps the digits
 * list in step, and applying turns the positions back into a FormatCode. A digits position has
 * meaning only together with the content value that selects its list, so the two must change
 * together.
 */
#include "format/FormatChoices.h"

#include <array>

#include "format/FormatSettings.h"

namespace {

constexpr std::array<FormatChoice, 6> Modes{{{u"Fixed", fmtcode::Fixed},
                                             {u"Floating", fmtcode::Floating},
                                             {u"Scientific", fmtcode::Scientific},
                                             {u"Engineering", fmtcode::Engineering},
                                             {u"Fractions", fmtcode::Fractions},
                                             {u"Hexadecimal", fmtcode::Hexadecimal}}};

// A stored digits byte missing here, such as 7, opens as entry 0 and is therefore written back as
// 0 on apply.
constexpr std::array<FormatChoice, 9> Digits{{{u"Auto", 0},
                                              {u"2 digits", 2},
                                              {u"3 digits", 3},
                                              {u"4 digits", 4},
                                              {u"5 digits", 5},
                                              {u"6 digits", 6},
                                              {u"8 digits", 8},
                                              {u"10 digits", 10},
                                              {u"14 digits", 14}}};

// The byte is the power of two of the largest denominator.
constexpr std::array<FormatChoice, 3> Fractions{{{u"1/128", 7}, {u"1/1024", 10}, {u"1/1000000", 20}}};

// The position itself is stored in the slot, so each value must equal its index.
constexpr std::array<FormatChoice, 4> AnswerRows{{{u"Script", 0}, {u"1 Row", 1}, {u"2 Row", 2}, {u"3 Row", 3}}};

// Must stay the position of Floating in Modes if that list is reordered.
constexpr int FloatingIndex = 1;

// Index of the entry standing for value, or -1.
int indexOf(std::span<const FormatChoice> list, int value) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].value == value) return int(i);
    return -1;
}

DigitsContent contentFor(int modeByte) {
    if (modeByte == fmtcode::Fractions) return DigitsContent::Fractions;
    if (modeByte == fmtcode::Hexadecimal) return DigitsContent::Disabled;
    return DigitsContent::Digits;
}

}  // namespace

namespace formatchoice {
std::span<const FormatChoice> modes() { return Modes; }
std::span<const FormatChoice> answerRows() { return AnswerRows; }
std::span<const FormatChoice> digits(DigitsContent content) {
    switch (content) {
    case DigitsContent::Digits: return Digits;
    case DigitsContent::Fractions: return Fractions;
    case DigitsContent::Disabled: break;
    }
    return {};
}
}  // namespace formatchoice

FormatChoices openFormatChoices(const FormatSlot& slot) {
    FormatChoices c;
    const int mode = indexOf(Modes, fmtcode::mode(slot.formatCode));
    c.mode = mode < 0 ? FloatingIndex : mode;
    // Taken from the resolved entry rather than the slot, so an unknown mode byte such as 9 gets
    // the list belonging to Floating.
    c.content = contentFor(Modes[size_t(c.mode)].value);
    if (c.content == DigitsContent::Disabled) {
        c.digits = -1;
    } else {
        const int d = indexOf(formatchoice::digits(c.content), fmtcode::digits(slot.formatCode));
        c.digits = d < 0 ? 0 : d;
    }
    c.answerRows = slot.answerRows >= 0 && slot.answerRows < int(AnswerRows.size()) ? slot.answerRows : 1;
    c.polarForm = slot.polarForm;
    return c;
}

void chooseFormatMode(FormatChoices& choices, int mode) {
    if (mode < 0 || mode >= int(Modes.size())) return;
    choices.mode = mode;
    const DigitsContent content = contentFor(Modes[size_t(mode)].value);
    // Fixed to Scientific keeps the chosen digits because both share one list. Across lists the
    // old index would mean something else: index 2 is 3 digits in one and 1/1000000 in the other.
    if (content == choices.content) return;
    choices.content = content;
    choices.digits = content == DigitsContent::Disabled ? -1 : 0;
}

void applyFormatChoices(const FormatChoices& choices, FormatSlot& slot) {
    const std::span<const FormatChoice> list = formatchoice::digits(choices.content);
    // A disabled list is empty, so Hexadecimal stores digits 0 and its code becomes 0x0400.
    const int digits = choices.digits >= 0 && choices.digits < int(list.size()) ? list[size_t(choices.digits)].value : 0;
    slot.formatCode = fmtcode::make(Modes[size_t(choices.mode)].value, digits);
    slot.polarForm = choices.polarForm;
    slot.answerRows = int16_t(choices.answerRows);
    slot.spareFlag = false;
}
