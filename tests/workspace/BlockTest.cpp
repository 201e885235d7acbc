/*
 * Follows a single block through its life: creation, compiling its text, evaluation, copying and
 * release. setBlockText stores the text, its tokens and a state; evaluateBlock then uses that
 * state to decide whether to run the tokens into the answer. Several tests preset the answer, the
 * state or the interpreter's stack top, so that a write, or the lack of one, can be seen.
 */
#include <gtest/gtest.h>

#include "language/Tokenizer.h"
#include "language/TokenDump.h"
#include "platform/Text.h"
#include "workspace/Block.h"

namespace {

// Returns -12345 when there is no answer storage, so a missing answer fails the comparison instead
// of crashing the test.
double firstRe(const Block& b) { return b.answer && b.answer->re ? b.answer->re[0] : -12345.0; }

TEST(Block, MadeEmptyWithAZeroAnswer) {
    Block b;
    EXPECT_FALSE(b.text);
    EXPECT_FALSE(b.name);
    EXPECT_EQ(b.tokens, nullptr);
    ASSERT_NE(b.answer, nullptr);
    EXPECT_EQ(b.answer->type, MATRIX_NUMBER);
    EXPECT_EQ(b.answer->rows, 1);
    EXPECT_EQ(b.answer->cols, 1);
    EXPECT_EQ(b.answer->re[0], 0.0);
    EXPECT_EQ(b.state, 0);
    EXPECT_EQ(b.flags, 0u);
}

// After freeBlock the answer is null, and a second call must accept that. initBlock makes the
// block usable again with a new answer.
TEST(Block, FreeReleasesAndCanRepeat) {
    Interpreter in;
    Block b;
    setBlockText(in, b, u"\"ab\"+\"cd\"");
    b.name = u"f";
    freeBlock(b);
    EXPECT_FALSE(b.text);
    EXPECT_FALSE(b.name);
    EXPECT_EQ(b.tokens, nullptr);
    EXPECT_EQ(b.answer, nullptr);
    freeBlock(b);
    initBlock(b);
    ASSERT_NE(b.answer, nullptr);
}

struct TextCase {
    std::u16string text;
    ErrorCode state;
    bool tokens;
};

// Text that does not compile is still stored, but without tokens. An empty line also has no
// tokens, yet its state is 0 and not an error. The last case is 99 characters, the longest line
// accepted.
TEST(Block, SetTextCompilesAndStoresTheCode) {
    const TextCase cases[] = {
        {u"2+3", 0, true},
        {u"", 0, false},
        {u"   *a comment", err::Comment, false},
        {u"*", err::Comment, false},
        {u"a==b", err::Syntax, false},
        {u"(2+3", err::MissingParenthesis, false},
        {u"\"abc", err::MissingQuote, false},
        {std::u16string(99, u'1'), 0, true},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(toUtf8(c.text));
        Interpreter in;
        Block b;
        EXPECT_EQ(setBlockText(in, b, c.text), c.state);
        EXPECT_EQ(b.state, c.state);
        ASSERT_TRUE(b.text);
        EXPECT_EQ(*b.text, c.text);
        EXPECT_EQ(b.tokens != nullptr, c.tokens);
    }
}

// The old text survives, but its tokens do not, so 7*6 cannot be run by mistake under the TooLong
// state. The answer is still the initial 0.
TEST(Block, HundredCharactersAreRefusedAndTheOldTextStays) {
    Interpreter in;
    Block b;
    setBlockText(in, b, u"7*6");
    EXPECT_EQ(setBlockText(in, b, std::u16string(100, u'1')), err::TooLong);
    EXPECT_EQ(b.state, err::TooLong);
    ASSERT_TRUE(b.text);
    EXPECT_EQ(toUtf8(*b.text), "7*6");
    EXPECT_EQ(b.tokens, nullptr);
    // Never evaluated in that state.
    evaluateBlock(in, b);
    EXPECT_EQ(b.state, err::TooLong);
    EXPECT_EQ(firstRe(b), 0.0);
}

TEST(Block, RefusedFirstTextLeavesNoText) {
    Interpreter in;
    Block b;
    EXPECT_EQ(setBlockText(in, b, std::u16string(150, u'x')), err::TooLong);
    EXPECT_FALSE(b.text);
}

TEST(Block, EvaluatesIntoItsAnswer) {
    Interpreter in;
    Block b;
    setBlockText(in, b, u"2+3*4");
    evaluateBlock(in, b);
    EXPECT_EQ(b.state, 0);
    EXPECT_EQ(firstRe(b), 14.0);
}

// Starting from 9+9i proves that the evaluation writes the zero, in both parts.
TEST(Block, EmptyBlockEvaluatesToZero) {
    Interpreter in;
    Block b;
    copyValMatrix(b.answer, 9, 9);
    setBlockText(in, b, u"");
    evaluateBlock(in, b);
    EXPECT_EQ(b.state, 0);
    EXPECT_EQ(firstRe(b), 0.0);
    EXPECT_EQ(b.answer->im[0], 0.0);
}

// The preset answer 9 and stack top 7 must both survive, which shows that evaluateBlock returns
// before it resets the stack. The graph pass gives 0 although a flag is set.
TEST(Block, CommentIsNeverEvaluatedNorGraphed) {
    Interpreter in;
    Block b;
    setBlockText(in, b, u"   *word");
    copyValMatrix(b.answer, 9, 0);
    b.flags = 1;  // red
    in.top = 7;
    evaluateBlock(in, b);
    EXPECT_EQ(b.state, err::Comment);
    EXPECT_EQ(firstRe(b), 9.0);
    EXPECT_EQ(in.top, 7) << "a comment does not even touch the stack";
    EXPECT_EQ(evaluateBlockForGraph(in, b, nullptr, nullptr, 0), 0);
}

// The states are set by hand on a block with valid tokens, so only the state decides. Syntax
// blocks the run, while LibraryDivideByZero allows it and is replaced by 0 once 2+3 succeeds.
TEST(Block, CompileErrorStateIsSkippedEvaluationErrorIsRetried) {
    Interpreter in;
    Block b;
    setBlockText(in, b, u"2+3");
    b.state = err::Syntax;
    evaluateBlock(in, b);
    EXPECT_EQ(b.state, err::Syntax);
    EXPECT_EQ(firstRe(b), 0.0);

    b.state = err::LibraryDivideByZero;
    evaluateBlock(in, b);
    EXPECT_EQ(b.state, 0);
    EXPECT_EQ(firstRe(b), 5.0);
}

// The line compiles, so the error can only come from adding two elements to three at run time.
TEST(Block, EvaluationErrorBecomesTheState) {
    Interpreter in;
    Block b;
    setBlockText(in, b, u"{1,2}+{1,2,3}");
    ASSERT_EQ(b.state, 0);
    evaluateBlock(in, b);
    EXPECT_EQ(b.state, err::IncompatibleMatrices);
}

TEST(Block, StackGoesBackToItsBaseBeforeEvaluating) {
    Interpreter in;
    Block b;
    setBlockText(in, b, u"1+1");
    in.top = 79;  // left high by something else: would refuse to start
    evaluateBlock(in, b);
    EXPECT_EQ(b.state, 0);
    EXPECT_EQ(firstRe(b), 2.0);
    EXPECT_EQ(in.top, Interpreter::StackBase);
}

// The strings give the tokens text of their own, which is the part a shallow copy would share.
TEST(Block, CopyIsDeepAndComplete) {
    Interpreter in;
    Block source;
    setBlockText(in, source, u"\"ab\"+\"cd\"");
    evaluateBlock(in, source);
    source.name = u"joined";
    source.flags = blockflag::Degrees | 3;
    Block copy;
    ASSERT_TRUE(copyBlock(source, copy));
    EXPECT_EQ(*copy.text, *source.text);
    EXPECT_EQ(*copy.name, u"joined");
    EXPECT_EQ(copy.flags, source.flags);
    EXPECT_EQ(copy.state, source.state);
    EXPECT_NE(copy.answer, source.answer);
    EXPECT_NE(copy.answer->re, source.answer->re);
    EXPECT_EQ(dumpTokens(copy.tokens), dumpTokens(source.tokens));
    // The loop below indexes both token arrays, so a copy that still shares the source's array
    // stops the test here.
    ASSERT_NE(copy.tokens, source.tokens);
    for (size_t k = 0; k < tokenCount(source.tokens); ++k)
        if (source.tokens[k].code == tc::String) {
            EXPECT_NE(copy.tokens[k].operand.text, source.tokens[k].operand.text);
        }

    // The copy lives on alone.
    freeBlock(source);
    evaluateBlock(in, copy);
    EXPECT_EQ(copy.state, 0);
    EXPECT_EQ(copy.answer->type, MATRIX_STRING);
}

// A new block has neither text nor name, and copyBlock must not clear the destination's fields for
// that reason.
TEST(Block, CopyKeepsDestinationPartsTheSourceLacks) {
    Block source;
    Block destination;
    destination.text = u"kept";
    destination.name = u"n";
    copyBlock(source, destination);
    EXPECT_EQ(*destination.text, u"kept");
    EXPECT_EQ(*destination.name, u"n");
}

// The first call meets a block without text. The other two have text that uses x, but pass null
// pointers and 0, and also give 0.
TEST(Block, GraphPassSkipsBlocksWithoutTokens) {
    Interpreter in;
    Block b;
    EXPECT_EQ(evaluateBlockForGraph(in, b, nullptr, nullptr, 0), 0);
    setBlockText(in, b, u"x*2");
    EXPECT_EQ(evaluateBlockForGraph(in, b, nullptr, nullptr, 0), 0);
    EXPECT_EQ(evaluateBlockForGraph(in, b, nullptr, nullptr, 0, true), 0);
}

}  // namespace
