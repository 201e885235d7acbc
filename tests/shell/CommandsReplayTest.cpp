// The menu commands through the window, as a replay sends them: the
// confirmations and dialogs answered on the screen, and what the state shows
// afterwards.
#include <filesystem>

#include "shell/WindowFixture.h"

namespace {

using CommandsReplayTest = WindowFixture;

// Joins one field of all items with "|". An empty last item still shows as a trailing "|", which
// is how the empty block at the end appears in the expected texts. No separator is written while
// the result is empty, so a lone empty block gives "".
std::string joined(const nlohmann::json& list, const char* field) {
    std::string out;
    for (const auto& item : list) out += (out.empty() ? "" : "|") + item[field].get<std::string>();
    return out;
}

TEST_F(CommandsReplayTest, CommandsChangeTheWorkspaceAsAnswered) {
    // Leaves three blocks, 1+1, 2*3 and an empty one, with the middle one active. Deleting above
    // and deleting below therefore give different results.
    const std::string two = "1+1<EXE>2*3<EXE><UP>";
    struct Case {
        std::string keys;
        const char* blocks;
        const char* messages;
    };
    // Only the two deletions above and below ask first. In the last case 40077 saves the default
    // workspace, 40066 empties the current one, and 40076 with OK brings the saved blocks back.
    const Case cases[] = {
        {two + "<CMD:40091><NO>", "1+1|2*3|", "Do you want to delete all blocks above this one?"},
        {two + "<CMD:40091><YES>", "2*3|", "Do you want to delete all blocks above this one?"},
        {two + "<CMD:40079><NO>", "1+1|2*3|", "Do you want to delete all blocks below this one?"},
        {two + "<CMD:40079><YES>", "1+1|2*3", "Do you want to delete all blocks below this one?"},
        {two + "<UP><CMD:40091>", "1+1|2*3|", ""},  // block 0: not even asked
        {two + "<CMD:40006>", "1+1|", ""},
        {"<CMD:40006>", "", ""},
        {two + "<CMD:40066>", "", ""},
        {two + "<CMD:40076><CANCEL>", "1+1|2*3|", ""},
        {two + "<CMD:40077><CMD:40066><CMD:40076><OK>", "1+1|2*3|", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        start(c.keys);
        const nlohmann::json s = state();
        EXPECT_EQ(joined(s["blocks"], "text"), c.blocks);
        EXPECT_EQ(joined(s["messages"], "text"), c.messages);
        session.reset();
        // A saved default lives under Program Files and would still be on disk for the next case.
        std::filesystem::remove_all(root.path() / "Program Files");
    }
}

TEST_F(CommandsReplayTest, TheFormatDialogChangesTheAnswersOnlyWhenAccepted) {
    struct Case {
        const char* keys;
        const char* answer;
    };
    // The dialog opens with the focus on the mode list, so one Right is enough to change the mode;
    // the answer keeps its five digits.
    const Case cases[] = {
        {"2*3<EXE><CMD:40102><RIGHT><OK>", " 6.0000E+000"},  // Floating to Scientific
        {"2*3<EXE><CMD:40102><RIGHT><CANCEL>", " 6.0000"},
        {"2*3<EXE><CMD:40061><OK>", " 6.0000"},              // the About box changes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        start(c.keys);
        EXPECT_EQ(state()["blocks"][0]["answer"], nlohmann::json({c.answer}));
        // No dialog may be left open, whether it was accepted or cancelled.
        EXPECT_TRUE(window().dialogs().top() == nullptr);
        session.reset();
    }
}

TEST_F(CommandsReplayTest, FullScreenAndHelpToggleFromTheMenuAndTheirKeys) {
    struct Case {
        const char* keys;
        bool fullScreen;
        bool helpMode;
    };
    // The second and fourth cases mix the menu with the hardware key. Both switch the same state,
    // so the second press undoes the first.
    const Case cases[] = {
        {"<CMD:40175>", true, false},
        {"<CMD:40175><VOLDOWN>", false, false},
        {"<CMD:40174>", false, true},
        {"<VOLUP><CMD:40174>", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        start(c.keys);
        EXPECT_EQ(state()["fullScreen"], c.fullScreen);
        EXPECT_EQ(state()["helpMode"], c.helpMode);
        session.reset();
    }
}

TEST_F(CommandsReplayTest, AFailedSaveDefaultSaysSo) {
    // A directory in the place of the default file makes the save fail. It must exist before the
    // keys are played.
    std::filesystem::create_directories(root.path() / "Program Files/Sumora/default.suw");
    start("2<EXE><CMD:40077><OK>");
    const nlohmann::json messages = state()["messages"];
    ASSERT_EQ(messages.size(), 1u);
    // Compares the whole object, so an extra field would fail as well as a wrong text.
    EXPECT_EQ(messages[0], nlohmann::json({{"caption", "Error"}, {"text", "Can't save workspace. "}}));
}

// The first session only reads the names. Command 7001 selects index 1, so at least two libraries
// are needed.
TEST_F(CommandsReplayTest, ALibraryChosenFromTheMenuBecomesCurrent) {
    start("");
    const std::vector<std::u16string> names = workbench().program().libraryNames();
    ASSERT_GE(names.size(), 2u);
    session.reset();
    start("<CMD:7001>");
    EXPECT_EQ(state()["library"], toUtf8(names[1]));
}

}  // namespace
