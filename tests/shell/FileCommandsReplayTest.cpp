// The file commands through the window, as a replay drives them: the
// browser's keys, typed names, its options by their command ids, and the
// state's view of the open dialog.
#include <filesystem>
#include <fstream>

#include "shell/WindowFixture.h"

namespace {

using FileCommandsReplayTest = WindowFixture;

TEST_F(FileCommandsReplayTest, TheStateShowsTheOpenDialogsRowsAndSoftKeys) {
    nlohmann::json open;
    atEnd = [&] { open = state()["dialog"]; };
    start("<CMD:40076><DOWN><ACTION>");
    EXPECT_EQ(open["title"], "Workspace Options");
    using Lines = std::vector<std::string>;
    EXPECT_EQ(open["rows"].get<Lines>(), (Lines{"Load Workspace:", "[x] Equations", "[ ] Variables",
                                                "[x] Delete Existing (disabled)", "[x] Functions"}));
    EXPECT_EQ(open["softKeys"].get<Lines>(), (Lines{"OK", "Cancel"}));
    EXPECT_TRUE(state()["dialog"].is_null());  // let go at the end
}

std::string readHost(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string blockTexts(const nlohmann::json& state) {
    std::string out;
    for (const auto& b : state["blocks"]) out += b["text"].get<std::string>() + "|";
    return out;
}

// Closes the window as the user does (the work saved as default.suw),
// then lets the session go.
void quit(WindowFixture& f) {
    f.window().close();
    f.settle();
    f.session.reset();
}

// Save under a new folder, quit, start again, and take back only the
// variables; then export with the answers and read the text.
TEST_F(FileCommandsReplayTest, AWorkspaceSavedInANewFolderComesBackAndExports) {
    start("q=7<EXE>q*2<EXE><CMD:40060><CMD:40148>Proj<OK>"
          // Up to the list, down past ".." to Proj, open it, Back to the name.
          "<UP><DOWN><DOWN><EXE><BACK>Work<EXE>");
    EXPECT_TRUE(state()["messages"].empty());
    EXPECT_TRUE(std::filesystem::exists(root.path() / "My Documents/Proj/Work.suw"));
    quit(*this);

    nlohmann::json browsing;
    atEnd = [&] { browsing = state()["dialog"]; };
    start("<CMD:40064><CMD:40059><DOWN><DOWN><EXE><DOWN><DOWN>");
    EXPECT_EQ(browsing["rows"].get<std::vector<std::string>>(),
              (std::vector<std::string>{"\\Proj", "  [parent] ..                   ", "> [file] Work"}));
    quit(*this);
    atEnd = nullptr;

    // The load options: Equations and Functions off, the variables alone.
    start("<CMD:40064><CMD:40059><DOWN><DOWN><EXE><DOWN><DOWN><EXE>"
          "<ACTION><DOWN><DOWN><DOWN><ACTION><OK>q+1<EXE>");
    nlohmann::json s = state();
    EXPECT_EQ(blockTexts(s), "q+1||");
    EXPECT_EQ(s["blocks"][0]["answer"][0], " 8.0000");
    quit(*this);

    start("<CMD:40064><CMD:40059><DOWN><DOWN><EXE><DOWN><DOWN><EXE><OK><CMD:40083>report<EXE><YES>");
    EXPECT_EQ(blockTexts(state()), "q=7|q*2||");
    EXPECT_EQ(readHost(root.path() / "My Documents/report.txt"),
              "--------------------------------R\r\nq=7\r\n    \t 7.0000\r\n\r\n"
              "--------------------------------R\r\nq*2\r\n    \t 14.000\r\n\r\n"
              "--------------------------------R\r\n\r\n\r\n");
}

TEST_F(FileCommandsReplayTest, SetScriptDirectoryOnAFolderAndCancelled) {
    std::filesystem::create_directories(root.path() / "Storage/Scripts");
    struct Case {
        const char* keys;
        const char* directory;
        const char* messages;
    } cases[] = {
        // My Documents lists "..", then the root lists My Documents,
        // Program Files and Storage.
        {"<CMD:40085><DOWN><EXE><DOWN><DOWN><DOWN><DOWN><EXE><DOWN><DOWN><DOWN><OK>", "\\Storage\\Scripts\\", ""},
        {"<CMD:40085><CANCEL><OK>", "\\My Documents\\", "No script selected, Script Directory not updated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        start(c.keys);
        EXPECT_EQ(toUtf8(workbench().program().scriptDirectory()), c.directory);
        const nlohmann::json s = state();
        std::string told;
        for (const auto& m : s["messages"]) told += m["text"].get<std::string>();
        EXPECT_EQ(told, c.messages);
        quit(*this);
        std::filesystem::remove_all(root.path() / "Program Files");
    }
}

// A Back that bounces, 50 ms or less after the last, erases nothing more
// in the name field; the first Back in the browser counts from the main
// window's last hot key.
TEST_F(FileCommandsReplayTest, BackInTheBrowserIsDebounced) {
    struct Case {
        const char* keys;
        const char* field;
    } cases[] = {
        {"<CMD:40060>abc<BACK><WAIT:30><BACK>", "ab"},
        {"<CMD:40060>abc<BACK><WAIT:50><BACK>", "ab"},
        {"<CMD:40060>abc<BACK><WAIT:51><BACK>", "a"},
        {"<BACK><WAIT:1><CMD:40060><WAIT:40>x<WAIT:1><BACK>", "x"},
        {"<BACK><WAIT:1><CMD:40060><WAIT:60>x<WAIT:1><BACK>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        nlohmann::json open;
        atEnd = [&] { open = state()["dialog"]; };
        start(c.keys);
        ASSERT_EQ(open["title"], "Save Workspace");
        EXPECT_EQ(open["rows"].back(), std::string("[") + c.field + "]");
        quit(*this);
    }
    atEnd = nullptr;
}

TEST_F(FileCommandsReplayTest, TheBrowsersOptionsTakeTheirCommandIds) {
    std::filesystem::create_directories(root.path() / "My Documents/Old");
    std::ofstream(root.path() / "My Documents/Old/a.suw") << "x";
    nlohmann::json open;
    atEnd = [&] { open = state()["dialog"]; };
    // Delete the folder Old (asked, Yes), then create New.
    start("<CMD:40059><DOWN><DOWN><CMD:40162><YES><CMD:40148>New<OK>");
    EXPECT_FALSE(std::filesystem::exists(root.path() / "My Documents/Old"));
    EXPECT_EQ(open["rows"].get<std::vector<std::string>>(),
              (std::vector<std::string>{"\\My Documents", "  [parent] ..                   ", "  [folder] New"}));
    EXPECT_EQ(open["softKeys"].get<std::vector<std::string>>(), (std::vector<std::string>{"OK", "Options"}));
}

}  // namespace
