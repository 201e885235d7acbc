// Which lines the evaluator may run whole: only the exact shapes, never a
// line that merely begins like one.
#include <gtest/gtest.h>

#include <string>

#include "language/CompiledLine.h"
#include "language/Interpreter.h"
#include "language/Tokenizer.h"
#include "language/Variables.h"
#include "platform/Text.h"

namespace {

using Shape = CompiledLine::Shape;

struct ShapeCase {
    const char16_t* line;
    Shape shape;
};

// Near misses sit beside accepted lines: "s=k" is Assign but "s=-k" is Tokens, and "END" is Jump
// but "END+1" is Tokens. A new shape needs both kinds of row.
const ShapeCase Cases[] = {
    {u"s", Shape::Value},
    {u"2*s", Shape::Value},
    {u"i", Shape::Value},
    {u"s/k", Shape::Value},
    {u"-s", Shape::Tokens},
    {u"s+k*2", Shape::Tokens},
    {u"(s+k)", Shape::Value},
    {u"s=s+k", Shape::Assign},
    {u"s=0", Shape::Assign},
    {u"s=k", Shape::Assign},
    {u"s=-k", Shape::Tokens},
    {u"s=s+k+1", Shape::Tokens},
    {u"s=s[1]", Shape::Tokens},
    {u"s=\"a\"", Shape::Tokens},
    {u"IF(k-2)", Shape::Branch},
    {u"WHILE(s)", Shape::Branch},
    {u"IF(s)+1", Shape::Tokens},
    {u"FOR(\"k\",1,1,100000)", Shape::Loop},
    {u"FOR(\"k\",s,k,i)", Shape::Loop},
    {u"FOR(\"k\",3,-1,1)", Shape::Tokens},
    {u"FOR(\"k\",1,1,s+1)", Shape::Tokens},
    {u"FOR(\"k\",1,1,3)+1", Shape::Tokens},
    {u"ELSE", Shape::Jump},
    {u"END", Shape::Jump},
    {u"END+1", Shape::Tokens},
    {u"\"k\"", Shape::Tokens},
    {u"det(s)", Shape::Tokens},
    {u"ANS+1", Shape::Tokens},
};

TEST(CompiledLine, SortsOnlyTheWholeShapes) {
    Interpreter in;
    // Both names exist before any line is tokenized; "i" is not added here, yet it still expects
    // Value.
    for (const char16_t* name : {u"s", u"k"}) {
        // The copy gives the call a writable, terminated buffer, which a literal is not.
        std::u16string n(name);
        addVariable(in, n.data(), nullptr);
    }
    for (const ShapeCase& c : Cases) {
        Token* tokens = nullptr;
        // A tokenizer error ends the whole test here, so compileLine is not handed the tokens of a
        // failed line.
        ASSERT_EQ(tokenize(in, c.line, &tokens), 0) << toUtf8(c.line);
        CompiledLine line;
        compileLine(tokens, line);
        EXPECT_EQ(line.shape, c.shape) << toUtf8(c.line);
        // Checked for Tokens rows too, and while the tokens are still alive. EXPECT rather than
        // ASSERT lets a mismatch go on to the release below.
        EXPECT_TRUE(line.sorts(tokens));
        releaseTokens(tokens);
    }
}

}  // namespace
