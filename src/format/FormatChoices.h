// What the "Format" dialog offers and how its choices map onto a format
// slot: the mode, digits and answer-lines lists, the digits list's content as
// the mode changes, and the slot written on OK. The dialog itself only shows
// these lists; everything here is testable without a window.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

struct FormatSlot;

// One list entry: its text and the byte it stands for.
struct FormatChoice {
    std::u16string_view text;
    int value;
};

// What the digits list holds: the digits entries, the fraction precisions,
// or nothing at all (disabled, for Hexadecimal).
enum class DigitsContent { Digits, Fractions, Disabled };

// The dialog's state: indexes into the lists below (-1: no selection).
struct FormatChoices {
    int mode = 1;
    DigitsContent content = DigitsContent::Digits;
    int digits = 0;
    int answerRows = 1;
    bool polarForm = false;
};

namespace formatchoice {
// "Fixed", "Floating", "Scientific", "Engineering", "Fractions",
// "Hexadecimal" with their mode bytes 5, 0, 1, 2, 3, 4.
std::span<const FormatChoice> modes();
// The entries of the digits list for `content` (none when disabled).
std::span<const FormatChoice> digits(DigitsContent content);
// "Script", "1 Row", "2 Row", "3 Row": the index is answerRows.
std::span<const FormatChoice> answerRows();
}  // namespace formatchoice

// The choices the dialog opens with for `slot`. A mode byte the list does
// not hold opens as "Floating", a digits byte not in its list as its first
// entry, answerRows outside 0-3 as "1 Row".
FormatChoices openFormatChoices(const FormatSlot& slot);

// The user picked mode index `mode`: the digits list is refilled when its
// content changes (fractions select "1/128", digits select "Auto",
// Hexadecimal disables it with no selection) and kept otherwise.
void chooseFormatMode(FormatChoices& choices, int mode);

// OK: formatCode from the mode and digits, answerRows, polarForm, and
// spareFlag cleared; roundResults and layoutWord are left alone.
void applyFormatChoices(const FormatChoices& choices, FormatSlot& slot);
