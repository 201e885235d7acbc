/*
 * Converts text between UTF-16, UTF-8 and Latin-1. The UTF conversions decode one code point at a
 * time, repair it if needed and pass it to an append helper for the other encoding. Bad input does
 * not stop a conversion: malformed UTF becomes U+FFFD, and what Latin-1 cannot hold becomes "?".
 */
#include "platform/Text.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Expects a code point that is no surrogate and at most 0x10FFFF; callers replace others first.
// The first byte carries the length mark and top bits, later ones six bits each: U+20AC gives E2
// 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void appendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        // Leaves 20 bits, split ten and ten: U+1F600 becomes 0xF600, giving D83D DE00.
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 | (c >> 10));
        out += static_cast<char16_t>(0xDC00 | (c & 0x3FF));
    }
}

bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

} // namespace

std::string toUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (isHighSurrogate(c)) {
            if (i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
                c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
                ++i;
            } else {
                // Only the high half is replaced; the unit after it is read on its own in the next
                // round.
                c = kReplacement;
            }
        } else if (isLowSurrogate(c)) {
            c = kReplacement;
        }
        appendUtf8(out, c);
    }
    return out;
}

std::u16string fromUtf8(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            out += static_cast<char16_t>(b);
            ++i;
            continue;
        }
        int extra;
        char32_t c;
        // The smallest value that needs this many bytes. It exposes overlong forms: C0 80 decodes
        // to 0, below 0x80, and is replaced.
        char32_t minimum;
        if ((b & 0xE0) == 0xC0) { extra = 1; c = b & 0x1F; minimum = 0x80; }
        else if ((b & 0xF0) == 0xE0) { extra = 2; c = b & 0x0F; minimum = 0x800; }
        else if ((b & 0xF8) == 0xF0) { extra = 3; c = b & 0x07; minimum = 0x10000; }
        else { out += static_cast<char16_t>(kReplacement); ++i; continue; }

        size_t j = i + 1;
        int taken = 0;
        // Stops at the first byte that is no continuation and leaves it for the next round: E2 82
        // 41 gives U+FFFD, then "A".
        while (taken < extra && j < bytes.size() &&
               (static_cast<unsigned char>(bytes[j]) & 0xC0) == 0x80) {
            c = (c << 6) | (static_cast<unsigned char>(bytes[j]) & 0x3F);
            ++j;
            ++taken;
        }
        if (taken < extra || c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = kReplacement;
        appendUtf16(out, c);
        // Passes all bytes taken, so a cut sequence yields one replacement; j is at least i + 1,
        // so the loop always advances.
        i = j;
    }
    return out;
}

std::string toLatin1(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char16_t c : text) out += c <= 0xFF ? static_cast<char>(c) : '?';
    return out;
}

std::u16string fromLatin1(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    // Without the unsigned step, a signed char 0xE9 would widen to 0xFFE9 instead of 0x00E9.
    for (char b : bytes) out += static_cast<char16_t>(static_cast<unsigned char>(b));
    return out;
}

size_t length16(const char16_t* text) {
    // Null counts as empty. Otherwise the text must end in a zero unit; a surrogate pair counts as
    // two.
    if (!text) return 0;
    size_t n = 0;
    while (text[n]) ++n;
    return n;
}
