// Reading variables and assigning them, whole or in parts.
#include "EvalFixture.h"

namespace evaltest {
namespace {

TEST_F(EvalTest, AssigningANewNameCreatesIt) {
    // Ten letters are accepted as a name and eleven give error 4, so this pair marks the longest
    // name allowed.
    expectAll({{"k=5", "5"}, {"k+1", "6"}, {"abcdefghij=2", "2"}, {"abcdefghijk=2", "error 4"}});
    EXPECT_EQ(variable(u"k").re[0], 5.0);
    // A variable has no fixed type: k goes from number to text to matrix, and each read must show
    // only the latest value.
    expectAll({{"k=\"txt\"", "txt"}, {"k", "txt"}, {"k={1,2}", "{1,2}"}, {"k", "{1,2}"}});
    // A number over a text, and texts longer and shorter than the slot held.
    expectAll({{"k=\"t\"", "t"}, {"k=2i", "0+2i"}, {"k", "0+2i"}, {"\"abcdefghijkl\"", "abcdefghijkl"},
               {"\"ab\"", "ab"}, {"\"abcd\"", "abcd"}, {"\"\"", ""}});
}

TEST_F(EvalTest, AssignmentValueIsTheStatementsResult) {
    expectAll({{"k=2+3", "5"}, {"k=k*2", "10"}, {"k", "10"}});
}

TEST_F(EvalTest, AssigningIntoPartsOfARow) {
    let("x={1,2,3}");
    // The lines share one x and run in order, so every read shows what the earlier writes left,
    // and a refused write must leave no trace. One value for two cells (x[2:3]=7) gives 51, while
    // a position past the end (x[4]) gives 14.
    expectAll({
        {"x[2]=5", "5"},
        {"x", "{1,5,3}"},
        {"x[4]=5", "error 14"},
        {"x[2:3]={7,8}", "{7,8}"},
        {"x", "{1,7,8}"},
        {"x[2:3]=7", "error 51"},
        {"x[2:3]={7|8}", "{7|8}"},  // linear: only the element count matters
        {"x", "{1,7,8}"},
        {"x[0]={4,5,6}", "{4,5,6}"},
        {"x", "{4,5,6}"},
        {"x[3:2]=1", "error 51"},
        {"x[1]=\"a\"", "error 51"},
        {"x[\"a\"]=1", "error 14"},
        {"x[1]=2i", "0+2i"},
        {"x", "{0+2i,5,6}"},
    });
}

TEST_F(EvalTest, AssigningIntoRowsAndColumns) {
    let("a={1,2,3|4,5,6}");
    // Elements count row by row. With three columns a[1,4] is the first cell of row 2, and a[5] is
    // row 2, column 2, which is why the 2 written just before it becomes 4.
    expectAll({
        {"a[2,3]=9", "9"},
        {"a", "{1,2,3|4,5,9}"},
        {"a[:,1]={7|8}", "{7|8}"},
        {"a", "{7,2,3|8,5,9}"},
        {"a[1,:]={0,0,0}", "{0,0,0}"},
        {"a", "{0,0,0|8,5,9}"},
        {"a[3,1]=1", "error 14"},
        {"a[1,4]=1", "1"},  // row 1 with columns: linear, element 4
        {"a[2,4]=1", "error 14"},
        {"a[:,1]={1,2}", "error 51"},
        {"a[2,1:2]={1,2}", "{1,2}"},
        {"a", "{0,0,0|1,2,9}"},
        {"a[5]=4", "4"},
        {"a", "{0,0,0|1,4,9}"},
        {"a[2:1,1]=3", "error 51"},
    });
}

TEST_F(EvalTest, AssigningIntoPartsOfAText) {
    let("s=\"hello\"");
    // A replacement must have exactly as many characters as the selection, because the text cannot
    // grow or shrink in place. Here a wrong length gives 14, whereas a wrong count of numbers
    // gives 51.
    expectAll({
        {"s[2:3]=\"EL\"", "EL"},
        {"s", "hELlo"},
        {"s[2:3]=\"E\"", "error 14"},
        {"s[5:6]=\"ab\"", "error 14"},
        {"s[0]=\"HELLO\"", "HELLO"},
        {"s", "HELLO"},
        {"s[2,1]=\"a\"", "error 14"},
        {"s[1]=5", "error 51"},
        {"s[1]=\"h\"", "h"},
        {"s", "hELLO"},
    });
    let("n=4");
    expectAll({{"n[1]=\"a\"", "error 51"}});
}

TEST_F(EvalTest, AssigningIntoAnEmptyVariableTreatsItAsZero) {
    // A name used first with a subscript reads as a single zero, so element 1 exists and can be
    // written but element 2 is already outside.
    expectAll({{"fresh[1]=3", "3"}, {"fresh", "3"}, {"other[2]=3", "error 14"}});
}

TEST_F(EvalTest, The101stGlobalVariableSharesIndex99) {
    // Six initial variables, then two-letter names until the table is full.
    std::vector<std::string> names;
    // The loops stop at 95 names: 26 each for qa, qb and qc make 78, and the last 17 run from qda
    // to qdq, so names[94] is qdq.
    for (char a = 'a'; a <= 'z' && names.size() < 95; ++a)
        for (char b = 'a'; b <= 'z' && names.size() < 95; ++b) names.push_back({'q', a, b});
    // Each variable holds its own position, so a slot that was overwritten shows by its value.
    // With six variables there before, names[i] lands at index 6 + i.
    for (size_t i = 0; i < names.size(); ++i) let(names[i] + "=" + std::to_string(i));
    // names[93] is the 100th variable (index 99); names[94] reuses that slot.
    EXPECT_EQ(findVariable(in, fromUtf8(names[94]).c_str()), 99);
    expectAll({{"qdq", "94"}});
    // The neighbour at index 98 must keep its 92, since only the last slot is shared.
    EXPECT_EQ(run(names[92]), "92");
}

TEST_F(EvalTest, AnsIsNotAssignable) {
    setAnswers({"5"});
    // The tokenizer accepts ANS[...] as a target; the evaluator refuses it.
    Token* t = nullptr;
    if (tokenize(in, u"ANS[1]=2", &t) == 0) {
        // The owner releases the token array when the block ends, whatever the evaluation returns.
        Tokens tokens(t, releaseTokens);
        EXPECT_EQ(evalTokens(tokens.get(), "ANS[1]=2"), "error 14");
    }
    // A refused assignment must not have touched the stored answer.
    EXPECT_EQ(describe(0, host.answers[0]->m), "5");
}

TEST_F(EvalTest, UnknownTargetIsAnInvalidParameter) {
    // Built by hand in the evaluator's order, with values ahead of the token that uses them and an
    // all-zero token closing the array.
    const Token tokens[] = {{tc::Number, 0, {1.0}}, {tc::Number, 0, {1.0}},
                            {tc::Assign, 0, {double(var::NotFound)}}, {0, 0, {0.0}}};
    EXPECT_EQ(evalTokens(tokens, "assign to 8192"), "error 14");
    const Token read[] = {{tc::Variable, 0, {double(var::LocalBase)}}, {0, 0, {0.0}}};
    EXPECT_EQ(evalTokens(read, "local with no call running"), "error 14");
}

TEST_F(EvalTest, ReadingAnEmptyVariableGivesZero) {
    expectAll({{"e=1", "1"}});
    int index = findVariable(in, u"e");
    // Copying from null drops the storage. Had the old 1 survived, e+1 below would give 2 instead
    // of 1.
    copyMatMatrix(readableVariable(in, index), nullptr);  // back to an empty record
    EXPECT_EQ(resolveVariable(in, index)->capacity, 0u);
    expectAll({{"e+1", "1"}});
}

TEST_F(EvalTest, LocalsHideGlobalsInsideAFunction) {
    let("a=1");
    LocalTable locals;
    Matrix slots[6]{};
    // Every local slot gets a real zero first, so that reading one never meets an unset record.
    for (Matrix& m : slots) copyValMatrix(&m, 0.0, 0.0);
    locals.values = slots;
    in.locals = &locals;
    expectAll({{"a=42", "42"}, {"a", "42"}});
    // The table and its slots live in this function, so the interpreter must let go of them before
    // they disappear. With no table set, the same name reaches the global a again.
    in.locals = nullptr;
    expectAll({{"a", "1"}});
    // The local a sits in slot 3, and the 42 went there while the global kept its 1.
    EXPECT_EQ(slots[3].re[0], 42.0);
    for (Matrix& m : slots) copyMatMatrix(&m, nullptr);
}

}  // namespace
}  // namespace evaltest
