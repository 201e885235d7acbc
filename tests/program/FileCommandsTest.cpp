// The file commands as the window sends them to the workbench, with the
// browser answered by the fake shell: where it starts, what is loaded,
// saved and exported, the warnings and the script directory.
#include <gtest/gtest.h>

#include "language/Variables.h"
#include "platform/Text.h"
#include "program/CommandIds.h"
#include "program/Workbench.h"
#include "support/WorkbenchFixture.h"
#include "workspace/LoadOptions.h"

namespace {

// Sends file commands to the workbench while the fake shell plays the user in the browser and the
// load options dialog. A test sets those answers first, runs a command, then looks at the blocks,
// the files under the program's file system, the current path and the boxes.
struct FileCommandsTest : WorkbenchFixture {

    void SetUp() override { program.setScriptDirectory(u"\\My Documents\\"); }

    // Commits `line` as EXE on the last block does.
    void commit(const char16_t* line) {
        bench.entryLine().setText(line);
        program.commitEditLine(CommitExecute);
    }
    // The browser asks for its answer later, while the command runs, so the lambda keeps its own
    // copy of the path. It gives the same one in every mode, and nullopt stands for a cancel.
    void choose(std::optional<std::u16string> path) {
        shell.fileBrowserAnswer = [path](BrowserMode) { return path; };
    }
    // Clears only the boxes. What the shell has recorded keeps adding up over a test, so browsed,
    // posted and count give totals since its start.
    void run(int id) {
        ui.boxes.clear();
        bench.handleCommand(0, id);
    }
    std::string texts() {
        std::string out;
        for (const auto& b : program.blockList().blocks) out += toUtf8(b->text.value_or(u"")) + "|";
        return out;
    }
    std::string boxes() {
        std::string out;
        for (const auto& b : ui.boxes) out += toUtf8(b.caption) + ": " + toUtf8(b.text) + ";";
        return out;
    }
    // Gives the first element of the variable, or -1 when the name has no readable global. A test
    // must therefore not store -1 under a name it looks up.
    double variable(const char16_t* name) {
        const int index = findGlobalVariable(program.interpreter(), name);
        const Matrix* m = index < 100 ? readableVariable(program.interpreter(), index) : nullptr;
        return m ? m->re[0] : -1;
    }
};

TEST_F(FileCommandsTest, EveryBrowserStartsInTheScriptDirectoryInItsMode) {
    program.setScriptDirectory(u"\\Storage\\Scripts\\");
    for (int id : {cmd::Load, cmd::Save, cmd::ExportText, cmd::SetScriptDirectory}) run(id);
    // Stops the test here if a browser did not open, as the loop below indexes all four records.
    ASSERT_EQ(shell.browsed.size(), 4u);
    const BrowserMode modes[] = {BrowserMode::Load, BrowserMode::Save, BrowserMode::Export, BrowserMode::ChooseFolder};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(shell.browsed[i].mode, modes[i]);
        EXPECT_EQ(shell.browsed[i].startFolder, u"\\Storage\\Scripts\\");
    }
    // Cancelled: no load options asked, nothing written, and only the
    // script directory's cancel is told.
    EXPECT_EQ(shell.count("loadOptionsDialog"), 0);
    EXPECT_EQ(boxes(), "Script Directory: No script selected, Script Directory not updated;");
    EXPECT_EQ(program.scriptDirectory(), u"\\Storage\\Scripts\\");
}

