// The Variables key through the window, as a replay drives it: the dialog's
// rows in the state, a name chosen with the keys and inserted at the caret.
#include "shell/WindowFixture.h"

namespace {

using DialogVariablesReplayTest = WindowFixture;
using Lines = std::vector<std::string>;

TEST_F(DialogVariablesReplayTest, TheStateShowsTheVariablesPage) {
    nlohmann::json open;
    atEnd = [&] { open = state()["dialog"]; };
    start("ab=5<EXE>2*<POUND>8<DOWN><DOWN>");
    EXPECT_EQ(open["title"], "Variables/Scripts");
    ASSERT_GE(open["rows"].size(), 3u);
    EXPECT_EQ(open["rows"][2].get<std::string>().substr(0, 6), "> ab |");
    EXPECT_EQ(open["softKeys"].get<Lines>(), (Lines{"Variables", "Scripts"}));
}

TEST_F(DialogVariablesReplayTest, TheChosenNameGoesInAtTheCaret) {
    start("ab=5<EXE>2*<POUND>8<DOWN><DOWN><EXE>+1");
    EXPECT_EQ(editText(), "2*ab+1");
    EXPECT_TRUE(state()["dialog"].is_null());
}

TEST_F(DialogVariablesReplayTest, NewTakesASuggestionFromDefvars) {
    root.write("Program Files/Sumora/defvars.txt", "mass\r\nspeed\r\ntime\r\n");
    // "NEW", then in New Variable the list's second entry and OK.
    start("<POUND>8<DOWN><EXE><DOWN><DOWN><DOWN><OK>");
    EXPECT_EQ(editText(), "speed");
    EXPECT_TRUE(state()["dialog"].is_null());
}

TEST_F(DialogVariablesReplayTest, CancelInsertsNothing) {
    start("7<POUND>8<CANCEL>");
    EXPECT_EQ(editText(), "7");
}

}  // namespace
