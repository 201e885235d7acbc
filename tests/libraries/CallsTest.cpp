// The calls into Libraries: codes, errors and their messages, strings, the
// stack discipline of doOperation, the host table, the graph hook, keys and
// the legend.
#include "FakeEditControl.h"
#include "LibraryFixture.h"
#include "language/Errors.h"
#include "language/Variables.h"

namespace libtest {
namespace {

using ::testing::HasSubstr;

// Example is Library 2, Probe Library 1 (loading goes by file name).
class CallsTest : public LibraryTest {
protected:
    void SetUp() override {
        // The second name is the one the file is installed under. A.dll comes before B.dll, which
        // fixes the Library numbers that the codes and errors below contain.
        install("Probe.dll", "A.dll");
        install("Example.dll", "B.dll");
        ASSERT_EQ(load(), 2) << log.str();
    }

    // The Library number is in the upper 16 bits and the Library's own code below it. In 0x0115
    // the last digit is the class, 5, and the one before it the argument count, 1.
    static constexpr TokenCode Twice = (2u << 16) | 0x0115u;
};

TEST_F(CallsTest, TokensCarryTheLibraryNumber) {
    EXPECT_EQ(codeOf("twice"), Twice);
    EXPECT_EQ(codeOf("popper"), (1u << 16) | 0x0100u);
    Token* tokens = nullptr;
    ASSERT_EQ(tokenize(in, u"twice(3)", &tokens), 0);
    bool found = false;
    for (const Token* t = tokens; t->code; ++t) {
        // The program's own tokens, such as the number 3, have Library number 0 and are skipped.
        // found keeps the loop from passing when no Library token was there at all.
        if (tc::libraryNumber(t->code) == 0) continue;
        EXPECT_EQ(t->code, Twice);
        EXPECT_EQ(t->code & 0xFFFFu, 0x0115u);
        found = true;
    }
    EXPECT_TRUE(found);
    releaseTokens(tokens);
}

// The count in the code's digit is enforced while the line is compiled, as for built-in functions.
// The last line shows that a correct call takes part in arithmetic: 2*2+1 is 5.
TEST_F(CallsTest, TheArgumentCountOfALibraryFunctionIsChecked) {
    EXPECT_EQ(run("twice(1,2)"), "error 6");
    EXPECT_EQ(run("twice 2"), "error 6");
    EXPECT_EQ(run("twice(2)+1"), "5");
}

TEST_F(CallsTest, LibraryErrorsCarryTheLibraryNumberAndShowItsString) {
    Evaluated r = evaluateLine("twice(\"s\")");
    // The high byte is the Library and the low byte its message: 0x0278 is Library 2, string 0x78
    // = 120. In the same way raise(105) in Library 1 gives 0x0169.
    EXPECT_EQ(r.error, 0x0278);
    EXPECT_EQ(toUtf8(errorMessage(host, r.error)), "twice needs a number");
    EXPECT_EQ(run("raise(105)"), "error " + std::to_string(0x0169));
    // Library 1's 101 exists, Library 2 has no 101; below 100 is the program's.
    EXPECT_EQ(toUtf8(errorMessage(host, 0x0165)), "no such");
    EXPECT_EQ(toUtf8(errorMessage(host, 0x0265)), "Unknown library error");
    // The low byte 7 is below 100, so the text comes from the program even though the high byte
    // names Library 2.
    EXPECT_EQ(toUtf8(errorMessage(host, 0x0207)), "Eqn too long. ");
    EXPECT_EQ(toUtf8(errorMessage(host, 0x0378)), "Unknown library error");
}

// A missing string or an unknown Library gives nullopt, which callers can tell from an empty text.
// The third argument limits the length: string 120 cut to 5 characters is "twice".
TEST_F(CallsTest, HelpTextsAreStrings0x8000PlusTheCode) {
    EXPECT_EQ(libraries.string(2, SUMORA_HELP_STRING(0x0115u)), std::u16string(u"twice(x) doubles x"));
    EXPECT_EQ(libraries.string(2, SUMORA_HELP_STRING(0x0116u)), std::nullopt);
    EXPECT_EQ(libraries.string(3, 0x8115u), std::nullopt);
    EXPECT_EQ(libraries.string(0, 0x8115u), std::nullopt);
    EXPECT_EQ(libraries.string(2, 120, 5), std::u16string(u"twice"));
}

// A Library operation can leave the stack too low or too high, and both are caught before
// evaluation goes on. In "1+popper" the value already waiting does not hide the error.
TEST_F(CallsTest, TheStackIsCheckedAfterEveryLibraryOperation) {
    EXPECT_EQ(run("popper"), "error 11");
    EXPECT_EQ(run("1+popper"), "error 11");
    EXPECT_EQ(run("flood"), "error 13");
    // After failures too the stack must be back at its base, or the next line would start with
    // leftovers.
    EXPECT_EQ(in.top, Interpreter::StackBase);
}

TEST_F(CallsTest, AnUnknownLibraryNumberIsRefused) {
    EXPECT_EQ(libraries.operation(in, 3, 0x0115, false), err::UnrecognizedSymbol);
    EXPECT_EQ(libraries.operation(in, 0, 0x0115, false), err::UnrecognizedSymbol);
    int count = 0;
    // For a Library that is not loaded the hook returns before it needs samples or records, so the
    // null pointers here are allowed.
    EXPECT_EQ(libraries.graph(in, nullptr, nullptr, &count, 9, 0x0A00, false), 0);
}

TEST_F(CallsTest, HostTableWordsBehaveAsDocumented) {
    EXPECT_EQ(run("words"), "1");
    EXPECT_EQ(run("sdir"), "\\My Documents\\");
    setHostScriptDirectory(u"\\My Documents\\Scripts\\");
    // The directory is changed after the Library was loaded and the Library still sees it, so it
    // reads the table's current entry and not an early copy.
    EXPECT_EQ(run("sdir"), "\\My Documents\\Scripts\\");
    const SumoraHostApi* api = hostApi();
    // The table is 14 pointer-sized words, and a Library may reach an entry by its index. Adding,
    // removing or reordering entries breaks that; scriptDirectory must stay word 6.
    EXPECT_EQ(sizeof(*api), 14 * sizeof(uintptr_t));
    EXPECT_EQ(SUMORA_HOST_WORD(api, 6), reinterpret_cast<uintptr_t>(api->scriptDirectory));
}

TEST_F(CallsTest, ALibraryEvaluatesAboveTheValuesAlreadyOnTheStack) {
    EXPECT_EQ(run("calc(\"1+2\")"), "3");
    // 5 waits on the stack while the nested line is evaluated above it: 2*3 is 6, times 2 is 12,
    // plus 5 is 17. A nested run that reset the stack would lose the 5.
    EXPECT_EQ(run("5+calc(\"2*3\")*2"), "17");
    EXPECT_EQ(run("calc(\"twice(4)\")"), "8");
    // The probe passes the nested errors on; they come back marked with its
    // number, the program's message number in the low byte.
    EXPECT_EQ(run("calc(\"twice(\")"), "error " + std::to_string(0x0100 | err::MissingParenthesis));
    // A number where calc needs a text gives error 8 marked with Library 1, hence 0x0108.
    EXPECT_EQ(run("calc(5)"), "error " + std::to_string(0x0108));
}

TEST_F(CallsTest, ALibraryReadsAndCreatesVariables) {
    ASSERT_EQ(run("x=7"), "7");
    EXPECT_EQ(run("varof(\"x\")"), "7");
    EXPECT_EQ(run("varof(\"nope\")"), "error " + std::to_string(0x0165));
    // newvar returns the index of the variable it made as a number, which is compared with the
    // program's own lookup.
    Evaluated made = evaluateLine("newvar(\"counter\")");
    ASSERT_EQ(made.error, 0);
    EXPECT_EQ(findVariable(in, u"counter"), int(made.m().re[0]));
    // The name is cut to 10 characters, the Library's text is left alone.
    Evaluated cut = evaluateLine("newvar(\"abcdefghijkl\")");
    ASSERT_EQ(cut.error, 0);
    EXPECT_EQ(findVariable(in, u"abcdefghij"), int(cut.m().re[0]));
}

// Two interpreters hold different values of x, 5 in other and 1 in the fixture's own. The text "x"
// is compiled and evaluated inside the Library, so the result shows which interpreter the host
// table used.
TEST_F(CallsTest, TheHostTableActsOnTheInterpreterThatCalled) {
    Interpreter other;
    other.host = &host;
    Token* set = nullptr;
    ASSERT_EQ(tokenize(other, u"x=5", &set), 0);
    ASSERT_EQ(evaluate(other, set, nullptr, false), 0);
    releaseTokens(set);
    ASSERT_EQ(run("x=1"), "1");

    Token* tokens = nullptr;
    ASSERT_EQ(tokenize(other, u"calc(\"x\")", &tokens), 0);
    OwnedValue result;
    EXPECT_EQ(evaluate(other, tokens, &result.m, false), 0);
    releaseTokens(tokens);
    EXPECT_EQ(result.m.re[0], 5.0);
    EXPECT_EQ(run("calc(\"x\")"), "1");  // and back to the context's own afterwards
}

TEST_F(CallsTest, TokenizeIsRefusedWhileTheProgramAsksForAName) {
    // The three steps depend on their order: words hands over the table, the lookup of probetok
    // lets the probe call back, and tokanswer reports what that call returned.
    ASSERT_EQ(run("words"), "1");  // the probe keeps the table from this call
    Token* tokens = nullptr;
    EXPECT_NE(tokenize(in, u"probetok", &tokens), 0);
    EXPECT_EQ(run("tokanswer"), "13");
}

TEST_F(CallsTest, ShowErrorGoesToTheErrorBox) {
    // 632 is 0x0278, so the box shows string 120 of Library 2. The later 13 has no Library byte
    // and gives the program's own text.
    EXPECT_EQ(run("complain(632)"), "0");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(toUtf8(ui.boxes[0].text), "twice needs a number");
    EXPECT_EQ(toUtf8(ui.boxes[0].caption), "Error");
    EXPECT_EQ(ui.boxes[0].icon, UiIcon::Exclamation);
    EXPECT_EQ(run("complain(13)"), "0");
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(toUtf8(ui.boxes[1].text), "Stack over flow");
}

TEST_F(CallsTest, TheHostTableWithoutAProgramAnswersNothing) {
    // From here on no interpreter is behind the table. Its functions must still be callable,
    // returning an error, null or NotFound, and tokenize must clear the pointer it was given.
    clearHostContext();
    const SumoraHostApi* api = hostApi();
    SumoraToken* tokens = reinterpret_cast<SumoraToken*>(1);
    const uint16_t one[] = {'1', 0};
    EXPECT_EQ(api->tokenize(one, &tokens), err::InvalidFunctionReference);
    EXPECT_EQ(tokens, nullptr);
    EXPECT_EQ(api->evaluate(nullptr, nullptr, 0), err::InvalidFunctionReference);
    EXPECT_EQ(api->resolveVariable(0), nullptr);
    EXPECT_EQ(api->findVariable(one), var::NotFound);
    EXPECT_EQ(api->addVariable(one), 0);
    // The directory becomes an empty string, not null, so a Library can read it without a check.
    ASSERT_NE(api->scriptDirectory, nullptr);
    EXPECT_EQ(api->scriptDirectory[0], 0);
    api->releaseTokens(nullptr);
}

TEST_F(CallsTest, TheGraphHookMayAddARecordAndDrawTheBlock) {
    double samples[177];
    // The number of samples is stored in the element before the first one, which is why samples +
    // 1 is passed. The x values run from -10 to 175*0.5-10 = 77.5.
    samples[0] = 176.0;
    for (int i = 0; i < 176; ++i) samples[i + 1] = i * 0.5 - 10;
    SumoraPlotRecord records[20] = {};
    int count = 3;
    EXPECT_EQ(libraries.graph(in, samples + 1, records, &count, 1, 0x0A00, false), 1);
    // Three records were in use, so the new one goes to index 3 and the count becomes 4.
    EXPECT_EQ(count, 4);
    EXPECT_EQ(records[3].recXMin, -10.0);
    EXPECT_EQ(records[3].recXMax, 77.5);
    count = 0;
    EXPECT_EQ(libraries.graph(in, samples + 1, records, &count, 1, 0x0100, false), 0);
    EXPECT_EQ(count, 0);

    // Through the evaluator the count travels by address, so the record the
    // Library adds is seen by the caller.
    Token* tokens = nullptr;
    ASSERT_EQ(tokenize(in, u"drawn", &tokens), 0);
    int recordCount = 3;
    EXPECT_EQ(evaluateForGraph(in, samples + 1, records, &recordCount, tokens, true, false), -1);
    EXPECT_EQ(recordCount, 4);
    // With the flag false the same tokens must not add another record, so the count stays at 4.
    EXPECT_EQ(evaluateForGraph(in, samples + 1, records, &recordCount, tokens, false, false), 0);
    EXPECT_EQ(recordCount, 4);
    releaseTokens(tokens);
}

TEST_F(CallsTest, TheRecordCountALibraryLeavesStaysWithinTheGraphsRecords) {
    SumoraPlotRecord records[20] = {};
    // The count a Library leaves is limited to 0 through 20, the size of records: -1 becomes 0,
    // and 21 and a million become 20. Without this, later code would index past the array.
    const struct {
        double set;
        int kept;
    } cases[] = {{-1, 0}, {0, 0}, {7, 7}, {20, 20}, {21, 20}, {1e6, 20}};
    for (const auto& c : cases) {
        double sample[2] = {1, c.set};  // setcount takes the first sample's x
        int count = 3;
        EXPECT_EQ(libraries.graph(in, sample + 1, records, &count, 1, 0x0D00, false), 1);
        EXPECT_EQ(count, c.kept) << "the Library set " << c.set;
    }
}

TEST_F(CallsTest, KeysAndLegendGoToTheCurrentLibrary) {
    FakeEditControl edit(u"1+");
    // This index counts from 0, unlike the Library numbers in codes: 1 selects Example, which is
    // Library 2, and 0 selects the probe.
    libraries.setCurrent(1);
    EXPECT_EQ(libraries.current(), 1);
    EXPECT_EQ(libraries.keyboard((2u << 16) | '1', edit.control), 0u);
    EXPECT_EQ(toUtf8(edit.text), "1+twice(");
    libraries.setCurrent(5);  // not loaded: ignored
    EXPECT_EQ(libraries.current(), 1);
    libraries.setCurrent(0);
    // The probe is now current and leaves the key alone, so the text stays as it was.
    EXPECT_EQ(libraries.keyboard((2u << 16) | '1', edit.control), 0u);
    EXPECT_EQ(toUtf8(edit.text), "1+twice(");

    std::vector<uint32_t> pixels(176 * 111, 0);
    SumoraPixelBuffer buffer{176, 111, 176, pixels.data()};
    EXPECT_FALSE(libraries.legend(buffer));  // the probe draws nothing
    EXPECT_EQ(pixels[0], 0xFFFFFFu);         // but the buffer was made white
    libraries.setCurrent(1);
    EXPECT_TRUE(libraries.legend(buffer));
    // Row 5, column 5 of a buffer 176 pixels wide is element 5*176+5 = 885.
    EXPECT_EQ(pixels[5 * 176 + 5], 0x00AC00u);
    // A buffer of another width is refused even though the pixel storage behind it is large
    // enough.
    SumoraPixelBuffer wrong{100, 111, 100, pixels.data()};
    EXPECT_FALSE(libraries.legend(wrong));
}

// With no Library loaded, calls end before they touch anything: the pixels keep their 7 instead of
// turning white, and lookups give 0, also for a null name.
TEST(NoLibraries, KeysAndLegendDoNothing) {
    LibrarySet none;
    FakeEditControl edit(u"2");
    EXPECT_EQ(none.keyboard((3u << 16) | '5', edit.control), 0u);
    EXPECT_EQ(toUtf8(edit.text), "2");
    std::vector<uint32_t> pixels(176 * 111, 7);
    SumoraPixelBuffer buffer{176, 111, 176, pixels.data()};
    EXPECT_FALSE(none.legend(buffer));
    EXPECT_EQ(pixels[0], 7u);
    EXPECT_EQ(none.lookupChar(u'^'), 0u);
    EXPECT_EQ(none.lookupName(u"sin"), 0u);
    EXPECT_EQ(none.lookupName(nullptr), 0u);
}

}  // namespace
}  // namespace libtest
