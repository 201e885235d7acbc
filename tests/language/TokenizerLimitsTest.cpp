// Bounds of the tokenizer's reused buffers: long lines, many tokens, deep
// nesting and long names end with their error codes.
#include <gtest/gtest.h>

#include "language/TokenizerTestSupport.h"
#include "platform/Text.h"

namespace {

class TokenizerLimitsTest : public ::testing::Test {
protected:
    TokenizerLimitsTest() { in.host = &host; }
    FakeLanguageHost host;
    Interpreter in;
};

std::u16string repeat(std::u16string_view piece, int n) {
    std::u16string s;
    for (int i = 0; i < n; ++i) s += piece;
    return s;
}

TEST_F(TokenizerLimitsTest, TwoHundredNormalisedCharacters) {
    std::u16string line = u"1" + repeat(u"+1", 99) + u"+";  // 200 characters
    EXPECT_EQ(compile(in, line + u"1"), "error 7");
    Token* tokens = nullptr;
    ASSERT_EQ(tokenize(in, (u"1" + repeat(u"+1", 99)).c_str(), &tokens), 0);  // 199
    EXPECT_EQ(tokenCount(tokens), 199u);
    releaseTokens(tokens);
    // Blanks do not count; a string literal's characters do.
    EXPECT_EQ(compile(in, repeat(u" ", 500) + u"1" + repeat(u" ", 500)), "100(1)");
    EXPECT_EQ(compile(in, u"\"" + std::u16string(199, u'a') + u"\""), "error 7");
}

TEST_F(TokenizerLimitsTest, VeryLongLinesStopEarly) {
    EXPECT_EQ(compile(in, repeat(u"x+", 50000)), "error 7");
    EXPECT_EQ(compile(in, u"\"" + std::u16string(100000, u'a')), "error 7");
    EXPECT_EQ(compile(in, std::u16string(100000, u'(')), "error 7");
}

TEST_F(TokenizerLimitsTest, TwoHundredScannedTokens) {
    // "xy" 48 times is 96 letters split into 191 tokens.
    std::u16string product = repeat(u"xy", 48);
    Token* tokens = nullptr;
    ASSERT_EQ(tokenize(in, (product + u"+x+x+x+-x").c_str(), &tokens), 0) << "200 tokens";
    releaseTokens(tokens);
    EXPECT_EQ(compile(in, product + u"+x+x+x+x+x"), "error 7");
    // An empty subscript makes four tokens of three characters.
    EXPECT_EQ(compile(in, repeat(u"x[]", 50)), "error 7");
}

TEST_F(TokenizerLimitsTest, NestingBound) {
    // Forty levels of any bracket compile; the forty-first is refused.
    EXPECT_EQ(compile(in, repeat(u"(", 40) + u"1" + repeat(u")", 40)), "100(1)");
    EXPECT_EQ(compile(in, repeat(u"(", 41) + u"1" + repeat(u")", 41)), "error 7");
    EXPECT_EQ(compile(in, repeat(u"x[", 41) + u"1" + repeat(u"]", 41)), "error 7");
    EXPECT_EQ(compile(in, repeat(u"(", 41)), "error 7");
    EXPECT_EQ(compile(in, repeat(u"(", 40)), "error 5");
    EXPECT_EQ(compile(in, repeat(u")", 40)), "error 5");
    // Closing and reopening does not accumulate.
    EXPECT_EQ(compile(in, repeat(u"(1)+", 40) + u"1").substr(0, 6), "100(1)");
}

TEST_F(TokenizerLimitsTest, NameLength) {
    EXPECT_EQ(compile(in, std::u16string(98, u'x')), "error 4");
    EXPECT_EQ(compile(in, std::u16string(150, u'x')), "error 4");
    Token* tokens = nullptr;
    ASSERT_EQ(tokenize(in, std::u16string(97, u'x').c_str(), &tokens), 0);
    EXPECT_EQ(tokenCount(tokens), 193u);
    releaseTokens(tokens);
}

TEST_F(TokenizerLimitsTest, ManyStringsAreReleasedOnFailure) {
    // Runs clean under the leak checker: every literal made before the error
    // is released.
    std::u16string line = repeat(u"\"ab\"+", 39) + u"(";
    EXPECT_EQ(compile(in, line), "error 5");
    EXPECT_EQ(compile(in, repeat(u"\"ab\"+", 39) + u"q"), "error 1");
}

TEST_F(TokenizerLimitsTest, RepeatedCompilesReuseTheBuffers) {
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(compile(in, u"Solve(x,\"t\")[1]"), "200(#2) 700(\"t\") 100(2) DF5(Solve) 100(1) 100(1) 1F5 402");
}

}  // namespace
