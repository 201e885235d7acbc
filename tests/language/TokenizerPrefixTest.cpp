// Library text commands "c:text": the command, its text split around ANS.
#include <gtest/gtest.h>

#include "language/TokenizerTestSupport.h"
#include "platform/Text.h"

namespace {

// The text is one source line and expected is its whole dump or "error N", so an extra or
// reordered token fails the case. The cases of one check() share the interpreter.
struct Case {
    const char16_t* text;
    const char* expected;
};

class TokenizerPrefixTest : public ::testing::Test {
protected:
    TokenizerPrefixTest() { in.host = &host; }
    void check(std::initializer_list<Case> cases) {
        for (const Case& c : cases)
            EXPECT_EQ(compile(in, c.text), c.expected) << "input: " << toUtf8(c.text);
    }
    FakeLanguageHost host;
    Interpreter in;
};

// After the colon only leading blanks are dropped: inner blanks, quotes, "=" and a second ":" stay
// as text. The command code follows its string, as in postfix order.
TEST_F(TokenizerPrefixTest, CommandText) {
    check({
        {u"P:hello", "700(\"hello\") 10405"},
        {u"P:", "700(\"\") 10405"},
        {u"  P:   a  b = c; ]", "700(\"a  b = c; ]\") 10405"},
        {u"P:a:b", "700(\"a:b\") 10405"},
        {u"V:P:x", "999 700(\"x\") 10405"},
        {u"P:\"open", "700(\"\"open\") 10405"},
    });
}

// A line with n ANS gives n+1 strings, empty ones included, joined by 101. "P:ANS(12)ANS" gives
// "", answer 12, "", answer 1, "".
TEST_F(TokenizerPrefixTest, AnswersInTheText) {
    check({
        {u"P:hello ANS world", "700(\"hello \") C00(1) 101 700(\" world\") 101 10405"},
        {u"P:ANS", "700(\"\") C00(1) 101 700(\"\") 101 10405"},
        {u"P:ANS(3)x", "700(\"\") C00(3) 101 700(\"x\") 101 10405"},
        {u"P:ANS(12)ANS", "700(\"\") C00(12) 101 700(\"\") 101 C00(1) 101 700(\"\") 101 10405"},
        {u"P:ANSWER", "700(\"\") C00(1) 101 700(\"WER\") 101 10405"},
        {u"P:ans", "700(\"ans\") 10405"},
        {u"P:ANS(3", "error 4"},
        {u"P:x ANS( 2", "error 4"},
    });
}

TEST_F(TokenizerPrefixTest, UnknownCommandsAndNonCommands) {
    check({
        {u"Q:text", "error 4"},
        {u"x:y", "error 4"},   // any character above ":" followed by ":" is a command
        {u"V:y", "999 200(#3)"},
        {u"1:2", "100(1) 100(2) F00"},
        {u"(:)", "B00"},
    });
}

TEST_F(TokenizerPrefixTest, CommandNameIsExternWithTheCharacter) {
    host.names.clear();
    host.names[u"externQ"] = 0x20105;
    EXPECT_EQ(compile(in, u"Q:z"), "700(\"z\") 20105");
    EXPECT_EQ(compile(in, u"P:z"), "error 4");
}

// By the pattern above, 60 ANS would need 1 + 60*4 + 1 = 242 tokens, so the line must fail instead
// of overrunning the array.
TEST_F(TokenizerPrefixTest, ManyAnswersAreBounded) {
    std::u16string line = u"P:";
    for (int i = 0; i < 60; ++i) line += u"ANS";
    EXPECT_EQ(compile(in, line), "error 7");
}

}  // namespace