TEST_F(FileCommandsTest, LoadTakesWhatTheOptionsSay) {
    commit(u"q=7");
    commit(u"q*2");
    // The folder has to be there first, because saving into a missing one fails.
    ASSERT_TRUE(program.files().createFolder(u"\\My Documents\\Work"));
    ASSERT_TRUE(program.saveWorkspace(u"\\My Documents\\Work\\w.suw", false));
    struct Case {
        const char* name;
        int32_t options;
        const char* texts;
        // -1 means that q must not exist, as variable reports it.
        double q;
        const char* current;
    } cases[] = {
        {"everything", 16, "q=7|q*2||", 7, "\\My Documents\\Work\\w.suw"},
        {"only the variables", loadOptionsWord(false, true, true, false), "other|", 7, ""},
        {"cancelled options", loadopt::Cancelled, "other|", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes q as well as the blocks, so a 7 found after the load can only have come from the
        // file.
        run(cmd::ClearAll);
        bench.entryLine().setText(u"other");
        // Stores the line without adding an empty block after it, which is why the untouched list
        // reads "other|" and not "other||".
        program.commitEditLine(CommitStore);
        program.setCurrentWorkspacePath(u"");
        choose(u"\\My Documents\\Work\\w.suw");
        shell.loadOptionsAnswer = [&] { return c.options; };
        run(cmd::Load);
        EXPECT_EQ(texts(), c.texts);
        EXPECT_EQ(variable(u"q"), c.q);
        // Taking only the variables does not make the file the current workspace; the path stays
        // empty, as after a cancel.
        EXPECT_EQ(toUtf8(program.currentWorkspacePath()), c.current);
        EXPECT_EQ(boxes(), "");
    }
    // A file that is not there says so and changes nothing.
    choose(u"\\My Documents\\gone.suw");
    shell.loadOptionsAnswer = [] { return int32_t(16); };
    run(cmd::Load);
    EXPECT_EQ(texts(), "other|");
    EXPECT_EQ(ui.boxes.size(), 1u);
}

TEST_F(FileCommandsTest, SaveWarnsOfNamesThatCannotBeCalledAndSavesAllTheSame) {
    ASSERT_TRUE(program.files().createFolder(u"\\My Documents\\Scripts2"));
    struct Case {
        const char16_t* path;
        bool warns;
    } cases[] = {
        {u"\\My Documents\\1st.suw", true},
        {u"\\My Documents\\a+b.suw", true},
        {u"\\My Documents\\Area.suw", false},
        // A digit in a folder is no part of a call's name.
        {u"\\My Documents\\Scripts2\\Area.suw", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toUtf8(c.path));
        // Typed again for each path, so every save has an uncommitted line to take in.
        bench.entryLine().setText(u"1+1");  // typed, not yet committed
        choose(c.path);
        run(cmd::Save);
        EXPECT_EQ(boxes(), c.warns ? "Warning: The workspace name contains digits or symbols and so can not be "
                                     "called as a function;"
                                   : "");
        // The warning does not stop the save: the file is written and becomes the current one in
        // the warned cases too.
        EXPECT_TRUE(program.files().exists(c.path));
        EXPECT_EQ(program.currentWorkspacePath(), c.path);
        // Looks at the first block only, so it does not matter whether others follow it.
        EXPECT_EQ(texts().substr(0, 4), "1+1|");
    }
}

TEST_F(FileCommandsTest, TheSaveKeySavesToTheCurrentFileOrAsksForOne) {
    run(cmd::SaveCurrent);
    // With no current file the command does not open the browser itself but posts Save to the
    // window, to be handled as a command of its own.
    EXPECT_EQ(shell.posted, std::vector<int>{cmd::Save});
    EXPECT_EQ(shell.count("fileBrowser"), 0);

    program.setCurrentWorkspacePath(u"\\My Documents\\w.suw");
    bench.entryLine().setText(u"5*5");
    run(cmd::SaveCurrent);
    // Still the one post from before: with a current path the file is written directly.
    EXPECT_EQ(shell.posted.size(), 1u);
    run(cmd::ClearAll);
    ASSERT_TRUE(program.openWorkspace(u"\\My Documents\\w.suw", 16));
    EXPECT_EQ(texts(), "5*5|");  // what was being typed went along
    // A path that cannot be written says so.
    program.setCurrentWorkspacePath(u"\\My Documents\\no such folder\\w.suw");
    run(cmd::SaveCurrent);
    EXPECT_EQ(boxes(), "Error: Can't save workspace. ;");
}

TEST_F(FileCommandsTest, ExportWritesTheTextWithOrWithoutTheAnswers) {
    commit(u"1+1");
    commit(u"2*3");
    struct Case {
        UiAnswer answer;
        // The list ends with an empty block, and it is exported too: as a bare line break without
        // the answers, and under a heading of its own with them.
        std::string text;
    } cases[] = {
        {UiAnswer::No, "1+1\r\n2*3\r\n\r\n"},
        {UiAnswer::Yes,
         "--------------------------------R\r\n1+1\r\n    \t 2.0000\r\n\r\n"
         "--------------------------------R\r\n2*3\r\n    \t 6.0000\r\n\r\n"
         "--------------------------------R\r\n\r\n\r\n"},
    };
    for (const Case& c : cases) {
        choose(u"\\My Documents\\report.txt");
        ui.answers = {c.answer};
        run(cmd::ExportText);
        EXPECT_EQ(boxes(), "Save as Text: Save the equations and answers? (No saves only the equation text);");
        EXPECT_EQ(program.files().readFile(u"\\My Documents\\report.txt", 1 << 16).value_or("(none)"), c.text);
    }
    // A file that cannot be written is told, not passed over.
    choose(u"\\My Documents\\no such folder\\report.txt");
    ui.answers = {UiAnswer::No};
    run(cmd::ExportText);
    // The question comes first and the failure second, so the box to look at is number 1.
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[1].caption, u"Export Workspace");
}

TEST_F(FileCommandsTest, SetScriptDirectoryTakesTheChosenFolderWithItsClosingBackslash) {
    struct Case {
        std::optional<std::u16string> chosen;
        const char16_t* directory;
        const char* boxes;
    } cases[] = {
        {u"\\Storage\\Scripts\\", u"\\Storage\\Scripts\\", ""},
        // A folder named like a file is still the folder the browser chose.
        {u"\\Storage\\Scripts.old\\", u"\\Storage\\Scripts.old\\", ""},
        {std::nullopt, u"\\My Documents\\", "Script Directory: No script selected, Script Directory not updated;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toUtf8(c.directory));
        // Put back on every turn, so that the cancelled case shows the directory unchanged and not
        // one left by the case before.
        program.setScriptDirectory(u"\\My Documents\\");
        choose(c.chosen);
        run(cmd::SetScriptDirectory);
        EXPECT_EQ(program.scriptDirectory(), c.directory);
        EXPECT_EQ(boxes(), c.boxes);
    }
}

}  // namespace
