// The evaluation loop: core tokens, stack checks, nesting, Libraries,
// function blocks, workspace calls, rounding, the graph pass.
#include "EvalFixture.h"

#include "language/EvalStack.h"

namespace evaltest {
namespace {

TEST_F(EvalTest, CoreArithmeticAndOperands) {
    let("x=3");
    // After a comma the last value is the result. The V: prefix makes products element by element,
    // giving 1*3 and 2*4, where two rows have no ordinary matrix product.
    expectAll({
        {"2*x+1", "7"},
        {"1+2*3", "7"},
        {"(1+2)*3", "9"},
        {"10-4-3", "3"},
        {"-2*3", "-6"},
        {"-(2-5)", "3"},
        {"1/4", "0.25"},
        {"2i", "0+2i"},
        {"3+4i", "3+4i"},
        {"\"ab\"+\"cd\"", "abcd"},
        {"1,2", "2"},
        {"-0", "0"},
        {"V:{1,2}*{3,4}", "{3,8}"},
    });
}

TEST_F(EvalTest, OperatorsOnNumbersAgreeWithTheMatrixLibrary) {
    // Numbers are combined without a library call; what that road does not
    // cover must still come out as the library gives it.
    let("x=2");
    // Complex products need all four terms: (1+2i)*(3-i) is 3 - i + 6i + 2 = 5+5i. Text operands
    // and zero divisors must give the same codes whichever way the numbers were combined.
    expectAll({
        {"1/0", "error 52"},
        {"x/0", "error 52"},
        {"4i/(2i)", "2"},
        {"4i/2i", "-2"},  // (4i/2)*i
        {"(1+2i)*(3-i)", "5+5i"},
        {"(1+2i)-(1+2i)", "0"},
        {"x*\"a\"", "error 51"},
        {"\"a\"-x", "error 51"},
        {"{2}*3", "6"},
        {"{1,2}+x", "{3,4}"},
        {"x*{1,2}", "{2,4}"},
        {"{2,4}/2", "{1,2}"},
        {"{1,2}/{1,2}", "error 51"},
    });
}

TEST_F(EvalTest, NumberRunsMeetValuesOnTheStack) {
    // Runs of plain numbers are kept off the stack until a token needs it;
    // where they meet other values the results must not change.
    auto numbers = [](int count) {
        std::string line = "1";
        for (int i = 1; i < count; ++i) line += ",1";
        return line;
    };
    // The longest run that still fits is one short of the distance between base and limit. One
    // number more must give 13, although such runs are not placed on the stack at once.
    const std::string fit = numbers(Interpreter::StackLimit - Interpreter::StackBase - 1);
    const std::string over = numbers(Interpreter::StackLimit - Interpreter::StackBase);
    let("x=1+2i");
    let("z=5");
    // The failing z=2/0 must stop before the assignment, so z still reads 5. After y=4 the old
    // second element is gone, and y[2] is outside.
    expectAll({
        {"re(3+4i)*2+1", "7"},
        {"2*re(3+4i)", "6"},
        {"x*x", "-3+4i"},
        {"-x", "-1-2i"},
        {"\"ab\",3", "3"},
        {"z=2/0", "error 52"},
        {"z", "5"},
        {"y={1,2}", "{1,2}"},
        {"y=4", "4"},
        {"y+1", "5"},
        {"y[2]=1", "error 14"},
        {fit.c_str(), "1"},
        {over.c_str(), "error 13"},
    });
}

TEST_F(EvalTest, EmptyLineIsZero) {
    OwnedValue result;
    // Starting from 9 proves that the 0 was written by evaluate and was not there already.
    copyValMatrix(&result.m, 9.0, 0.0);
    EXPECT_EQ(evaluate(in, nullptr, &result.m, false), 0);
    EXPECT_EQ(describe(0, result.m), "0");
    // The caller may pass no result record when only the error code matters.
    EXPECT_EQ(evaluate(in, nullptr, nullptr, false), 0);
}

TEST_F(EvalTest, NegatingTextIsRefused) { expectAll({{"-\"ab\"", "error 55"}}); }

TEST_F(EvalTest, TooFewValuesGive11) {
    // Hand-made arrays: an operator with nothing (or one value) under it
    // never combines with whatever the bottom slot holds.
    const Token add[] = {{tc::Add, 0, {0.0}}, {0, 0, {0.0}}};
    const Token onePlus[] = {{tc::Number, 0, {2.0}}, {tc::Add, 0, {0.0}}, {0, 0, {0.0}}};
    const Token negate[] = {{tc::Negate, 0, {0.0}}, {0, 0, {0.0}}};
    const Token det[] = {{tc::Det, 0, {0.0}}, {0, 0, {0.0}}};
    // The two numbers are taken as the row and column counts, which leaves no element for the
    // matrix they describe.
    const Token mat[] = {{tc::Number, 0, {1.0}}, {tc::Number, 0, {1.0}}, {tc::Mat, 0, {0.0}}, {0, 0, {0.0}}};
    EXPECT_EQ(evalTokens(add, "+"), "error 11");
    EXPECT_EQ(evalTokens(onePlus, "2 +"), "error 11");
    EXPECT_EQ(evalTokens(negate, "neg"), "error 11");
    EXPECT_EQ(evalTokens(det, "det"), "error 11");
    EXPECT_EQ(evalTokens(mat, "1 1 mat"), "error 11");
    // The same shortage from a typed line: the tokenizer lets it through and the evaluator catches
    // it.
    expectAll({{"2+", "error 11"}});
}

TEST_F(EvalTest, StartingAtTheLimitGives13) {
    Tokens t = compile("1");
    in.top = Interpreter::StackLimit;
    OwnedValue result;
    EXPECT_EQ(evaluate(in, t.get(), &result.m, false), err::StackOverflow);
    // A refused start must neither move the top nor write at or past the limit.
    EXPECT_EQ(in.top, Interpreter::StackLimit);
}

TEST_F(EvalTest, TooManyValuesGive13) {
    std::string line = "{1";
    // The opening 1 and 79 more make 80 values.
    for (int i = 0; i < 79; ++i) line += ",1";
    line += "}";
    expectAll({{line.c_str(), "error 13"}});
}

TEST_F(EvalTest, SelfNamingFunctionBlockEndsWith13) {
    // f names itself: nesting without taking a stack slot.
    defineBlock("f", 0, "f");
    // A check of the stack height alone would never stop this, so the depth of nesting has to be
    // limited as well.
    expectAll({{"f", "error 13"}, {"f+1", "error 13"}});
}

TEST_F(EvalTest, RecursiveFunctionWithParameterEndsWith13AndRestoresX) {
    // Nothing ends this recursion, so every level replaces x until a limit is hit.
    defineBlock("g", 1, "g(x+1)");
    let("x=5");
    expectAll({{"g(1)", "error 13"}});
    // The parameter is passed through the global x, so each level must put the old value back even
    // when it leaves with an error.
    EXPECT_EQ(variable(u"x").re[0], 5.0);
}

TEST_F(EvalTest, FunctionBlocks) {
    defineBlock("two", 0, "1+1");
    defineBlock("sq", 1, "x*x");
    defineBlock("lin", 2, "10*x+y");
    defineBlock("tri", 3, "100*x+10*y+z");
    defineBlock("odd", 7, "x+1");  // any other count means one parameter
    // These values differ from all arguments below, so a parameter left behind would change the
    // closing x+y from 9.
    let("x=4");
    let("y=5");
    // In sq(sq(2)) the inner call yields 4 and restores x before the outer one sets it to 4,
    // giving 16.
    expectAll({
        {"two*3", "6"},
        {"sq(3)+1", "10"},
        {"lin(1,2)", "12"},
        {"tri(1,2,3)", "123"},
        {"odd(1)", "2"},
        {"sq(sq(2))", "16"},
        {"x+y", "9"},  // parameters restored
    });
}

TEST_F(EvalTest, FunctionBlockParametersAreGlobalEvenWithLocalsActive) {
    defineBlock("lin", 2, "10*x+y");
    Tokens call = compile("lin(1,2)");
    LocalTable locals;
    Matrix slots[6]{};
    // Were the body to read these locals, the result would be 10*100 + 100 = 1100 instead of 10*1
    // + 2 = 12.
    for (Matrix& m : slots) copyValMatrix(&m, 100.0, 0.0);
    locals.values = slots;
    in.locals = &locals;
    EXPECT_EQ(evalTokens(call.get(), "lin(1,2) with locals"), "12");
    // The slots end with this function, so the interpreter must not keep pointing at them.
    in.locals = nullptr;
    EXPECT_EQ(slots[0].re[0], 100.0);  // the local x is untouched
    EXPECT_EQ(slots[1].re[0], 100.0);
    for (Matrix& m : slots) copyMatMatrix(&m, nullptr);
}

TEST_F(EvalTest, RemovedFunctionBlockIsAnInvalidReference) {
    defineBlock("f", 0, "1");
    defineBlock("h", 1, "x");
    // Both lines are compiled while the blocks exist, one naming a block without parameters and
    // one calling with a parameter, so both kinds of reference are checked after the removal.
    Tokens plain = compile("f+1");
    Tokens call = compile("h(2)");
    host.blocks[0]->present = false;
    host.blocks[1]->present = false;
    EXPECT_EQ(evalTokens(plain.get(), "f+1"), "error 12");
    EXPECT_EQ(evalTokens(call.get(), "h(2)"), "error 12");
}

TEST_F(EvalTest, Libraries) {
    // Powers group from the left, so 2^3^2 is 8^2 = 64, and they bind tighter than the sign, so
    // -2^2 is -(2^2). The Library's 0x0269 is 2*256 + 105 = 617.
    expectAll({
        {"2^3", "8"},
        {"2^3^2", "64"},
        {"-2^2", "-4"},
        {"3!+1", "7"},
        {"fail(1)", "error 617"},  // Library 2, message 105 -> 0x0269
        {"wreck(1)", "error 13"},
        {"sink(1)", "error 11"},
    });
}

TEST_F(EvalTest, WorkspaceCalls) {
    // Six parameters are the most a call accepts. Sum without any counts as 0, which makes Sum+1
    // equal 1.
    expectAll({
        {"Sum(1,2,3)", "6"},
        {"Sum(1,2,3,4,5,6)", "21"},
        {"Sum(1,2,3,4,5,6,7)", "error 6"},
        {"Sum+1", "1"},
        {"2*Sum(4)", "8"},
        {"Ret(1)", "7"},
        {"Bad(1)", "error 57"},
    });
    // An ordinary evaluation must not tell the host that a graph is being drawn.
    EXPECT_FALSE(host.lastGraphMode);
}

TEST_F(EvalTest, RunningOutOfMemoryIsAnErrorNotACrash) {
    defineBlock("sq", 1, "x*x");
    let("x=5");
    // The second failure strikes while the argument of sq is being worked out. The last line then
    // shows that x still holds 5 and that the interpreter can go on working.
    expectAll({{"1+Oom(1)", "error 56"}, {"sq(Oom(2))", "error 56"}, {"2*x", "10"}});
    EXPECT_FALSE(in.elementWise);
}

TEST_F(EvalTest, RoundingFlagRoundsNumericResultsTo12Digits) {
    in.roundResults = true;
    // The 12 digits are significant ones, so a number with nine digits before the point keeps
    // three after it.
    EXPECT_EQ(value("1/3"), 0.333333333333);
    EXPECT_EQ(value("2/3"), 0.666666666667);
    EXPECT_EQ(value("123456789.123456789"), 123456789.123);
    expectAll({{"\"1.23456789012345\"", "1.23456789012345"}});  // text is never rounded
    in.roundResults = false;
    // Comparing with the full double shows that nothing is cut once the flag is off.
    EXPECT_EQ(value("1/3"), 1.0 / 3.0);
}

TEST_F(EvalTest, RoundingFlagRoundsTo14DigitsAfterFunctionsAndAdditions) {
    // re() is a class-5 token: its 1/3 is cut to 14 digits before *3 and -1.
    EXPECT_EQ(value("re(1/3)*3-1"), 0.0);
    in.roundResults = true;
    // The cut gives 0.33333333333333, three times that is 0.99999999999999, and taking 1 leaves
    // about -1e-14. The final rounding keeps significant digits, so this small remainder is not
    // rounded away. The subtraction is inexact in binary, hence the tolerance.
    EXPECT_NEAR(value("re(1/3)*3-1"), -1e-14, 1e-16);
    // Without a class 1 or 5 token in between nothing is cut early.
    EXPECT_EQ(value("1/3*3"), 1.0);
}

TEST_F(EvalTest, ErrorStillStoresTheTopValue) {
    // The 7 is passed over by the comma, and inv fails with its argument still on top, so that
    // text is what gets stored along with the error.
    Tokens t = compile("7,inv(\"a\")");
    OwnedValue result;
    in.top = Interpreter::StackBase;
    EXPECT_NE(evaluate(in, t.get(), &result.m, false), 0);
    EXPECT_EQ(describe(0, result.m), "a");
}

TEST_F(EvalTest, NestedEvaluationsRestoreTheElementWiseFlag) {
    defineBlock("p", 0, "{1,2}*{3|4}");  // a matrix product: 1x1 = 11
    // The block must run without the V: of the calling line to give 1*3 + 2*4 = 11, and the flag
    // must be on again afterwards: 11*1*3 = 33 and 11*2*4 = 88.
    expectAll({{"V:p*{1,2}*{3,4}", "{33,88}"}});
    EXPECT_FALSE(in.elementWise);
}

TEST_F(EvalTest, UnknownCodesDoNothing) {
    const Token tokens[] = {{tc::Number, 0, {4.0}}, {0x0777, 0, {0.0}}, {tc::Ignored, 0, {0.0}}, {0, 0, {0.0}}};
    EXPECT_EQ(evalTokens(tokens, "unknown codes"), "4");
    in.top = Interpreter::StackBase;
    // Called directly, without the loop around it, an unknown code must report no error and leave
    // the top where it was.
    EXPECT_EQ(executeToken(in, (3u << 16) | 0x0101, tokens[0], false), 0);
    EXPECT_EQ(in.top, Interpreter::StackBase);
}

TEST_F(EvalTest, ScalarLinesReuseSlotStorage) {
    let("x=3");
    Tokens t = compile("2*x+1");
    evalTokens(t.get(), "first");
    // Addresses are kept, not values: if the second run allocated new storage for these slots, the
    // pointers would differ.
    const double* cells[3] = {in.stack[5].re, in.stack[6].re, in.stack[7].re};
    evalTokens(t.get(), "second");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(in.stack[5 + i].re, cells[i]) << "slot " << 5 + i;
}

TEST_F(EvalTest, ShrinkStackReleasesLargeSlots) {
    // 400 cells here, one number in slot 11 and a text longer than one cell in slot 12 cover the
    // kinds of slot that shrinking has to tell apart.
    resizeMatrix(&in.stack[10], 20, 20);
    copyValMatrix(&in.stack[11], 7.0, 0.0);
    copyStrMatrix(&in.stack[12], u"a longer text than one cell");
    shrinkStack(in);
    for (int s : {10, 12}) {
        EXPECT_EQ(in.stack[s].capacity, 1u) << s;
        EXPECT_EQ(in.stack[s].type, MATRIX_NUMBER) << s;
        EXPECT_EQ(in.stack[s].re[0], 0.0) << s;
    }
    // A slot that already has a single cell keeps its value; only larger ones are reset to zero.
    EXPECT_EQ(in.stack[11].re[0], 7.0);
}

// The digits count from the first nonzero one, so the place that is rounded moves with the size of
// x.
struct RoundCase {
    double x;
    int digits;
    double expected;
};

TEST(RoundDigits, KeepsSignificantDigitsAtEveryMagnitude) {
    // The comparison is exact, so each result must be the very double that the decimal text
    // denotes; 0.1 + 0.2 to 15 digits has to equal 0.3. A carry may add a place, as 9.996 becomes
    // 10.0, and counts beyond what a double holds leave x unchanged.
    const RoundCase cases[] = {
        {3.14159, 3, 3.14},       {0.123456, 3, 0.123},    {-0.5, 1, -0.5},
        {3.14159, 0, 3.0},        {3.14159, -4, 3.0},      {123456.0, 2, 120000.0},
        {-987.66, 4, -987.7},     {0.000123456, 2, 0.00012}, {2.51, 1, 3.0},
        {-2.51, 1, -3.0},         {9.996, 3, 10.0},        {0.0999, 1, 0.1},
        {0.1 + 0.2, 15, 0.3},     {7e-20 * 1.23456, 2, 8.6e-20},
        {1.0 / 3.0, 17, 1.0 / 3.0}, {1.0 / 3.0, 1000000000, 1.0 / 3.0},
    };
    for (const RoundCase& c : cases) {
        OwnedValue v;
        // The imaginary part gets the opposite sign, so each case also checks that both parts are
        // rounded and that negative numbers mirror positive ones.
        copyValMatrix(&v.m, c.x, -c.x);
        roundDigits(v.m, c.digits);
        EXPECT_EQ(v.m.re[0], c.expected) << c.x << " to " << c.digits;
        EXPECT_EQ(v.m.im[0], -c.expected) << c.x << " to " << c.digits << " (imaginary)";
    }
}

TEST(RoundDigits, ExtremeMagnitudes) {
    // The last value is about 6.08e-322. Bringing its first two digits in front of the point would
    // take a factor of 10^323, which is more than a double can hold, so one plain scaling step
    // cannot do it.
    const RoundCase cases[] = {
        {1.23456e-300, 3, 1.23e-300}, {1.23456e300, 3, 1.23e300}, {4.9406564584124654e-324 * 123, 2, 6.1e-322},
    };
    for (const RoundCase& c : cases) {
        OwnedValue v;
        copyValMatrix(&v.m, c.x, 0.0);
        roundDigits(v.m, c.digits);
        EXPECT_DOUBLE_EQ(v.m.re[0], c.expected) << c.x << " to " << c.digits;
    }
    // Rounding up past the largest double keeps the value.
    OwnedValue big;
    copyValMatrix(&big.m, 1.7976931348623157e308, 0.0);
    // Two digits would give 1.8e308, which overflows to infinity.
    roundDigits(big.m, 2);
    EXPECT_EQ(big.m.re[0], 1.7976931348623157e308);
}

TEST(RoundDigits, LeavesZeroNonFiniteAndTextAlone) {
    OwnedValue v;
    // All three sit in one record, so meeting one special value must not end the work or disturb
    // the others.
    resizeMatrix(&v.m, 1, 3);
    double parts[3] = {0.0, INFINITY, NAN};
    for (int i = 0; i < 3; ++i) v.m.re[i] = v.m.im[i] = parts[i];
    roundDigits(v.m, 3);
    EXPECT_EQ(v.m.re[0], 0.0);
    EXPECT_TRUE(std::isinf(v.m.re[1]));
    // NaN never equals itself, so it needs its own test.
    EXPECT_TRUE(std::isnan(v.m.re[2]));
    OwnedValue text;
    copyStrMatrix(&text.m, u"3.14159");
    roundDigits(text.m, 2);
    // A text keeps its characters in the same storage as the numbers, so rounding without looking
    // at the type would damage them.
    EXPECT_EQ(std::u16string(reinterpret_cast<char16_t*>(text.m.re)), u"3.14159");
}

TEST_F(EvalTest, GraphPass) {
    // Library 2's doGraph drawing the block: -1, and top restored.
    host.libraryDraws = true;
    int recordCount = 0;
    Tokens drawn = compile("fail(1)");
    in.top = Interpreter::StackBase;
    // The result -1 is no error code; it says that the Library has drawn the block itself.
    EXPECT_EQ(evaluateForGraph(in, nullptr, nullptr, &recordCount, drawn.get(), true, false), -1);
    EXPECT_EQ(in.top, Interpreter::StackBase);
    // Not graphed: doGraph is not asked, doOperation's answer is not used.
    host.graphCalls = 0;
    // The same line gives 617 in an ordinary evaluation, yet this pass returns 0.
    EXPECT_EQ(evaluateForGraph(in, nullptr, nullptr, &recordCount, drawn.get(), false, false), 0);
    EXPECT_EQ(host.graphCalls, 0);
    // Workspace calls run in graph mode; their error is returned.
    Tokens call = compile("Sum(1)");
    EXPECT_EQ(evaluateForGraph(in, nullptr, nullptr, &recordCount, call.get(), true, false), 0);
    EXPECT_TRUE(host.lastGraphMode);
    Tokens bad = compile("Bad(1)");
    EXPECT_EQ(evaluateForGraph(in, nullptr, nullptr, &recordCount, bad.get(), true, false), err::CantLoadScript);
    // Other errors are not reported; assignments take effect.
    Tokens failing = compile("inv(\"a\")");
    // In an ordinary evaluation this line fails; the graph pass drops the error and returns 0.
    EXPECT_EQ(evaluateForGraph(in, nullptr, nullptr, &recordCount, failing.get(), true, false), 0);
    Tokens assignment = compile("t=42");
    EXPECT_EQ(evaluateForGraph(in, nullptr, nullptr, &recordCount, assignment.get(), true, false), 0);
    EXPECT_EQ(variable(u"t").re[0], 42.0);
    Tokens sink = compile("sink(1)");
    // Running short of values is still reported, unlike the failing inv above.
    EXPECT_EQ(evaluateForGraph(in, nullptr, nullptr, &recordCount, sink.get(), true, false), err::NotEnoughParameters);
    EXPECT_EQ(evaluateForGraph(in, nullptr, nullptr, &recordCount, nullptr, true, false), 0);
    // The top was set once before the first pass, so this covers all of them, including those that
    // ended early or with an error.
    EXPECT_EQ(in.top, Interpreter::StackBase);
}

}  // namespace
}  // namespace evaltest
