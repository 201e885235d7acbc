#include "workspace/ListFixture.h"

#include "language/Variables.h"
#include "platform/Text.h"
#include "workspace/CompactVariables.h"

namespace {

using Compact = ListFixture;

std::string names(const Interpreter& in) {
    std::string out;
    for (int k = 0; k < in.variables.varCount; ++k) {
        if (k) out += ' ';
        out += toUtf8(in.variables.varNames[size_t(k)].data());
    }
    return out;
}

TEST_F(Compact, DropsUnusedNamesAndRenumbersTokens) {
    type(u"a=1");
    type(u"b=2");
    type(u"c=3");
    type(u"c*10+a");
    ASSERT_EQ(names(in), "sX sY x y z t a b c");
    ASSERT_EQ(answerAt(3), 31.0);
    deleteBlock(cx, 1);  // the only use of b
    compactVariables(in, list);
    EXPECT_EQ(names(in), "sX sY x y z t a c");
    EXPECT_EQ(findVariable(in, u"c"), 7);
    // Every value was released; the reserved ones are 0 again.
    EXPECT_EQ(in.variables.varValues[6].type, MATRIX_EMPTY);
    EXPECT_EQ(in.variables.varValues[7].type, MATRIX_EMPTY);
    for (int k : {0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(in.variables.varValues[size_t(k)].type, MATRIX_NUMBER);
        EXPECT_EQ(in.variables.varValues[size_t(k)].re[0], 0.0);
    }
    // The tokens name the same variables at their new places.
    evaluateAllBlocks(cx);
    EXPECT_EQ(answerAt(2), 31.0);
}

TEST_F(Compact, KeepsTheReservedNamesWhereverTheyAre) {
    type(u"q=1");
    type(u"t=2");
    type(u"y*2");
    list.blocks.clear();
    list.blocks.push_back(std::make_unique<Block>());
    list.activeIndex = 0;
    compactVariables(in, list);
    EXPECT_EQ(names(in), "sX sY x y z t");
}

TEST_F(Compact, AnsSubscriptIsNoVariable) {
    type(u"{5,6,7}");
    type(u"ANS[2]");
    type(u"k=ANS[1]");
    ASSERT_EQ(answerAt(1), 6.0);
    compactVariables(in, list);
    EXPECT_EQ(names(in), "sX sY x y z t k");
    evaluateAllBlocks(cx);
    EXPECT_EQ(answerAt(1), 6.0);
}

TEST_F(Compact, OtherBlocksGivenAreMarkedAndRenumbered) {
    type(u"u=1");
    type(u"w=2");
    Block function;
    setBlockText(in, function, u"w*x");
    list.blocks.clear();
    list.blocks.push_back(std::make_unique<Block>());
    list.activeIndex = 0;
    std::vector<Block*> all{list.at(0), &function, nullptr};
    compactVariables(in, all);
    EXPECT_EQ(names(in), "sX sY x y z t w");
    copyValMatrix(resolveVariable(in, 6), 4, 0);
    copyValMatrix(resolveVariable(in, 2), 3, 0);
    evaluateBlock(in, function);
    EXPECT_EQ(function.state, 0);
    EXPECT_EQ(function.answer->re[0], 12.0);
}

}  // namespace
