#include "format/NumberPrinter.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

struct Conversion {
    bool left = false;
    bool plus = false;
    bool blank = false;
    bool alternate = false;
    bool zeros = false;
    int width = 0;
    int precision = -1;  // -1: not given
    char conv = 0;
};

// Precision and width are held below this so a hostile template cannot ask
// for gigabytes; a double has no more than 767 significant decimal digits.
constexpr int kMaxField = 1000;

// Reads the conversion that starts at pattern[pos] == '%'. Returns the index
// after it, or 0 when it is not a conversion we print.
template <typename CharT>
size_t parseConversion(std::basic_string_view<CharT> pattern, size_t pos, Conversion& c) {
    size_t i = pos + 1;
    auto at = [&](size_t k) -> int { return k < pattern.size() ? static_cast<int>(pattern[k]) : 0; };
    for (;; ++i) {
        int ch = at(i);
        if (ch == '-') c.left = true;
        else if (ch == '+') c.plus = true;
        else if (ch == ' ') c.blank = true;
        else if (ch == '#') c.alternate = true;
        else if (ch == '0') c.zeros = true;
        else break;
    }
    while (at(i) >= '0' && at(i) <= '9') {
        c.width = std::min(kMaxField, c.width * 10 + (at(i) - '0'));
        ++i;
    }
    if (at(i) == '.') {
        ++i;
        c.precision = 0;
        while (at(i) >= '0' && at(i) <= '9') {
            c.precision = std::min(kMaxField, c.precision * 10 + (at(i) - '0'));
            ++i;
        }
    }
    while (at(i) == 'h' || at(i) == 'l' || at(i) == 'L' || at(i) == 'q' || at(i) == 'j' ||
           at(i) == 'z' || at(i) == 't')
        ++i;
    switch (at(i)) {
        case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'K':
        case 'd': case 'i': case 'u': case 'x': case 'X':
            c.conv = static_cast<char>(at(i));
            return i + 1;
        default:
            return 0;
    }
}

void appendExponent(std::string& out, char letter, int exponent) {
    out += letter;
    out += exponent < 0 ? '-' : '+';
    unsigned e = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    char digits[8];
    auto r = std::to_chars(digits, digits + sizeof digits, e);
    for (std::ptrdiff_t n = r.ptr - digits; n < 3; ++n) out += '0';
    out.append(digits, r.ptr);
}

// Correctly rounded digits of |x| in scientific form with `precision`
// decimals: mantissa "d.ddd" (no point when precision is 0) and exponent.
void scientificDigits(double ax, int precision, std::string& mantissa, int& exponent) {
    std::string buf(static_cast<size_t>(precision) + 32, '\0');
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), ax, std::chars_format::scientific,
                           precision);
    std::string s(buf.data(), r.ptr);
    size_t e = s.find('e');
    mantissa = s.substr(0, e);
    exponent = std::atoi(s.c_str() + e + 1);
}

std::string fixedDigits(double ax, int precision) {
    // 309 integer digits at most, then the point and the decimals.
    std::string buf(static_cast<size_t>(precision) + 340, '\0');
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), ax, std::chars_format::fixed,
                           precision);
    return std::string(buf.data(), r.ptr);
}

void dropTrailingZeros(std::string& digits) {
    if (digits.find('.') == std::string::npos) return;
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (!digits.empty() && digits.back() == '.') digits.pop_back();
}

// The body (no sign) of a floating conversion of the finite |x|.
std::string floatingBody(const Conversion& c, double ax) {
    int precision = c.precision < 0 ? 6 : c.precision;
    bool upper = c.conv == 'E' || c.conv == 'G' || c.conv == 'K' || c.conv == 'F';
    char letter = upper ? 'E' : 'e';
    std::string body;
    char kind = static_cast<char>(c.conv | 0x20);  // e f g (k -> e below)
    if (kind == 'k') kind = 'e';
    if (kind == 'f') {
        body = fixedDigits(ax, precision);
        if (c.alternate && precision == 0) body += '.';
        return body;
    }
    if (kind == 'e') {
        int exponent = 0;
        scientificDigits(ax, precision, body, exponent);
        if (c.alternate && precision == 0) body += '.';
        appendExponent(body, letter, exponent);
        return body;
    }
    // G: P significant digits; the exponent X of the E-style rounding picks
    // f style with P-1-X decimals when P > X >= -4, else E style with P-1.
    int p = precision == 0 ? 1 : precision;
    std::string mantissa;
    int x = 0;
    scientificDigits(ax, p - 1, mantissa, x);
    if (p > x && x >= -4) {
        body = fixedDigits(ax, p - 1 - x);
        if (c.alternate) {
            if (body.find('.') == std::string::npos) body += '.';
        } else {
            dropTrailingZeros(body);
        }
        return body;
    }
    if (c.alternate) {
        if (mantissa.find('.') == std::string::npos) mantissa += '.';
    } else {
        dropTrailingZeros(mantissa);
    }
    appendExponent(mantissa, letter, x);
    return mantissa;
}

