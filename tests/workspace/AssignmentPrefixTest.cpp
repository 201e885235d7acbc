/*
 * Checks how splitAssignmentPrefix divides a line into an assignment prefix and the rest, using
 * one table of cases.
 */
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "workspace/AssignmentPrefix.h"

namespace {

struct Case {
    const char16_t* text;
    bool found;
    const char16_t* prefix;
    const char16_t* rest;
};

TEST(AssignmentPrefix, Splits) {
    // Only the first '=' splits, so "a=b=c" leaves "b=c". A capital "V:" counts as a prefix and
    // can be followed by an assignment, as in "V:a=".
    const Case cases[] = {
        {u"a=b+1", true, u"a=", u"b+1"},
        {u"V:x*2", true, u"V:", u"x*2"},
        {u"a[2]=5", true, u"a[2]=", u"5"},
        {u"a=b=c", true, u"a=", u"b=c"},
        {u"V:a=b", true, u"V:a=", u"b"},
        {u"2*V:x", true, u"2*V:", u"x"},
        {u"x=", true, u"x=", u""},
        {u"x+1", false, u"unset", u"unset"},
        {u"v:x", false, u"unset", u"unset"},
        {u"V", false, u"unset", u"unset"},
        {u"", false, u"unset", u"unset"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toUtf8(c.text));
        // The preset text shows that both outputs stay untouched when no prefix is found.
        std::u16string prefix = u"unset", rest = u"unset";
        EXPECT_EQ(splitAssignmentPrefix(c.text, prefix, rest), c.found);
        EXPECT_EQ(toUtf8(prefix), toUtf8(c.prefix));
        EXPECT_EQ(toUtf8(rest), toUtf8(c.rest));
    }
}

}  // namespace
