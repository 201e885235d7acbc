// Lines made of the characters that steer the tokenizer, in random order (a
// fixed seed): every line either fails with no array or gives a well-formed
// one. Meant to run under the sanitizers as well.
#include <gtest/gtest.h>

#include <random>

#include "language/TokenizerTestSupport.h"
#include "language/Variables.h"
#include "platform/Text.h"

namespace {

TEST(TokenizerRobustnessTest, RandomLines) {
    const std::u16string alphabet =
        u"0123456789.xyztabqEAFV:=*+-/^!(){}[]|,;_\" ANSinvdetzeroIPSolvefg\u00d7\t\x02";
    std::mt19937 random(20240601);
    FakeLanguageHost host;
    Interpreter in;
    in.host = &host;
    for (int round = 0; round < 30000; ++round) {
        if (round % 500 == 0) resetVariables(in);
        std::u16string line;
        int length = int(random() % (round % 10 == 0 ? 400 : 40));
        for (int i = 0; i < length; ++i) line += alphabet[random() % alphabet.size()];
        Token* tokens = reinterpret_cast<Token*>(8);
        ErrorCode e = tokenize(in, line.c_str(), &tokens);
        if (e) {
            ASSERT_EQ(tokens, nullptr) << toUtf8(line);
            ASSERT_TRUE(e == 1 || e == 2 || e == 4 || e == 5 || e == 6 || e == 7 || e == 63)
                << "error " << e << " for " << toUtf8(line);
            continue;
        }
        if (!tokens) continue;
        size_t n = tokenCount(tokens);
        ASSERT_LE(n, 202u) << toUtf8(line);
        for (size_t i = 0; i < n; ++i) {
            TokenCode c = tokens[i].code;
            ASSERT_NE(c, tc::OpenParen) << toUtf8(line);
            ASSERT_NE(c, tc::CloseParen) << toUtf8(line);
            ASSERT_NE(c, tc::Separator) << toUtf8(line);
            if (c == tc::ElementWise) {
                ASSERT_EQ(i, 0u) << toUtf8(line);
            }
            if (c == tc::String) {
                ASSERT_NE(tokens[i].operand.text, nullptr) << toUtf8(line);
            }
        }
        ASSERT_EQ(in.variables.varCount <= VariableTable::MaxNames, true);
        releaseTokens(tokens);
    }
}

}  // namespace
