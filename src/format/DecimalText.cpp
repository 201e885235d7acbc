/*
 * Edits printed numbers as text, without converting them back to a value, so no digits are lost to
 * rounding. Both editing functions rely on hasExponent to find where the mantissa ends.
 */
#include "format/DecimalText.h"

namespace {
constexpr size_t kExponentLength = 5;  // "E+003"

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }
}  // namespace

// Accepts only a sign and exactly three digits at the very end; "1E+05" does not count.
bool hasExponent(const std::string& text) {
    if (text.size() < kExponentLength) return false;
    size_t at = text.size() - kExponentLength;
    return (text[at] == 'E' || text[at] == 'e') && (text[at + 1] == '+' || text[at + 1] == '-') &&
           isDigit(text[at + 2]) && isDigit(text[at + 3]) && isDigit(text[at + 4]);
}

void engineering(std::string& text) {
    if (!hasExponent(text)) return;
    size_t at = text.size() - kExponentLength;
    int e = (text[at + 2] - '0') * 100 + (text[at + 3] - '0') * 10 + (text[at + 4] - '0');
    if (text[at + 1] == '-') e = -e;
    // The remainder is made non-negative so that the point always moves right: for -4, k is 2 and
    // the exponent becomes -6.
    int k = ((e % 3) + 3) % 3;
    if (k == 0) return;

    std::string mantissa = text.substr(0, at);
    if (mantissa.find_first_of("0123456789") == std::string::npos) return;
    char letter = text[at];
    size_t point = mantissa.find('.');
    std::string whole = point == std::string::npos ? mantissa : mantissa.substr(0, point);
    std::string decimals = point == std::string::npos ? std::string() : mantissa.substr(point + 1);
    while (decimals.size() < static_cast<size_t>(k)) decimals += '0';
    // "1.2345E+004" has k = 1, so one decimal moves over and the result is "12.345E+003".
    // "1.5E-004" is padded first and becomes "150.E-006".
    whole += decimals.substr(0, static_cast<size_t>(k));
    decimals.erase(0, static_cast<size_t>(k));

    int shifted = e - k;
    std::string exponent(1, letter);
    exponent += shifted < 0 ? '-' : '+';
    int magnitude = shifted < 0 ? -shifted : shifted;
    exponent += static_cast<char>('0' + magnitude / 100);
    exponent += static_cast<char>('0' + magnitude / 10 % 10);
    exponent += static_cast<char>('0' + magnitude % 10);

    // A point that was printed stays, even with no decimals left after it.
    text = whole + (point == std::string::npos ? std::string() : "." + decimals) + exponent;
}

void trimZeros(std::string& text) {
    size_t end = hasExponent(text) ? text.size() - kExponentLength : text.size();
    // Searches the mantissa only; the test for 0 keeps end - 1 from wrapping round.
    size_t point = text.rfind('.', end == 0 ? 0 : end - 1);
    if (point == std::string::npos || point >= end) return;
    for (size_t i = point + 1; i < end; ++i)
        if (!isDigit(text[i])) return;
    size_t keep = end;
    while (keep > point + 1 && text[keep - 1] == '0') --keep;
    // With no decimals left the point goes too: "2.00E+003" becomes "2E+003".
    if (keep == point + 1) keep = point;
    text.erase(keep, end - keep);
}
