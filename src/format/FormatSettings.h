// The number notation the program shows values in: three format slots, the
// index of the current one, and the display-format template built from the
// current slot's FormatCode.
//
// FormatCode (unsigned 16-bit): bits 8-15 the mode, bits 0-7 the digits.
//   mode 0 Floating     G  significant digits (0 = auto: 14, trailing zeros dropped)
//   mode 1 Scientific   E  significant digits (mantissa shows digits-1 decimals)
//   mode 2 Engineering  K  as Scientific, exponent made a multiple of 3 (printed as E)
//   mode 3 Fractions    Y  fractions found to within 1/2^digits
//   mode 4 Hexadecimal  X  digits unused
//   mode 5 Fixed        f  decimals after the point (0 = 4)
//   any other mode      G  as Floating
//
// Display-format template, by position (zero-terminated, ASCII in char16_t):
//   0 '%'   1 ' ' (sign flag; the formatter uses '+' for imaginary parts on a
//   local copy)   2 '#' or ' ' when the precision is 0   3-4 "0."
//   5-6 the precision as two decimal digits   7 the conversion character
//   8 terminator.
// The default FormatCode 5 gives "% #0.05G".
#pragma once

#include <array>
#include <cstdint>
#include <string>

using FormatCode = uint16_t;

namespace fmtcode {
constexpr int Floating = 0;
constexpr int Scientific = 1;
constexpr int Engineering = 2;
constexpr int Fractions = 3;
constexpr int Hexadecimal = 4;
constexpr int Fixed = 5;

constexpr FormatCode make(int mode, int digits) {
    return static_cast<FormatCode>(((mode & 0xFF) << 8) | (digits & 0xFF));
}
constexpr int mode(FormatCode code) { return code >> 8; }
constexpr int digits(FormatCode code) { return code & 0xFF; }
}  // namespace fmtcode

// One format slot: the notation and the display options stored with it.
struct FormatSlot {
    uint16_t formatCode = 5;    // FormatCode; 5 = Floating, 5 digits
    bool roundResults = false;  // round evaluation results to 14/12 digits
    bool polarForm = false;     // show complex numbers as magnitude@angle
    int16_t answerRows = 1;     // 0 "Script", 1..3 rows of an answer shown
    int16_t layoutWord = 1;     // stored and restored; set to 1 when made/loaded
    bool spareFlag = true;      // stored and restored; no other effect
};

// The three slots (slot 0 travels with the workspace, 1 and 2 are presets of
// the preferences), the current slot index (0..2) and the display format.
// A fresh FormatSettings has default slots, current 0 and "% #0.05G".
struct FormatSettings {
    std::array<FormatSlot, 3> slots{};
    int current = 0;
    std::array<char16_t, 16> displayFormat{};

    FormatSettings();  // applies the format of the default slot

    // The slot at index current (slot 0 when current is out of range).
    FormatSlot& currentSlot();
    const FormatSlot& currentSlot() const;

    // The display format up to its terminator, e.g. u"% #0.05G".
    std::u16string displayFormatText() const;
};

// Rebuilds settings.displayFormat from the current slot's formatCode.
// Never fails. A precision above 99 (only reachable through a stored
// FormatCode, never through the Format dialog) is held at 99 so the template
// keeps its two precision digits and the conversion character at position 7.
void applyFormat(FormatSettings& settings);
