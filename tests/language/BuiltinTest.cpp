// Built-in functions, answers, matrix building, ranges, indexing, save/load.
#include "EvalFixture.h"

#include "language/EvalIndexing.h"

namespace evaltest {
namespace {

TEST_F(EvalTest, FunctionsOfOneValue) {
    expectAll({
        {"det({1,2|3,4})", "-2"},
        {"det({1,2,3})", "error 51"},
        {"inv({2,1|1,1})", "{1,-1|-1,2}"},
        {"inv({1,2|2,4})", "error 53"},
        {"T({1,2|3,4})", "{1,3|2,4}"},
        {"T({1,2,3})", "{1|2|3}"},
        {"rref({1,2|3,4})", "{1,0|0,1}"},
        {"re(3+4i)", "3"},
        {"im(3+4i)", "4"},
        {"re({1+2i,3-4i})", "{1,3}"},
        {"im({1+2i,3-4i})", "{2,-4}"},
        {"re(\"abc\")", "abc"},
        {"im(\"abc\")", "abc"},
        {"I(2)", "{1,0|0,1}"},
        {"I(1)", "1"},
        {"I(0)", "error 62"},
        {"I(-1)", "error 62"},
        {"I(801)", "error 62"},
        {"I(\"a\")", "error 14"},
        {"det(I(800))", "1"},
    });
}

TEST_F(EvalTest, Eval) {
    let("x=4");
    // Errors inside the text come out with their own codes, both from compiling (5, 6) and from
    // evaluating (53). An assignment inside takes effect at once, so in eval("t=9")+t the
    // right-hand t already reads 9.
    expectAll({
        {"eval(\"2+3\")", "5"},
        {"eval(5)", "error 9"},
        {"eval(\"(1+2\")", "error 5"},
        {"eval(\"\")", "0"},
        {"eval(\"x*x\")+1", "17"},
        {"1+eval(\"{1,2}\")", "{2,3}"},
        {"eval(\"inv(1,2)\")", "error 6"},
        {"eval(\"inv(0)\")", "error 53"},
        {"eval(\"t=9\")+t", "18"},
    });
}

TEST_F(EvalTest, FunctionsOfTwoValues) {
    // The second argument of round counts significant digits, not decimals. Counts below 1 act as
    // 1, and 3E9 keeps the number whole although it does not fit a 32-bit int. The 70000 cells of
    // zero(1,70000) are far fewer than the 640000 of I(800), so the width is refused there, not
    // the total.
    expectAll({
        {"zero(2,3)", "{0,0,0|0,0,0}"},
        {"zero(1,1)", "0"},
        {"zero(0,3)", "error 14"},
        {"zero(3,-1)", "error 14"},
        {"zero(801,800)", "error 62"},
        {"zero(1,70000)", "error 62"},
        {"zero(\"a\",2)", "error 14"},
        {"round(3.14159,3)", "3.14"},
        {"round(0.123456,3)", "0.123"},
        {"round(-0.5,1)", "-0.5"},
        {"round(3.14159,0)", "3"},
        {"round(3.14159,-3E9)", "3"},
        {"round(3.14159,3E9)", "3.14159"},
        {"round({1.26,2.34},2)", "{1.3,2.3}"},
        {"round(1.55+2.45i,2)", "1.6+2.5i"},
        {"round(\"a\",2)", "error 14"},
        {"round(2,\"a\")", "error 14"},
    });
}

TEST_F(EvalTest, BuildingMatrices) {
    // The last two arguments of mat are rows and columns, and the values are taken from those just
    // before them: with 2,2 the leading 9 is left over. One value for 1000 by 1000 gives 62 rather
    // than 11, so the size is judged before the number of values. A range only truncates its two
    // ends into a pair; 2.7:1.5 becomes {2,1} and its order is not checked here.
    expectAll({
        {"{1,2|3,4}", "{1,2|3,4}"},
        {"{1,2,3}", "{1,2,3}"},
        {"{1|2}", "{1|2}"},
        {"{5}", "5"},
        {"{1+i,2}", "{1+1i,2}"},
        {"{1,2|3}", "{2|3}"},  // rows of unequal length take the last elements
        {"{}", "error 11"},  // a row count and a count, but no element
        {"{\"a\",1}", "error 14"},
        {"mat(1,2,3,4,2,2)", "{1,2|3,4}"},
        {"mat(1,2,3,4,1,4)", "{1,2,3,4}"},
        {"mat(7,1,1)", "7"},
        {"mat(9,1,2,3,4,2,2)", "{1,2|3,4}"},
        {"mat(1,2,2,2)", "error 11"},
        {"mat(1,0,1)", "error 14"},
        {"mat(1,1000,1000)", "error 62"},
        {"1:4", "{1,4}"},
        {"2.7:1.5", "{2,1}"},
        {"\"a\":2", "error 14"},
        {":5", "error 11"},
        {"5:", "error 11"},
        {":", "error 11"},
        {"(5:)", "error 11"},
    });
}

TEST_F(EvalTest, MatrixLiteralWithZeroRowsIsASyntaxError) {
    // One element, then 0 as the row count and 1 as the other count. The zero must be refused
    // before it is used to shape the result.
    const Token tokens[] = {{tc::Number, 0, {1.0}}, {tc::Number, 0, {0.0}}, {tc::Number, 0, {1.0}},
                            {tc::MatrixLiteral, 0, {0.0}}, {0, 0, {0.0}}};
    EXPECT_EQ(evalTokens(tokens, "literal with 0 rows"), "error 4");
}

TEST_F(EvalTest, Indexing) {
    let("a={1,2,3|4,5,6}");
    let("s=\"hello\"");
    // A single range runs on across rows, so a[2:5] takes the end of row 1 and the start of row 2.
    // A reversed range such as a[3:2] is refused at this point, not when the range is built. A
    // variable accepts three indexes, but a literal with three gives error 6.
    expectAll({
        {"a[2,3]", "6"},
        {"a[5]", "5"},
        {"a[7]", "error 14"},
        {"a[0]", "{1,2,3}"},
        {"a[:,2]", "{2|5}"},
        {"a[2,:]", "{4,5,6}"},
        {"a[:,2:3]", "{2,3|5,6}"},
        {"a[2:5]", "{2,3,4,5}"},
        {"a[1:2,1:2]", "{1,2|4,5}"},
        {"a[3,1]", "error 14"},
        {"a[1,4]", "4"},  // row 1 with columns: linear
        {"a[2,4]", "error 14"},
        {"a[3:2]", "error 14"},
        {"a[2,3,1]", "2"},  // more than two indexes: the first counts elements
        {"a[\"x\"]", "error 14"},
        {"a[]", "{1,2,3}"},
        {"s[2:4]", "ell"},
        {"s[1]", "h"},
        {"s[:]", "hello"},
        {"s[4:9]", "error 14"},
        {"s[3:2]", "error 14"},
        {"s[2,1]", "error 14"},
        {"({1,2,3}+1)[2]", "3"},
        {"\"world\"[2:3]", "or"},
        {"{1,2|3,4}[2,1]", "3"},
        {"{1,2|3,4}[1,2,3]", "error 6"},
        {"t[1]", "0"},
    });
}

TEST_F(EvalTest, ARecordWhoseShapeExceedsItsStorageIsNotSubscripted) {
    // As a Library may leave a variable: a 2x2 record that claims 2x3.
    let("m={1,2|3,4}");
    // The case only means something while the six cells claimed below exceed the storage, so the
    // test stops here if they would fit.
    ASSERT_LT(variable(u"m").capacity, 6u);
    variable(u"m").cols = 3;
    // Even m[1,1], whose cell does exist, is refused: the record is judged as a whole before a
    // position is looked up.
    expectAll({{"m[1,1]", "error 14"}, {"m[2,3]", "error 14"}});
}

TEST_F(EvalTest, LinearSelectionWiderThanARecordIsTooBig) {
    // A 300 by 300 matrix has 90000 cells, so both selections below lie inside it. Error 62
    // therefore comes from the width of the result and not from an index past the end, which would
    // give 14.
    let("b=I(300)");
    // Finding the text at position 0 is a starts-with check, which spares writing out 65535
    // values.
    EXPECT_EQ(run("b[1:65535]").rfind("{1,0,0,", 0), 0u);
    expectAll({{"b[1:65536]", "error 62"}});
}

TEST_F(EvalTest, Answers) {
    // The first block of a list: no block before it.
    setAnswers({"9"});
    host.ans = -1;
    expectAll({{"ANS", "0"}, {"ANS(1)", "error 14"}, {"ANS[1]", "0"}});
    setAnswers({"5", "{1,2|3,4}", "\"txt\""});
    // ANS(n) picks index ans - n + 1, and ans is 2 here. ANS(1) gives 2, the newest; ANS(3) gives
    // 0, the oldest; ANS(4) gives -1 and ANS(0) gives 3, both outside and refused.
    expectAll({
        {"ANS", "txt"},
        {"ANS(1)", "txt"},
        {"ANS(2)", "{1,2|3,4}"},
        {"ANS(3)+1", "6"},
        {"ANS(2.9)", "5"},  // index 2 - 2.9 + 1 truncated
        {"ANS(0)", "error 14"},
        {"ANS(-1)", "error 14"},
        {"ANS(4)", "error 14"},
        {"ANS(\"a\")", "error 14"},
        {"ANS[2:3]", "xt"},
    });
    // Moving the current index makes the matrix the newest answer, so ANS(2) now reaches 1 - 2 + 1
    // = 0, the 5.
    host.ans = 1;
    expectAll({{"ANS[2,1]", "3"}, {"ANS(2)", "5"}, {"ANS*2", "{2,4|6,8}"}});
}

TEST_F(EvalTest, AnswersWithoutABlockList) {
    // A workspace function's own blocks: no main list to take answers from.
    host.ans = 3;
    // Without a list a valid count yields 0, but ANS(0) is still refused, since its count is wrong
    // whatever the list holds.
    expectAll({{"ANS", "0"}, {"ANS(2)", "0"}, {"ANS(0)", "error 14"}, {"q:[ANS]", "[ ]"}});
}

TEST_F(EvalTest, AnswersAsText) {
    setAnswers({"2.5", "{1,2|3,4}", "\"txt\"", "3-4i"});
    // In a text line the answer is written into the text, by the same index rule with ans at 3:
    // ANS(4) is index 0, and ANS(5) is -1 and fails.
    expectAll({
        {"q:ANS", "3-4i"},
        {"q:a ANS b", "a 3-4i b"},
        {"q:ANS(2)/ANS(3)", "txt/{1,2|3,4}"},
        {"q:ANS(4)", "2.5"},
        {"q:ANS(5)", "error 14"},
    });
    // An answer index past the list gives the blank.
    host.ans = 7;
    // Index 7 - 2 + 1 = 6 is beyond the four answers; this end gives a blank, whereas a negative
    // index gives an error.
    expectAll({{"q:[ANS(2)]", "[ ]"}});
}

TEST_F(EvalTest, SaveAndLoadGoThroughTheHost) {
    expectAll({
        {"save(\"vars\")", "vars"},
        {"save(5)", "error 8"},
        {"load(\"vars\")", "vars"},
        {"load(\"vars\",\"k\")", "vars"},
        {"load(5)", "error 8"},
        {"load(\"vars\",5)", "error 8"},
        {"load()", "error 8"},
    });
    EXPECT_EQ(host.saved, std::vector<std::string>{"vars"});
    // A load without a second argument reaches the host as "*". The refused calls left no entry,
    // so arguments are checked before the host is asked.
    EXPECT_EQ(host.loaded, (std::vector<std::string>{"vars|*", "vars|k"}));
    // The host's own results must come back unchanged as the line's error.
    host.saveResult = err::CantSave;
    host.loadResult = err::CantOpenFile;
    expectAll({{"save(\"x\")", "error 64"}, {"load(\"x\")", "error 59"}});
}

// Row and column bounds count from 1 and include both ends; -1 at both ends selects the whole
// dimension, and zeros throughout select everything.
struct ExtractCase {
    int r1, r2, c1, c2;
    const char* expected;
};

TEST(Extract, NumericAndTextSelections) {
    OwnedValue a, s, out;
    resizeMatrix(&a.m, 2, 3);
    // Each cell holds its own position counted row by row, so a result tells which cells were
    // picked.
    for (int i = 0; i < 6; ++i) {
        a.m.re[i] = i + 1;
        a.m.im[i] = 0;
    }
    copyStrMatrix(&s.m, u"hello");
    // With row 1 alone the column counts through the whole matrix: 5 gives the 5 in row 2, and 7
    // is past the end.
    const ExtractCase numeric[] = {
        {2, 2, 3, 3, "6"},          {1, 1, 5, 5, "5"},      {1, 1, 7, 7, "error 14"}, {-1, -1, 2, 2, "{2|5}"},
        {2, 2, -1, -1, "{4,5,6}"},  {1, 2, 2, 3, "{2,3|5,6}"}, {2, 1, 1, 1, "error 14"}, {1, 1, 3, 2, "error 14"},
        {0, 0, 0, 0, "{1,2,3|4,5,6}"}, {3, 3, 1, 1, "error 14"},
    };
    // The same result record serves every case, so each call has to replace the shape and type the
    // previous one left.
    for (const ExtractCase& c : numeric)
        EXPECT_EQ(describe(extract(a.m, c.r1, c.r2, c.c1, c.c2, out.m), out.m), c.expected)
            << c.r1 << ".." << c.r2 << ", " << c.c1 << ".." << c.c2;
    // A text counts as one row, so any row bound other than 1 is refused even if the column would
    // fit.
    const ExtractCase text[] = {
        {1, 1, 2, 4, "ell"}, {1, 1, 0, 0, "hello"}, {1, 1, 5, 5, "o"}, {1, 1, 5, 6, "error 14"},
        {1, 1, 3, 2, "error 14"}, {2, 2, 1, 1, "error 14"}, {1, 2, 1, 1, "error 14"},
    };
    for (const ExtractCase& c : text)
        EXPECT_EQ(describe(extract(s.m, c.r1, c.r2, c.c1, c.c2, out.m), out.m), c.expected)
            << "text " << c.r1 << ".." << c.r2 << ", " << c.c1 << ".." << c.c2;
}

}  // namespace
}  // namespace evaltest