// Whole value of x truncated toward zero, clamped to 64 bits (NaN 0).
int64_t truncatedInteger(double x) {
    if (std::isnan(x)) return 0;
    if (x >= 9223372036854775807.0) return INT64_MAX;
    if (x <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(x);
}

// The unsigned 32-bit pattern of x truncated toward zero (two's complement
// for negative values, reduced modulo 2^32; non-finite values give 0).
uint32_t hexPattern(double x) {
    if (!std::isfinite(x)) return 0;
    double t = std::trunc(x);
    double r = std::fmod(t, 4294967296.0);  // exact, keeps the sign of t
    if (r < 0) r += 4294967296.0;
    return static_cast<uint32_t>(r);
}

std::string printConversion(const Conversion& c, double x) {
    std::string sign;
    std::string prefix;
    std::string body;
    bool zeroPad = c.zeros && !c.left;
    char kind = c.conv;
    if (kind == 'x' || kind == 'X' || kind == 'u' || kind == 'd' || kind == 'i') {
        uint64_t magnitude = 0;
        if (kind == 'x' || kind == 'X') {
            uint32_t v = hexPattern(x);
            magnitude = v;
            const char* hex = kind == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
            for (uint32_t n = v; n != 0; n >>= 4) body.insert(body.begin(), hex[n & 15]);
            if (c.alternate && v != 0) prefix = kind == 'X' ? "0X" : "0x";
        } else {
            int64_t v = truncatedInteger(x);
            if (kind == 'u' && v < 0) v = 0;
            if (v < 0) sign = "-";
            else if (c.plus && kind != 'u') sign = "+";
            else if (c.blank && kind != 'u') sign = " ";
            magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
            if (magnitude != 0) body = std::to_string(magnitude);
        }
        int minDigits = c.precision < 0 ? 1 : c.precision;
        if (static_cast<int>(body.size()) < minDigits)
            body.insert(0, static_cast<size_t>(minDigits) - body.size(), '0');
        if (c.precision >= 0) zeroPad = false;  // as C: a precision cancels '0'
    } else {
        if (std::signbit(x)) sign = "-";
        else if (c.plus) sign = "+";
        else if (c.blank) sign = " ";
        double ax = std::fabs(x);
        bool upper = c.conv == 'E' || c.conv == 'G' || c.conv == 'K' || c.conv == 'F';
        if (std::isnan(x)) {
            body = upper ? "NAN" : "nan";
            zeroPad = false;
        } else if (std::isinf(x)) {
            body = upper ? "INF" : "inf";
            zeroPad = false;
        } else {
            body = floatingBody(c, ax);
        }
    }
    size_t length = sign.size() + prefix.size() + body.size();
    size_t width = static_cast<size_t>(c.width);
    if (length >= width) return sign + prefix + body;
    std::string fill(width - length, zeroPad ? '0' : ' ');
    if (c.left) return sign + prefix + body + std::string(width - length, ' ');
    if (zeroPad) return sign + prefix + fill + body;
    return fill + sign + prefix + body;
}

template <typename CharT>
std::basic_string<CharT> printAny(std::basic_string_view<CharT> pattern, double x) {
    std::basic_string<CharT> out;
    bool consumed = false;
    size_t i = 0;
    while (i < pattern.size()) {
        CharT ch = pattern[i];
        if (ch != CharT('%')) {
            out += ch;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == CharT('%')) {
            out += CharT('%');
            i += 2;
            continue;
        }
        Conversion c;
        size_t end = consumed ? 0 : parseConversion(pattern, i, c);
        if (end == 0) {
            out += ch;
            ++i;
            continue;
        }
        for (char b : printConversion(c, x)) out += static_cast<CharT>(b);
        consumed = true;
        i = end;
    }
    return out;
}

}  // namespace

std::u16string printNumber(std::u16string_view pattern, double x) { return printAny(pattern, x); }

std::string printNumber(std::string_view pattern, double x) { return printAny(pattern, x); }
