// parseNumber: the number at the start of a text typed into a field.
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <string>

#include "format/ValueText.h"

namespace {

// strtod reads the decimal point of the current locale, which the window
// program sets from the user's environment; fields are always read with '.'.
locale_t cLocale() {
    static locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}

}  // namespace

double parseNumber(std::u16string_view text) {
    // Only ASCII can belong to a number; anything else ends it.
    std::string ascii;
    ascii.reserve(text.size());
    for (char16_t ch : text) ascii += ch < 0x80 && ch != 0 ? static_cast<char>(ch) : '\x7F';
    if (ascii.empty()) return 0;
    char* end = nullptr;
    locale_t c = cLocale();
    double value = c ? strtod_l(ascii.c_str(), &end, c) : std::strtod(ascii.c_str(), &end);
    if (end == ascii.c_str()) return 0;
    return value;
}
