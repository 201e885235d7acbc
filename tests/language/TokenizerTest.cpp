// Compiling lines: each case is the text and the ordered dump (or the error).
// Variables at the start: sX #0, sY #1, x #2, y #3, z #4, t #5; new ones from #6.
#include <gtest/gtest.h>

#include "language/TokenizerTestSupport.h"
#include "language/Variables.h"
#include "platform/Text.h"

namespace {

// Expected strings list the tokens in evaluation order: the code in hexadecimal, then its operand
// in parentheses. "#2" is a variable index, so the numbers depend on the six initial variables and
// on names that earlier lines of the same test created.
struct Case {
    const char16_t* text;
    const char* expected;
};

class TokenizerTest : public ::testing::Test {
protected:
    TokenizerTest() { in.host = &host; }
    void check(std::initializer_list<Case> cases) {
        for (const Case& c : cases)
            EXPECT_EQ(compile(in, c.text), c.expected) << "input: " << toUtf8(c.text);
    }
    FakeLanguageHost host;
    Interpreter in;
};

// "null" means that tokenize gave no array, while "" means an array without tokens, which is what
// lines of only parentheses or separators give. A "*" makes a comment only as the first non-blank
// character; after x it multiplies.
TEST_F(TokenizerTest, EmptyAndCommentLines) {
    check({
        {u"", "null"},
        {u"    ", "null"},
        {u"*anything", "error 63"},
        {u"   * note", "error 63"},
        {u"x*2", "200(#2) 100(2) 102"},
        {u"()", ""},
        {u"_", ""},
        {u"(,)", ""},
    });
}

// Two operands side by side get a 102 between them, whether a blank, "_", a parenthesis or nothing
// separates them. Letters that are not one known name are split into known ones, and products
// group from the left: "xyz" is x*y, then the result times z.
TEST_F(TokenizerTest, ArithmeticAndImplicitMultiplication) {
    check({
        {u"2x+1", "100(2) 200(#2) 102 100(1) 101"},
        {u"2(3)", "100(2) 100(3) 102"},
        {u"x(y)", "200(#2) 200(#3) 102"},
        {u"(x)(y)", "200(#2) 200(#3) 102"},
        {u"(x)2", "200(#2) 100(2) 102"},
        {u"2i", "100(2) 300 102"},
        {u"2ANS", "100(2) A00 102"},
        {u"x y", "200(#2) 200(#3) 102"},
        {u"xy", "200(#2) 200(#3) 102"},
        {u"xyz", "200(#2) 200(#3) 102 200(#4) 102"},
        {u"x_y", "200(#2) 200(#3) 102"},
        {u"1:3", "100(1) 100(3) F00"},
        {u"x/y-z", "200(#2) 200(#3) 202 200(#4) 201"},
        {u"x!2", "200(#2) 10204 100(2) 102"},
        {u"2{1}", "100(2) 100(1) 100(1) 100(1) 3F5 102"},
    });
}

// A sign stands where an operand is expected. Plus emits nothing and minus emits 302, except after
// "^": there it is 305, which comes out before the power, so "x^-y" raises x to -y.
TEST_F(TokenizerTest, Signs) {
    check({
        {u"-x", "200(#2) 302"},
        {u"+x", "200(#2)"},
        {u"(+x)", "200(#2)"},
        {u"x--y", "200(#2) 200(#3) 302 201"},
        {u"x*-y", "200(#2) 200(#3) 302 102"},
        {u"x^-y", "200(#2) 200(#3) 305 10103"},
        {u"round(x,-2)", "200(#2) 100(2) 302 225"},
        {u"{1|-2}", "100(1) 100(2) 302 100(2) 100(2) 3F5"},
        // A range's second end may carry a sign, and "+" is a sign wherever
        // "-" is one.
        {u"1:-2", "100(1) 100(2) 302 F00"},
        {u"2*+3", "100(2) 100(3) 102"},
        {u"x^+y", "200(#2) 200(#3) 10103"},
    });
}

// Hexadecimal values must fit 32 bits: 0xFFFFFFFF passes and 0x100000000 is an error. Without an
// upper-case digit after it, "0x" is the number 0 times whatever name starts with x. A decimal
// exponent needs a digit, and values out of range become inf or 0 without an error.
TEST_F(TokenizerTest, Numbers) {
    check({
        {u"0xFFFFFFFF", "100(4294967295)"},
        {u"0x1F", "100(31)"},
        {u"0x000000001", "100(1)"},
        {u"0x1.8", "100(1)"},
        {u"0x100000000", "error 1"},
        {u"0xff", "error 1"},  // lower-case digits are not hexadecimal: 0 times "xff"
        {u"0x", "100(0) 200(#2) 102"},
        {u"1.5E+3", "100(1500)"},
        {u"2E5", "100(200000)"},
        {u"2.5E-1", "100(0.25)"},
        {u".5", "100(0.5)"},
        {u"1.2.3", "100(1.2)"},
        {u"1E.5", "100(1)"},
        {u"2E", "error 1"},
        {u"2Ex", "error 1"},
        {u"2e5", "error 1"},  // "e" is a name here, and no variable e exists
        {u"1E+400", "100(inf)"},
        {u"1E-400", "100(0)"},
        {u".", "100(0)"},
    });
}

// The limit is 100 characters as written, not digits: "1" and 99 zeros just fit, and so does "0x"
// with 98 zeros, because the prefix counts too.
TEST_F(TokenizerTest, NumberLengthLimit) {
    std::u16string hundred = u"1" + std::u16string(99, u'0');
    EXPECT_EQ(compile(in, hundred), "100(1e+99)");
    EXPECT_EQ(compile(in, hundred + u"0"), "error 1");
    EXPECT_EQ(compile(in, u"0x" + std::u16string(98, u'0')), "100(0)");
    EXPECT_EQ(compile(in, u"0x" + std::u16string(99, u'0')), "error 1");
}

// Between quotes the characters that otherwise steer the tokenizer are plain text. A quote that is
// not closed is error 2, even as the last character of the line.
TEST_F(TokenizerTest, Strings) {
    check({
        {u"\"ab c\"", "700(\"ab c\")"},
        {u"\"\"", "700(\"\")"},
        {u"\"a:b\"", "700(\"a:b\")"},
        {u"\"a=b;c]\"", "700(\"a=b;c]\")"},
        {u"\"ab\"+\"cd\"", "700(\"ab\") 700(\"cd\") 101"},
        {u"\"abc", "error 2"},
        {u"x+\"", "error 2"},
        {u"eval(\"1+2\")", "700(\"1+2\") 615"},
        {u"load(\"a\",\"b\")", "700(\"a\") 700(\"b\") 100(2) 10F5"},
    });
}

// The text past character 99 is dropped, but reading goes on to the closing quote. That is why the
// "+1" after the long literal still compiles as an addition.
TEST_F(TokenizerTest, LongStringLiteralKeepsItsFirst99Characters) {
    std::u16string body(120, u'q');
    std::string kept(99, 'q');
    EXPECT_EQ(compile(in, u"\"" + body + u"\"+1"), "700(\"" + kept + "\") 100(1) 101");
    std::u16string exact(99, u'w');
    EXPECT_EQ(compile(in, u"\"" + exact + u"\"x"),
              "700(\"" + std::string(99, 'w') + "\") 200(#2) 102");
}

// The last hexadecimal digit of a function code is 5 and the digit before it is the argument
// count: A25 takes two, 315 one, 145 four. A 0 there, as in 205, leaves the count unchecked. An F
// marks a variable count, which is pushed as a number just before the code, so
// "CONTIFGRAPHING(x,y)" has 100(2) before 13F5.
TEST_F(TokenizerTest, FunctionsAndArgumentCounts) {
    check({
        {u"zero(2,3)", "100(2) 100(3) A25"},
        {u"inv(x)+y", "200(#2) 315 200(#3) 101"},
        {u"det(inv(x))", "200(#2) 315 415"},
        {u"T(x)", "200(#2) 515"},
        {u"mat(1,2,3)", "100(1) 100(2) 100(3) 205"},
        {u"mat()", "205"},
        {u"FOR(x,1,3,1)", "200(#2) 100(1) 100(3) 100(1) 145"},
        {u"IF(x)", "200(#2) D15"},
        {u"ELSE", "D00"},
        {u"END", "E00"},
        {u"CONTIFGRAPHING()", "100(0) 13F5"},
        {u"CONTIFGRAPHING(x,y)", "200(#2) 200(#3) 100(2) 13F5"},
        {u"2sin(x)", "100(2) 200(#2) 10315 102"},
        {u"inv(1,2)", "error 6"},
        {u"inv()", "error 6"},
        {u"zero(2)", "error 6"},
        {u"zero(1,2,3)", "error 6"},
        {u"inv2", "error 6"},
        {u"WHILE", "error 6"},
        {u"sin 2", "error 6"},
        {u"sin x", "error 1"},  // one name "sinx", not a product
        {u"Inv(x)", "error 1"},
        {u"ANSx", "error 1"},
    });
}

// Redundant pairs leave no tokens. A missing closer and a surplus one give the same error 5, for
// brackets and braces too.
TEST_F(TokenizerTest, Parentheses) {
    check({
        {u"((x))", "200(#2)"},
        {u"(1+2", "error 5"},
        {u"1+2)", "error 5"},
        {u"inv(x", "error 5"},
        {u"}", "error 5"},
        {u"x]", "error 5"},
    });
}

// A subscript on a name emits the indexes, their count and one BF5 that carries the variable, with
// #-100 for ANS. A range counts as one index, so "x[1:2]" has count 1. A value in parentheses has
// no variable to carry: it is pushed first, and the indexes go through 1F5 to 402.
TEST_F(TokenizerTest, AnswersAndSubscripts) {
    check({
        {u"ANS", "A00"},
        {u"ANS(2)", "100(2) F15"},
        {u"ANS[2]", "100(2) 100(1) BF5(#-100)"},
        {u"x[2]", "100(2) 100(1) BF5(#2)"},
        {u"x[1,2]", "100(1) 100(2) 100(2) BF5(#2)"},
        {u"x[]", "100(0) BF5(#2)"},
        {u"x[:,1]", "B00 100(1) 100(2) BF5(#2)"},
        {u"x[1:2]", "100(1) 100(2) F00 100(1) BF5(#2)"},
        {u"(x)[1,2]", "200(#2) 100(1) 100(2) 100(2) 1F5 402"},
        {u"x[1;2]", "100(1) 100(2) 100(2) BF5(#2)"},
    });
}

// After the elements come two numbers, the rows and the total number of elements: "{1,2|3,4}" ends
// with 2 and 4, "{1,2}" with 1 and 2. Outside braces "|" only separates values, and a literal
// within a literal is refused.
TEST_F(TokenizerTest, MatrixLiterals) {
    check({
        {u"{1,2|3,4}", "100(1) 100(2) 100(3) 100(4) 100(2) 100(4) 3F5"},
        {u"{1,2}", "100(1) 100(2) 100(1) 100(2) 3F5"},
        {u"{x}+1", "200(#2) 100(1) 100(1) 3F5 100(1) 101"},
        {u"{1,{2}}", "error 4"},
        {u"x|y", "200(#2) 200(#3)"},
        {u"{1|2}{3}", "100(1) 100(2) 100(2) 100(2) 3F5 100(3) 100(1) 100(1) 3F5 102"},
    });
}

// The target is not pushed as a value but travels in the operand of 505. The count before it is
// the number of indexes plus one for the value, so "x[1,2]=5" has 3. Only a name, with or without
// a subscript, can stand left of the single "=".
TEST_F(TokenizerTest, Assignments) {
    check({
        {u"x=5", "100(5) 100(1) 505(#2)"},
        {u"x = 5", "100(5) 100(1) 505(#2)"},
        {u"x[2]=5", "100(2) 100(5) 100(2) 505(#2)"},
        {u"x[1,2]=5", "100(1) 100(2) 100(5) 100(3) 505(#2)"},
        {u"ANS=1", "100(1) 100(1) 505(#-100)"},
        {u"V:x=y*z", "999 200(#3) 200(#4) 102 100(1) 505(#2)"},
        {u"=5", "error 4"},
        {u"x==y", "error 4"},
        {u"x=y=3", "error 4"},
        {u"2=3", "error 4"},
        {u"(x)=3", "error 4"},
        {u"sin(x)=3", "error 4"},
    });
}

// The order of these lines matters, because every new name stays in the interpreter and takes the
// next index: b is 6, a is 7, xyz is 8. Assigning to a again reuses 7.
TEST_F(TokenizerTest, AssignmentCreatesANewVariable) {
    EXPECT_EQ(compile(in, u"b = {1,2|3,4}"),
              "100(1) 100(2) 100(3) 100(4) 100(2) 100(4) 3F5 100(1) 505(#6)");
    EXPECT_EQ(findVariable(in, u"b"), 6);
    EXPECT_EQ(compile(in, u"a[2]=5"), "100(2) 100(5) 100(2) 505(#7)");
    EXPECT_EQ(compile(in, u"a[1,2]=5"), "100(1) 100(2) 100(5) 100(3) 505(#7)");
    // A name made of known letters is still a new name when assigned.
    EXPECT_EQ(compile(in, u"xyz=1"), "100(1) 100(1) 505(#8)");
    // The whole name is now found before any split into letters is tried; without the line above,
    // this would be x*y*z.
    EXPECT_EQ(compile(in, u"xyz"), "200(#8)");
    // No variable "ab" exists, so the name splits into a (#7) times b (#6).
    EXPECT_EQ(compile(in, u"ab"), "200(#7) 200(#6) 102");
}

// An eleventh letter is an error instead of a silent cut, and the refused line adds no variable,
// so the count stays at seven.
TEST_F(TokenizerTest, NewVariableNamesUpToTenLetters) {
    EXPECT_EQ(compile(in, u"abcdefghij=5"), "100(5) 100(1) 505(#6)");
    EXPECT_EQ(findVariable(in, u"abcdefghij"), 6);
    EXPECT_EQ(compile(in, u"abcdefghijk=5"), "error 4");
    EXPECT_EQ(findVariable(in, u"abcdefghij"), 6);
    EXPECT_EQ(in.variables.varCount, 7);
}

// On the right of "=" an unknown name is looked up and fails with error 1. Creating it there would
// turn a typing mistake into a new variable.
TEST_F(TokenizerTest, OnlyTheFirstNameOfAnAssignmentIsCreated) {
    EXPECT_EQ(compile(in, u"x=q"), "error 1");
    EXPECT_EQ(findVariable(in, u"q"), var::NotFound);
    EXPECT_EQ(compile(in, u"q+1=2"), "error 4");
    EXPECT_EQ(in.variables.varCount, 7);  // q was made before the line failed
}

// A split works only if every piece is a known name, with case respected: "tx" is t times x, but
// "xq" fails because q is unknown.
TEST_F(TokenizerTest, SplitNames) {
    check({
        {u"xq", "error 1"},
        {u"tx", "200(#5) 200(#2) 102"},
        {u"sX", "200(#0)"},
        {u"Xs", "error 1"},
    });
}

// Without a function, matrix or subscript around them, separated values are simply left one after
// the other, with no count token.
TEST_F(TokenizerTest, SeparatorsWithoutFunction) {
    check({
        {u"1,2", "100(1) 100(2)"},
        {u"(1,2)", "100(1) 100(2)"},
        {u"1;2", "100(1) 100(2)"},
    });
}

// The marker 999 comes first in the array, ahead of operands that are otherwise in postfix order.
// It is recognized at the start of the line after optional blanks, and it may stand alone.
TEST_F(TokenizerTest, ElementWiseMarker) {
    check({
        {u"V:x*y", "999 200(#2) 200(#3) 102"},
        {u"  V:x", "999 200(#2)"},
        {u"V:", "999"},
        {u"xV:", "error 1"},
    });
}

// A tab is not a blank for the tokenizer, so it is refused like any other unknown character.
TEST_F(TokenizerTest, UnknownCharacters) {
    check({
        {u"x<y", "error 1"},
        {u"x\u00d7y", "error 1"},
        {u"\tx", "error 1"},
        {u"x#", "error 1"},
    });
    // "^" is known only through the host's character table. With the table empty it is an unknown
    // symbol.
    host.chars.clear();
    EXPECT_EQ(compile(in, u"x^y"), "error 1");
}

// Powers group from the left, so "x^y^z" is (x^y)^z. They bind tighter than a leading minus and
// than "*", hence the 302 after 10103 in "-x^y".
TEST_F(TokenizerTest, LibraryOperators) {
    check({
        {u"x^y", "200(#2) 200(#3) 10103"},
        {u"x^y^z", "200(#2) 200(#3) 10103 200(#4) 10103"},
        {u"-x^y", "200(#2) 200(#3) 10103 302"},
        {u"x*y^z", "200(#2) 200(#3) 200(#4) 10103 102"},
        {u"x!+y", "200(#2) 10204 200(#3) 101"},
        {u"x!^y", "200(#2) 10204 200(#3) 10103"},
        // Named class-1 and class-4 operators take back the implicit "*".
        {u"2plus3", "100(2) 100(3) 10501"},
        {u"3fact", "100(3) 10604"},
        {u"3fact2", "100(3) 10604 100(2) 102"},
    });
}

// A block's code is 0x8000 plus its slot times 0x100, with 5 in the last digit if it takes
// parameters: f in slot 2 is 8205, g in slot 3 is 8300. The fake host also has a block named inv,
// but the built-in function wins and gives 315.
TEST_F(TokenizerTest, FunctionBlocks) {
    check({
        {u"f(x)", "200(#2) 8205"},
        {u"2g", "100(2) 8300 102"},
        {u"g+1", "8300 100(1) 101"},
        {u"f2", "100(2) 8205"},  // the count of a block call is not checked here
        {u"inv(x)", "200(#2) 315"},
    });
}

// The argument count is pushed even without parentheses, so plain "Solve" equals "Solve()". The
// fake host reports files for "solve" and for the 20-letter name as well; both still fail, so the
// tokenizer itself limits which names can be calls. The longest accepted here has 19 letters.
TEST_F(TokenizerTest, WorkspaceCalls) {
    check({
        {u"Solve(1,2)", "100(1) 100(2) 100(2) DF5(Solve)"},
        {u"Solve()", "100(0) DF5(Solve)"},
        {u"Solve", "100(0) DF5(Solve)"},
        {u"Solve+1", "100(0) DF5(Solve) 100(1) 101"},
        {u"2Solve", "100(2) 100(0) DF5(Solve) 102"},
        {u"solve", "error 1"},
        {u"Abcdefghijklmnopqrs", "100(0) DF5(Abcdefghijklmnopqrs)"},
        {u"Abcdefghijklmnopqrst", "error 1"},
    });
}

TEST_F(TokenizerTest, WorkspaceCallNamesAreSharedAndSurviveTheArray) {
    Token* a = nullptr;
    Token* b = nullptr;
    ASSERT_EQ(tokenize(in, u"Solve(1)", &a), 0);
    ASSERT_EQ(tokenize(in, u"2+Solve", &b), 0);
    // The scan relies on the call token being present; there is no check for the end of the array.
    const Token* ca = a;
    while (ca->code != tc::WorkspaceCall) ++ca;
    const Token* cb = b;
    while (cb->code != tc::WorkspaceCall) ++cb;
    // This compares addresses, not texts: two lines that call the same workspace must point to one
    // stored name.
    EXPECT_EQ(ca->operand.text, cb->operand.text);
    const char16_t* name = ca->operand.text;
    releaseTokens(a);
    releaseTokens(b);
    // Both arrays are already released here, so releaseTokens must leave the names of workspace
    // calls alone.
    EXPECT_EQ(std::u16string(name), u"Solve");
}

TEST_F(TokenizerTest, FailureLeavesNoArray) {
    // The pointer starts with a non-null value that is no real address, so the checks prove that
    // tokenize itself cleared it.
    Token* tokens = reinterpret_cast<Token*>(16);
    EXPECT_EQ(tokenize(in, u"\"a\"+(1", &tokens), err::MissingParenthesis);
    EXPECT_EQ(tokens, nullptr);
    tokens = reinterpret_cast<Token*>(16);
    EXPECT_EQ(tokenize(in, u"   ", &tokens), 0);
    EXPECT_EQ(tokens, nullptr);
    // A null text counts as an empty line, not as an error.
    EXPECT_EQ(tokenize(in, nullptr, &tokens), 0);
    EXPECT_EQ(tokens, nullptr);
}

// "V:1+2" gives the marker, 1, 2 and the addition: four tokens, with End at index 4 not counted.
// Code that walks an array depends on that End.
TEST_F(TokenizerTest, OutputArrayLayout) {
    Token* tokens = nullptr;
    ASSERT_EQ(tokenize(in, u"V:1+2", &tokens), 0);
    EXPECT_EQ(tokenCount(tokens), 4u);
    EXPECT_EQ(tokens[0].code, tc::ElementWise);
    EXPECT_EQ(tokens[4].code, tc::End);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tokens[i].reserved, 0u);
    releaseTokens(tokens);
    EXPECT_EQ(tokenCount(nullptr), 0u);
}

}  // namespace
