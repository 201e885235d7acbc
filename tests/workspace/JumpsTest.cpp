// Pairing of IF/ELSE/END/WHILE/FOR and the jump targets it writes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "language/Interpreter.h"
#include "platform/Text.h"
#include "workspace/Jumps.h"

namespace {

struct PairingCase {
    std::vector<std::u16string> texts;
    std::vector<int> targets;  // per block: its statement's operand, -1 for none
    ErrorCode code = 0;
};

std::string describe(const PairingCase& c) {
    std::string s;
    for (const auto& t : c.texts) s += toUtf8(t) + " | ";
    return s;
}

bool isControl(TokenCode code) {
    return code == tc::If || code == tc::Else || code == tc::EndStatement || code == tc::While ||
           code == tc::For;
}

class JumpsTest : public ::testing::Test {
protected:
    Interpreter in;
    std::vector<std::unique_ptr<Block>> blocks;

    void fill(const std::vector<std::u16string>& texts) {
        blocks.clear();
        for (const auto& t : texts) {
            blocks.push_back(std::make_unique<Block>());
            ASSERT_EQ(setBlockText(in, *blocks.back(), t), 0) << toUtf8(t);
        }
    }
    int target(size_t i) const {
        for (const Token* t = blocks[i]->tokens; t && t->code; ++t)
            if (isControl(t->code)) return int(t->operand.number);
        return -1;
    }
    void check(const PairingCase& c) {
        fill(c.texts);
        EXPECT_EQ(prepareJumps(blocks), c.code) << describe(c);
        for (size_t i = 0; i < c.targets.size(); ++i)
            EXPECT_EQ(target(i), c.targets[i]) << describe(c) << " block " << i;
    }
};

TEST_F(JumpsTest, WritesTheTargetsOfEachStatement) {
    const PairingCase cases[] = {
        // IF without ELSE: IF and END both go to the block after the END.
        {{u"IF(1)", u"1", u"END", u"2"}, {3, -1, 3, -1}},
        // IF with ELSE: IF to after ELSE, ELSE and END to after END.
        {{u"0", u"IF(0)", u"1", u"ELSE", u"2", u"END", u"3"}, {-1, 4, -1, 6, -1, 6, -1}},
        // Loops: the loop to after its END, the END back to the loop.
        {{u"WHILE(1)", u"x=x-1", u"END"}, {3, -1, 0}},
        {{u"1", u"FOR(\"k\",1,1,3)", u"2", u"END"}, {-1, 4, -1, 1}},
        // Nesting: each END closes the innermost open statement.
        {{u"WHILE(1)", u"FOR(\"k\",1,1,2)", u"IF(x)", u"ELSE", u"END", u"END", u"END"},
         {7, 6, 4, 5, 5, 1, 0}},
        {{u"FOR(\"k\",1,1,2)", u"WHILE(0)", u"END", u"END"}, {4, 3, 1, 0}},
    };
    for (const auto& c : cases) check(c);
}

TEST_F(JumpsTest, ReportsMissingPartnersAndStopsThere) {
    const PairingCase cases[] = {
        // An END with nothing open; the statements after it stay unpaired
        // and jump past the end.
        {{u"END", u"WHILE(1)", u"END"}, {3, 3, 3}, err::MissingStatement},
        // ELSE with no IF, with a loop open, and a second ELSE.
        {{u"ELSE", u"END"}, {2, 2}, err::MissingStatement},
        {{u"WHILE(1)", u"ELSE", u"END"}, {3, 3, 3}, err::MissingStatement},
        {{u"IF(1)", u"ELSE", u"ELSE", u"END"}, {2, 4, 4, 4}, err::MissingStatement},
        // What was paired before the fault keeps its targets.
        {{u"IF(0)", u"END", u"END", u"IF(1)"}, {2, 2, 4, 4}, err::MissingStatement},
    };
    for (const auto& c : cases) check(c);
}

TEST_F(JumpsTest, OpenersNeverClosedAreNotReportedAndEndTheRun) {
    check({{u"1", u"IF(0)", u"2", u"WHILE(1)"}, {-1, 4, -1, 4}, err::None});
}

TEST_F(JumpsTest, TwentyOpenAtOnceAreFollowedATwentyFirstIsNot) {
    std::vector<std::u16string> texts(MaxOpenStatements, u"IF(1)");
    texts.insert(texts.end(), MaxOpenStatements, u"END");
    fill(texts);
    EXPECT_EQ(prepareJumps(blocks), 0);
    for (int i = 0; i < MaxOpenStatements; ++i) EXPECT_EQ(target(size_t(i)), 2 * MaxOpenStatements - i) << i;

    texts.insert(texts.begin(), u"WHILE(1)");
    texts.push_back(u"END");
    fill(texts);
    EXPECT_EQ(prepareJumps(blocks), err::StackOverflow);
}

TEST_F(JumpsTest, PairingAgainReplacesOldTargets) {
    fill({u"IF(1)", u"END"});
    ASSERT_EQ(prepareJumps(blocks), 0);
    EXPECT_EQ(target(0), 2);
    // The END goes: the IF no longer has a partner and now ends the run.
    blocks.pop_back();
    blocks.push_back(std::make_unique<Block>());
    blocks.push_back(std::make_unique<Block>());
    EXPECT_EQ(prepareJumps(blocks), 0);
    EXPECT_EQ(target(0), 3);
}

TEST_F(JumpsTest, BlocksWithoutTokensArePassedOver) {
    fill({u"IF(1)"});
    blocks.push_back(nullptr);
    blocks.push_back(std::make_unique<Block>());
    EXPECT_EQ(setBlockText(in, *blocks.back(), u"*comment"), err::Comment);
    blocks.push_back(std::make_unique<Block>());  // never compiled
    ASSERT_EQ(setBlockText(in, *blocks.back(), u"END"), 0);
    EXPECT_EQ(prepareJumps(blocks), 0);
    EXPECT_EQ(target(0), 4);
}

}  // namespace
