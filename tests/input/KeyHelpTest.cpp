/*
 * Follows a key's typed text to its help: the text is cut to a name, the name becomes a token
 * code, and the code selects a help text. The cutting is tested alone and the code and text
 * lookups run against a program's interpreter. The last test takes the whole path, from a key
 * press in help mode to the message box.
 */
#include <gtest/gtest.h>

#include "input/KeyHelp.h"
#include "input/KeyTestHost.h"
#include "language/HelpTexts.h"
#include "platform/Text.h"

namespace {

TEST(KeyHelp, TheNameAskedAboutIsCutAtParenthesisAndUnderscores) {
    struct Case {
        const char16_t* typed;
        const char16_t* name;
    };
    // With two underscores the part between them is the name, so "a_b_c" gives "b"; with one it is
    // the part in front, so "lo_hi(" gives "lo" and "_x" gives nothing.
    const Case cases[] = {
        {u"sin(", u"sin"}, {u"abc", u"abc"}, {u"a_b_c", u"b"}, {u"x_", u"x"},
        {u"_x", u""},      {u"f(_x)", u"f"}, {u"lo_hi(", u"lo"}, {u"", u""},
    };
    for (const Case& c : cases) EXPECT_EQ(toUtf8(helpKeyName(c.typed)), toUtf8(c.name)) << toUtf8(c.typed);
}

struct KeyHelpLookup : keytest::KeyFixture, ::testing::Test {};

TEST_F(KeyHelpLookup, CodesAndTextsOfNamesCharactersAndPrefixes) {
    Interpreter& in = program.interpreter();
    struct Case {
        const char16_t* name;
        TokenCode code;
        const char* textStart;  // null: no help text
    };
    const Case cases[] = {
        {u"+", 0x101, "+ adds"},         {u"ANS", 0xA00, "ANS recalls"}, {u"V:", 5110, "preceed an"},
        {u"0x1F", 5116, "use to enter"}, {u"i0", 768, "the imaginary"}, {u"7", 0, nullptr},
        {u"inv", 0x315, "inv(x)"},       {u"FOR", 0x145, "FOR(\"k\""},
    };
    for (const Case& c : cases) {
        const TokenCode code = helpCode(in, c.name);
        EXPECT_EQ(code, c.code) << toUtf8(c.name);
        const auto text = helpText(in, code);
        if (c.textStart) {
            // Has to stop the test on failure, since the next line dereferences the text.
            ASSERT_TRUE(text) << toUtf8(c.name);
            EXPECT_EQ(toUtf8(*text).substr(0, strlen(c.textStart)), c.textStart) << toUtf8(c.name);
        } else {
            EXPECT_FALSE(text) << toUtf8(c.name);
        }
    }
    EXPECT_EQ(toUtf8(ownHelpText(0x8000 + 0x13F9)), "exchange the bottom two stack items when in RPN mode");
    EXPECT_EQ(ownHelpText(0x101), nullptr);  // message numbers are not help texts
}

TEST_F(KeyHelpLookup, AWorkspaceOfTheScriptDirectoryShowsItsDescription) {
    root.write("My Documents/Tool.suw", "x");
    host.descriptions[u"Tool"] = u"Sharpens the answer";
    addLibraries(1);
    keytest::mapper().types = u"Tool(";
    // Help mode comes first, so the mapper's "Tool(" is explained instead of typed. Cut at the
    // parenthesis, it matches both the file's name and the key in the host's descriptions.
    press(u"H##3");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(toUtf8(ui.boxes[0].caption), "Tool Help");
    EXPECT_EQ(toUtf8(ui.boxes[0].text), "Sharpens the answer");
}

}  // namespace
