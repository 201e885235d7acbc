// Characters and names to codes.
#include <gtest/gtest.h>

#include "language/CharClass.h"
#include "language/NameLookup.h"
#include "language/TokenTable.h"
#include "language/TokenizerTestSupport.h"
#include "platform/Text.h"

namespace {

// Checks how single characters and whole names become token codes, and which source wins when
// several know the same name. The fixture ties an Interpreter to a fake host, and tests add names
// to that host to set up a clash: a function block beats a Library, and a Library beats a
// workspace file. Code 0 means that nothing matched. The last two tests need no host and check the
// character classes and the token table.
class NameLookupTest : public ::testing::Test {
protected:
    NameLookupTest() { in.host = &host; }
    FakeLanguageHost host;
    Interpreter in;
};

TEST_F(NameLookupTest, FixedCharacters) {
    struct {
        char16_t ch;
        TokenCode code;
    } cases[] = {
        {2, 0x0F00},    {u'"', 0x0700}, {u'(', 0x0106}, {u')', 0x0206}, {u'*', 0x0102},
        {u'+', 0x0101}, {u',', 0x0400}, {u'-', 0x0201}, {u'/', 0x0202}, {u':', 0x0B00},
        {u'[', 0x01F5}, {u'_', 0x0900}, {u'{', 0x03F5}, {u'|', 0x0500}, {u'}', 0x0600},
    };
    for (auto c : cases) EXPECT_EQ(lookupChar(in, c.ch), c.code) << "char " << int(c.ch);
}

TEST_F(NameLookupTest, OtherCharactersGoToLibraries) {
    EXPECT_EQ(lookupChar(in, u'^'), fakelib::Power);
    EXPECT_EQ(lookupChar(in, u'!'), fakelib::Factorial);
    // None of these has a fixed code or a Library claim, so the result is 0. The closing "]" is
    // among them, although "[" and both braces have codes.
    for (char16_t ch : {u'=', u'<', u'\u00d7', u']', u';', u'a', u'0', u'\0'})
        EXPECT_EQ(lookupChar(in, ch), 0u) << "char " << int(ch);
    Interpreter plain;
    EXPECT_EQ(lookupChar(plain, u'^'), 0u);
}

TEST_F(NameLookupTest, Keywords) {
    struct {
        const char16_t* name;
        TokenCode code;
    } cases[] = {
        {u"i", 0x0300},      {u"mat", 0x0205},    {u"inv", 0x0315},   {u"det", 0x0415},
        {u"ANS", 0x0A00},    {u"T", 0x0515},      {u"eval", 0x0615},  {u"re", 0x0715},
        {u"im", 0x0815},     {u"I", 0x0915},      {u"zero", 0x0A25},  {u"rref", 0x0A15},
        {u"WHILE", 0x0C15},  {u"END", 0x0E00},    {u"IF", 0x0D15},    {u"ELSE", 0x0D00},
        {u"RETURN", 0x0B15}, {u"LOCAL", 0x0E15},  {u"FUNC", 0x1115},  {u"GLOBAL", 0x1215},
        {u"FOR", 0x0145},    {u"CONTIFGRAPHING", 0x13F5},             {u"load", 0x10F5},
        {u"save", 0x1015},   {u"round", 0x0225},
    };
    // No host is assigned here, so these codes cannot come from blocks, Libraries or files.
    Interpreter plain;
    for (auto c : cases) EXPECT_EQ(lookupName(plain, c.name), c.code) << toUtf8(c.name);
    // Matching is exact in case and length: "T" is a keyword but "t" is not, and "invx" does not
    // match on its first three letters.
    for (const char16_t* name : {u"Inv", u"INV", u"invx", u"ans", u"t", u"If", u"end", u"", u"sX"})
        EXPECT_EQ(lookupName(plain, name), 0u) << toUtf8(name);
    EXPECT_EQ(lookupName(plain, nullptr), 0u);
}

TEST_F(NameLookupTest, FunctionBlocksAfterKeywords) {
    EXPECT_EQ(lookupName(in, u"f"), 0x8205u);  // slot 2 with a parameter
    EXPECT_EQ(lookupName(in, u"g"), 0x8300u);  // slot 3 without
    EXPECT_EQ(lookupName(in, u"inv"), 0x0315u);
    // Slot 0 without parameters: the slot goes in bits 8 and up over 0x8000, and the low byte is 5
    // only with parameters, so slot 2 with one gives 0x8205.
    host.blocks[u"sin"] = {0, 0};
    EXPECT_EQ(lookupName(in, u"sin"), 0x8000u);  // blocks before Libraries
}

TEST_F(NameLookupTest, LibrariesThenWorkspaceFiles) {
    EXPECT_EQ(lookupName(in, u"sin"), fakelib::Sin);
    EXPECT_EQ(lookupName(in, u"Solve"), tc::WorkspaceCall);
    EXPECT_EQ(lookupName(in, u"solve"), 0u);  // the file exists, but lower case
    EXPECT_EQ(lookupName(in, u"Abcdefghijklmnopqrs"), tc::WorkspaceCall);  // 19
    EXPECT_EQ(lookupName(in, u"Abcdefghijklmnopqrst"), 0u);                // 20
    EXPECT_EQ(lookupName(in, u"Missing"), 0u);
    host.names[u"Solve"] = 0x30115;
    EXPECT_EQ(lookupName(in, u"Solve"), 0x30115u);
}

TEST(CharClassTest, LettersAndNumberCharacters) {
    for (char16_t ch = 0; ch < 0x300; ++ch) {
        bool digit = (ch >= u'0' && ch <= u'9') || ch == u'.';
        bool letter = (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z');
        EXPECT_EQ(isNumberChar(ch), digit) << int(ch);
        EXPECT_EQ(isLetter(ch), letter) << int(ch);
    }
}

TEST(TokenTableTest, EveryKeywordCodeIsUniqueAndFound) {
    // The reference matters: the lookup must return this very entry, so two entries sharing a code
    // would fail.
    for (const TokenInfo& t : tokenTable()) {
        EXPECT_EQ(findTokenInfo(t.code), &t);
        if (t.keyword) {
            Interpreter in;
            EXPECT_EQ(lookupName(in, t.keyword), t.code) << toUtf8(t.keyword);
        }
    }
    EXPECT_EQ(findTokenInfo(0x8005), nullptr);
    // The low 16 bits equal the code of "+", so the lookup must compare the Library part too.
    EXPECT_EQ(findTokenInfo(0x10101), nullptr);
}

}  // namespace
