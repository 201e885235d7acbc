/*
 * Converts text between UTF-16, UTF-8 and Latin-1 and compares the results with tables of pairs.
 * Valid text is checked in both directions; damaged or unmappable text in one direction only,
 * because the replacement character does not lead back to the input. Results are compared as hex
 * dumps, so a failure shows the exact units, even unprintable ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Text.h"

namespace {

// The loop variable is unsigned so that a byte such as E9 prints as two digits and is not
// sign-extended. The buffer holds two digits, a space and the NUL.
std::string hex(std::string_view bytes) {
    std::string out;
    char buf[4];
    for (unsigned char b : bytes) {
        std::snprintf(buf, sizeof buf, "%02X ", b);
        out += buf;
    }
    return out;
}

std::string hex16(std::u16string_view text) {
    std::string out;
    char buf[6];
    for (char16_t c : text) {
        std::snprintf(buf, sizeof buf, "%04X ", static_cast<unsigned>(c));
        out += buf;
    }
    return out;
}

// Which member is input and which is the expected result depends on the test. The Latin-1 tests
// use it too, with bytes in that encoding.
struct Utf8Case {
    std::u16string text;
    std::string bytes;
};

TEST(Text, Utf8RoundTripsEveryPlane) {
    const Utf8Case cases[] = {
        {u"", ""},
        {u"abc", "abc"},
        {u"\u00E9", "\xC3\xA9"},
        {u"\u20AC", "\xE2\x82\xAC"},
        {u"\uFFFF", "\xEF\xBF\xBF"},
        {u"\U0001D11E", "\xF0\x9D\x84\x9E"},      // surrogate pair
        {u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
        {std::u16string(u"a\0b", 3), std::string("a\0b", 3)},  // NUL inside a view survives
        {u"My Documents\\x.suw", "My Documents\\x.suw"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hex(toUtf8(c.text)), hex(c.bytes)) << "text " << hex16(c.text);
        EXPECT_EQ(hex16(fromUtf8(c.bytes)), hex16(c.text)) << "bytes " << hex(c.bytes);
    }
}

// Each lone half becomes one U+FFFD, which is EF BF BD in UTF-8, and its neighbours stay as they
// are.
TEST(Text, LoneSurrogatesBecomeReplacementInUtf8) {
    const Utf8Case cases[] = {
        {u"\xD800", "\xEF\xBF\xBD"},
        {u"a\xDC00", "a\xEF\xBF\xBD"},
        {u"\xD800z", "\xEF\xBF\xBDz"},
        {u"\xDC00\xD800", "\xEF\xBF\xBD\xEF\xBF\xBD"},   // wrong order is no pair
    };
    for (const auto& c : cases) EXPECT_EQ(hex(toUtf8(c.text)), hex(c.bytes)) << "text " << hex16(c.text);
}

// A malformed sequence gives one replacement as a whole: E0 80 AF becomes one U+FFFD, not three. A
// valid byte that breaks off a sequence is kept, as the "a" after C3.
TEST(Text, MalformedUtf8BecomesReplacement) {
    const Utf8Case cases[] = {
        {u"\uFFFD", "\x80"},                      // stray continuation
        {u"\uFFFDa", "\xC3" "a"},                 // truncated sequence
        {u"\uFFFD", "\xC0\xAF"},                  // overlong '/'
        {u"\uFFFD", "\xE0\x80\xAF"},              // overlong '/'
        {u"\uFFFD", "\xED\xA0\x80"},              // encoded surrogate
        {u"\uFFFD", "\xF4\x90\x80\x80"},          // above U+10FFFF
        {u"\uFFFD", "\xFF"},
        {u"x\uFFFD", "x\xE2\x82"},                // cut at the end
    };
    for (const auto& c : cases) EXPECT_EQ(hex16(fromUtf8(c.bytes)), hex16(c.text)) << "bytes " << hex(c.bytes);
}

// All 256 byte values are run through, including 0 and 80 to 9F, so no value may be treated as a
// terminator or remapped.
TEST(Text, Latin1MapsBytesToTheSameCodePoints) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    std::u16string wide = fromLatin1(all);
    ASSERT_EQ(wide.size(), 256u);
    for (int b = 0; b < 256; ++b) EXPECT_EQ(static_cast<int>(wide[b]), b);
    EXPECT_EQ(toLatin1(wide), all);
}

TEST(Text, Latin1MarksUnmappableCharacters) {
    const Utf8Case cases[] = {
        {u"caf\u00E9", "caf\xE9"},
        {u"\u20AC5", "?5"},
        {u"\u0100", "?"},
        {u"\U0001D11E", "??"},   // each half of a pair is one unmappable unit
    };
    for (const auto& c : cases) EXPECT_EQ(hex(toLatin1(c.text)), hex(c.bytes)) << "text " << hex16(c.text);
}

// Null counts as an empty string. The count is in 16-bit units, so the one character outside the
// basic plane counts as 2.
TEST(Text, Length16CountsUpToTheTerminator) {
    EXPECT_EQ(length16(nullptr), 0u);
    EXPECT_EQ(length16(u""), 0u);
    EXPECT_EQ(length16(u"abc"), 3u);
    EXPECT_EQ(length16(u"ab\0cd"), 2u);
    EXPECT_EQ(length16(u"\U0001D11E"), 2u);
}

} // namespace
