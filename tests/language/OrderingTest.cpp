// The ordering pass on hand-made scanned arrays (codes in hexadecimal), the
// way the RPN builder also calls it.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "language/Ordering.h"
#include "language/TokenDump.h"

namespace {

// "100:2 102 200:3" -> tokens (operand after ":"), with the ending 0 token.
std::vector<Token> scanned(const std::string& text) {
    std::vector<Token> tokens;
    std::istringstream words(text);
    std::string w;
    while (words >> w) {
        Token t{};
        size_t colon = w.find(':');
        t.code = TokenCode(std::stoul(w.substr(0, colon), nullptr, 16));
        if (colon != std::string::npos) t.operand.number = std::stod(w.substr(colon + 1));
        tokens.push_back(t);
    }
    tokens.push_back(Token{});
    return tokens;
}

std::string order(const std::string& text) {
    std::vector<Token> in = scanned(text);
    std::vector<Token> out(in.size() + 1);
    size_t n = orderTokens(in.data(), out.data());
    EXPECT_EQ(out[n].code, 0u);
    return dumpTokens(out.data());
}

struct Case {
    const char* scanned;
    const char* ordered;
};

// a b c are the variables #1 #2 #3; ^ is a Library class-3 operator 10103
// and ! a class-4 postfix 10204.
TEST(OrderingTest, Precedence) {
    const Case cases[] = {
        {"200:1 201 200:2 201 200:3", "200(#1) 200(#2) 201 200(#3) 201"},
        {"200:1 101 200:2 102 200:3", "200(#1) 200(#2) 200(#3) 102 101"},
        {"200:1 102 200:2 101 200:3", "200(#1) 200(#2) 102 200(#3) 101"},
        {"200:1 10103 200:2 10103 200:3", "200(#1) 200(#2) 10103 200(#3) 10103"},
        {"200:1 102 200:2 10103 200:3", "200(#1) 200(#2) 200(#3) 10103 102"},
        {"302 200:1 10103 200:2", "200(#1) 200(#2) 10103 302"},
        {"302 200:1 102 200:2", "200(#1) 302 200(#2) 102"},
        {"302 200:1 101 200:2", "200(#1) 302 200(#2) 101"},
        {"200:1 10103 305 200:2", "200(#1) 200(#2) 305 10103"},
        {"200:1 10204 101 200:2", "200(#1) 10204 200(#2) 101"},
        {"200:1 F00 200:2", "200(#1) 200(#2) F00"},
        {"200:1 101 200:2 F00 200:3", "200(#1) 200(#2) 101 200(#3) F00"},
        // A range mark with nothing after it is still written.
        {"100:5 F00", "100(5) F00"},
        {"F00", "F00"},
    };
    for (const Case& c : cases) EXPECT_EQ(order(c.scanned), c.ordered) << "scanned: " << c.scanned;
}

TEST(OrderingTest, FunctionsAndParentheses) {
    const Case cases[] = {
        {"A25 106 100:2 400 100:3 206", "100(2) 100(3) A25"},
        {"315 106 200:1 206 101 200:2", "200(#1) 315 200(#2) 101"},
        {"106 106 200:1 206 206", "200(#1)"},
        {"106 200:1 101 200:2 206 102 200:3", "200(#1) 200(#2) 101 200(#3) 102"},
        // Subscript with two indexes.
        {"200:1 402 1F5 106 100:1 400 100:2 400 100:2 206",
         "200(#1) 100(1) 100(2) 100(2) 1F5 402"},
        {"415 106 315 106 200:1 206 206", "200(#1) 315 415"},
    };
    for (const Case& c : cases) EXPECT_EQ(order(c.scanned), c.ordered) << "scanned: " << c.scanned;
}

TEST(OrderingTest, SeparatorsAndParenthesesOnlyGiveNothing) {
    EXPECT_EQ(order("106 400 206 400 106 206"), "");
    EXPECT_EQ(order(""), "");
    EXPECT_EQ(order("100:1 400 100:2"), "100(1) 100(2)");
}

TEST(OrderingTest, TheLastTokenIsTheOutermostOperation) {
    EXPECT_EQ(order("106 200:1 101 200:2 206 102 315 106 200:3 206"),
              "200(#1) 200(#2) 101 200(#3) 315 102");
}

// Arrays the scan would never make (the RPN builder may hand anything in):
// the pass stops without reading past the ending token.
TEST(OrderingTest, MalformedInputEndsCleanly) {
    const char* inputs[] = {
        "F00", "200:1 F00", "101", "106", "106 106 200:1", "206 200:1", "102 101 101",
        "200:1 102 101 200:2", "315", "315 106", "200:1 10103 102 200:2", "10007 200:1",
        "106 200:1 F00", "F00 206", "F00 F00 F00",
    };
    for (const char* text : inputs) {
        std::vector<Token> in = scanned(text);
        std::vector<Token> out(in.size() + 1);
        size_t n = orderTokens(in.data(), out.data());
        EXPECT_LE(n, in.size() - 1) << "scanned: " << text;
        EXPECT_EQ(out[n].code, 0u) << "scanned: " << text;
    }
    EXPECT_EQ(order("200:1 102 101 200:2"), "200(#1) 102 200(#2)");  // the "+" is dropped
    EXPECT_EQ(order("10007 200:1"), "");  // an unknown class ends the pass
}

}  // namespace
