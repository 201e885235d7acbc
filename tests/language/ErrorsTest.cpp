// Error texts and the error box.
#include <gtest/gtest.h>

#include <vector>

#include "language/Errors.h"
#include "language/TokenizerTestSupport.h"
#include "platform/Text.h"

namespace {

struct Case {
    ErrorCode code;
    const char16_t* text;
};

TEST(ErrorsTest, OwnMessagesExactly) {
    LanguageHost& host = nullLanguageHost();
    const Case cases[] = {
        {1, u"Unrecognized symbol "},
        {2, u"Missing end of quote"},
        {3, u"Invalid equation number"},
        {4, u"Syntax error "},
        {5, u"Missing parenthesis"},
        {6, u"Wrong # of parameters"},
        {7, u"Eqn too long. "},
        {8, u"Requires a string parameter"},
        {9, u"Incompatible data types"},
        {10, u"Divide by zero"},
        {11, u"Not enough parameters"},
        {12, u"Invalid function reference"},
        {13, u"Stack over flow"},
        {14, u"Invalid parameter value"},
        {15, u"Missing WHILE, IF, ELSE, or END"},
        {16, u"Overflow"},
        {51, u"Incompatible matrices"},
        {52, u"Division by zero"},
        {53, u"Matrix singular or near sing."},
        {54, u"LU decomposition failed"},
        {55, u"Not supported on data type"},
        {56, u"Value out of bounds"},
        {57, u"Can't load script file"},
        {58, u"Can't  import the data."},
        {59, u"Can't open the file"},
        {62, u"Matrix too big"},
        {63, u"Lines starting with \"*\" ignored"},
        {64, u"Can't save workspace. "},
    };
    for (const Case& c : cases) EXPECT_EQ(errorMessage(host, c.code), c.text) << "code " << c.code;
}

TEST(ErrorsTest, NumbersWithoutMessage) {
    LanguageHost& host = nullLanguageHost();
    for (ErrorCode code : {0, 17, 50, 60, 61, 65, 99})
        EXPECT_EQ(errorMessage(host, code), u"Unknown error") << "code " << code;
}

TEST(ErrorsTest, LibraryMessages) {
    FakeLanguageHost host;
    host.strings[{2, 105}] = u"Bad angle";
    host.strings[{2, 7}] = u"not this one";
    host.strings[{1, 200}] = std::u16string(60, u'm');
    EXPECT_EQ(errorMessage(host, 0x0269), u"Bad angle");
    EXPECT_EQ(errorMessage(host, 0x0369), u"Unknown library error");
    EXPECT_EQ(errorMessage(host, 0x0268), u"Unknown library error");
    EXPECT_EQ(errorMessage(host, 0x0207), u"Eqn too long. ");  // below 100: the program's own
    EXPECT_EQ(errorMessage(host, 0x01C8), std::u16string(50, u'm'));
    EXPECT_EQ(errorMessage(nullLanguageHost(), 0x0269), u"Unknown library error");
}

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
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].text, u"Missing parenthesis");
    EXPECT_EQ(ui.boxes[0].caption, u"Error");
    EXPECT_EQ(ui.boxes[0].icon, UiIcon::Exclamation);
    EXPECT_EQ(ui.boxes[0].buttons, UiButtons::Ok);
    EXPECT_EQ(ui.boxes[1].text, u"Bad angle");
}

}  // namespace
