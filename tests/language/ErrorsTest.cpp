// Error texts and the error box.
#include <gtest/gtest.h>

#include <vector>

#include "language/Errors.h"
#include "language/EvalFixture.h"
#include "language/TokenizerTestSupport.h"
#include "platform/Text.h"

namespace {

using evaltest::EvalTest;
using evaltest::Tokens;

// Expected texts are compared whole, including the blanks some messages end with.
struct Shown {
    std::string line;
    const char16_t* text;
};

// What the error box says for each failing line, compiled and evaluated as a
// block is.
TEST_F(EvalTest, TheMessageOfEachFailureAsUsersSeeIt) {
    // The line must be compiled while the block still exists. Removing the block afterwards leaves
    // tokens that refer to something gone, which only the evaluator can notice.
    defineBlock("gone", 0, "1");
    const Tokens removed = compile("gone+1");
    host.blocks[0]->present = false;
    host.saveResult = err::CantSave;
    host.loadResult = err::CantOpenFile;
    // A compile error is shown as it is; only a line that compiled goes on to be evaluated.
    // Success yields an empty text, which matches none of the expected messages, so a line that
    // unexpectedly works fails the test.
    auto shown = [&](const Token* tokens, ErrorCode error) {
        if (!error) {
            // Lines that fail may leave values behind, so every evaluation starts again from the
            // bottom of the stack.
            in.top = Interpreter::StackBase;
            evaltest::OwnedValue result;
            error = evaluate(in, tokens, &result.m, false);
        }
        return error ? errorMessage(host, error) : u"";
    };
    auto shownFor = [&](const std::string& line) {
        Token* t = nullptr;
        const ErrorCode error = tokenize(in, fromUtf8(line).c_str(), &t);
        // Ownership is taken at once, on failure too, so that whatever the tokenizer handed out is
        // released.
        const Tokens tokens(t, releaseTokens);
        return shown(tokens.get(), error);
    };
    // The 1 here and 80 more make 81 values, too many for the stack; the closing brace is added in
    // the table.
    std::string manyValues = "{1";
    for (int i = 0; i < 80; ++i) manyValues += ",1";
    const Shown cases[] = {
        {"1+@", u"Unrecognized symbol "},
        {"\"abc", u"Missing end of quote"},
        {"=3", u"Syntax error "},
        {"(2", u"Missing parenthesis"},
        {"x=", u"Wrong # of parameters"},
        {std::string(201, '1'), u"Eqn too long. "},
        {"save(5)", u"Requires a string parameter"},
        {"eval(5)", u"Incompatible data types"},
        {"1+", u"Not enough parameters"},
        {manyValues + "}", u"Stack over flow"},
        {"mat(0,0)", u"Invalid parameter value"},
        {"{1,2}+{1,2,3}", u"Incompatible matrices"},
        {"1/0", u"Division by zero"},
        {"inv({1,2|2,4})", u"Matrix singular or near sing."},
        {"-\"ab\"", u"Not supported on data type"},
        {"Bad(1)", u"Can't load script file"},
        {"load(\"x\")", u"Can't open the file"},
        {"zero(70000,70000)", u"Matrix too big"},
        {"* a note", u"Lines starting with \"*\" ignored"},
        {"save(\"x\")", u"Can't save workspace. "},
    };
    for (const Shown& c : cases) EXPECT_EQ(shownFor(c.line), c.text) << "line: " << c.line;
    // The tokens from the start are used directly, because compiling the line again would happen
    // without the block and would not reach the evaluator's check.
    EXPECT_EQ(shown(removed.get(), err::None), u"Invalid function reference");
}

// Messages no line raises by itself: a Library's own codes below 100, the
// script runner's pairing and the file commands of the window.
TEST(ErrorsTest, MessagesOfLibrariesAndCommands) {
    // Codes without a Library number in their high byte use the program's own table, so a host
    // that has no strings is enough.
    LanguageHost& host = nullLanguageHost();
    const std::pair<ErrorCode, const char16_t*> cases[] = {
        {3, u"Invalid equation number"},
        {10, u"Divide by zero"},
        {15, u"Missing WHILE, IF, ELSE, or END"},
        {16, u"Overflow"},
        {54, u"LU decomposition failed"},
        {56, u"Value out of bounds"},
        {58, u"Can't  import the data."},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(errorMessage(host, code), text) << "code " << code;
}

TEST(ErrorsTest, NumbersWithoutMessage) {
    LanguageHost& host = nullLanguageHost();
    // These are gaps inside the program's own range, along with its two ends, 0 and 99.
    for (ErrorCode code : {0, 17, 50, 60, 61, 65, 99})
        EXPECT_EQ(errorMessage(host, code), u"Unknown error") << "code " << code;
}

TEST(ErrorsTest, LibraryMessages) {
    FakeLanguageHost host;
    // A Library error packs the Library number in the high byte and the message number in the low
    // byte: 0x0269 is Library 2, message 105.
    host.strings[{2, 105}] = u"Bad angle";
    // A Library's string numbered below 100 must not be used, since those numbers belong to the
    // program. The check of 0x0207 would return this text if it were.
    host.strings[{2, 7}] = u"not this one";
    host.strings[{1, 200}] = std::u16string(60, u'm');
    EXPECT_EQ(errorMessage(host, 0x0269), u"Bad angle");
    // Library 3 has no strings here, and in the next line Library 2 has none numbered 104; both
    // end in the same fallback.
    EXPECT_EQ(errorMessage(host, 0x0369), u"Unknown library error");
    EXPECT_EQ(errorMessage(host, 0x0268), u"Unknown library error");
    EXPECT_EQ(errorMessage(host, 0x0207), u"Eqn too long. ");  // below 100: the program's own
    // 0x01C8 is Library 1, message 200, whose 60 characters are cut to 50.
    EXPECT_EQ(errorMessage(host, 0x01C8), std::u16string(50, u'm'));
    EXPECT_EQ(errorMessage(nullLanguageHost(), 0x0269), u"Unknown library error");
}

// Stands in for the window: it keeps each box instead of showing it, so a test can look at the
// text, caption, icon and buttons afterwards.
class RecordingUi : public Ui {
public:
    struct Box {
        std::u16string text, caption;
        UiIcon icon;
        UiButtons buttons;
    };
    std::vector<Box> boxes;
    UiAnswer messageBox(std::u16string_view text, std::u16string_view caption, UiIcon icon,
                        UiButtons buttons) override {
        // The views belong to the caller and may end with the call, so their characters are
        // copied.
        boxes.push_back({std::u16string(text), std::u16string(caption), icon, buttons});
        return UiAnswer::Ok;
    }
    void setWaitCursor(bool) override {}
    bool screenTapped() override { return false; }
    void setClipboardText(std::u16string_view) override {}
};

TEST(ErrorsTest, ShowErrorBox) {
    RecordingUi ui;
    FakeLanguageHost host;
    host.strings[{2, 105}] = u"Bad angle";
    showError(ui, host, 5);
    showError(ui, host, 0x0269);
    // The checks below index both boxes, so a wrong count has to end the test here.
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].text, u"Missing parenthesis");
    EXPECT_EQ(ui.boxes[0].caption, u"Error");
    EXPECT_EQ(ui.boxes[0].icon, UiIcon::Exclamation);
    EXPECT_EQ(ui.boxes[0].buttons, UiButtons::Ok);
    EXPECT_EQ(ui.boxes[1].text, u"Bad angle");
}

}  // namespace
