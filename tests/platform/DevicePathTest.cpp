/*
 * Runs two tables of cases through the device path parser and the wildcard matcher, neither of
 * which needs a file on disk here. Path cases go through parseDevicePath and, when accepted, back
 * through joinDevicePath, so the normal form is checked along with the verdict. Matcher cases
 * compare one pattern with one name. Strings are UTF-16 and become UTF-8 for messages, which keeps
 * failures readable.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/DevicePath.h"
#include "platform/Text.h"
#include "platform/Wildcard.h"

namespace {

struct ParseCase {
    std::u16string path;
    bool valid;
    std::u16string joined;  // what the parts join back to when valid
};

TEST(DevicePath, ParsesHandheldPathsAndRefusesTheRest) {
    // The empty path and a lone backslash both join to a backslash, and a single trailing
    // backslash is dropped. Two in a row are refused as an empty component. The case with a NUL
    // gives its length, 4, since a plain literal would end at the NUL and test just \a.
    const ParseCase cases[] = {
        {u"", true, u"\\"},
        {u"\\", true, u"\\"},
        {u"\\My Documents", true, u"\\My Documents"},
        {u"\\My Documents\\", true, u"\\My Documents"},
        {u"\\Program Files\\Sumora\\prefs.prf", true, u"\\Program Files\\Sumora\\prefs.prf"},
        {u"\\a.b\\.hidden\\x..y", true, u"\\a.b\\.hidden\\x..y"},
        {u"\\caf\u00E9\\\U0001D11E", true, u"\\caf\u00E9\\\U0001D11E"},
        {u"My Documents", false, u""},            // relative
        {u"/etc/passwd", false, u""},             // host path
        {u"C:\\x", false, u""},
        {u"\\\\", false, u""},                    // empty component
        {u"\\\\server\\share", false, u""},
        {u"\\a\\\\b", false, u""},
        {u"\\a\\\\", false, u""},
        {u"\\..", false, u""},
        {u"\\a\\..\\b", false, u""},
        {u"\\.", false, u""},
        {u"\\a\\.\\b", false, u""},
        {u"\\...", false, u""},
        {u"\\a/b", false, u""},
        {u"\\a%2F", true, u"\\a%2F"},           // only a real '/' is refused
        {std::u16string(u"\\a\0b", 4), false, u""},
        {u"\\a\x01", false, u""},
        {u"\\a:b", false, u""},
        {u"\\a*", false, u""},
        {u"\\a?", false, u""},
        {u"\\a|b", false, u""},
        {u"\\\xD800", false, u""},                // unpaired surrogate
        {u"\\a\xDC00", false, u""},
    };
    for (const auto& c : cases) {
        auto parts = parseDevicePath(c.path);
        EXPECT_EQ(parts.has_value(), c.valid) << "path \"" << toUtf8(c.path) << "\"";
        // A wrong verdict is already reported above; testing parts here keeps the dereference off
        // an empty optional.
        if (parts && c.valid) {
            EXPECT_EQ(toUtf8(joinDevicePath(*parts)), toUtf8(c.joined)) << toUtf8(c.path);
        }
    }
}

struct MatchCase {
    std::u16string pattern;
    std::u16string name;
    bool matches;
};

TEST(Wildcard, MatchesAsTheHandheldDid) {
    // A final .* also accepts a name without a dot, so a*.* matches abc, while *.suw needs its dot
    // and refuses asuw. The long run of a without a b can be split among the stars in very many
    // ways, which is slow for a matcher that retries each split.
    const MatchCase cases[] = {
        {u"*.suw", u"a.suw", true},
        {u"*.suw", u".suw", true},
        {u"*.suw", u"a.suw.bak", false},
        {u"*.suw", u"a.SUW", false},              // names keep their case
        {u"*.suw", u"asuw", false},
        {u"*.*", u"a.suw", true},
        {u"*.*", u"Storage", true},               // no dot, still every name
        {u"*.*", u"a.b.c", true},
        {u"*", u"anything", true},
        {u"a*.*", u"abc", true},
        {u"a*.*", u"bc", false},
        {u"?.txt", u"a.txt", true},
        {u"?.txt", u"ab.txt", false},
        {u"??", u"\U0001D11E", true},              // '?' is one code unit
        {u"*.dll", u"MatrixDLL.dll", true},
        {u"*.dll", u"lib.so", false},
        {u"a*b*c", u"axxbyyc", true},
        {u"a*b*c", u"axxbyy", false},
        {u"*a*a*a*a*a*b", u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},
        {u"exact", u"exact", true},
        {u"exact", u"Exact", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matchesWildcard(c.pattern, c.name), c.matches)
            << "pattern \"" << toUtf8(c.pattern) << "\" name \"" << toUtf8(c.name) << "\"";
}

} // namespace
