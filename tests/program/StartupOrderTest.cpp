// The start of a run as the window makes it, a file handed over by a second
// start, and damaged program files that never stop a start.
#include <filesystem>

#include "platform/Text.h"
#include "program/RunFixture.h"
#include "program/WorkspaceFixture.h"
#include "workspace/files/ByteWriter.h"
#include "workspace/files/PreferencesCodec.h"

namespace {

namespace fs = std::filesystem;

// Starts whole runs on program files planted beforehand and checks the blocks, settings, message
// boxes and files that result. workspace() and preferences() encode file bytes with a Program on a
// scratch root, so making them leaves the root under test alone. A test writes the bytes into the
// program folder before start(), because that call reads them. The damage tests cut or alter the
// same kind of bytes.
struct StartupOrder : RunFixture {
    // A workspace file of these blocks, written by a run of its own.
    std::string workspace(std::initializer_list<const char16_t*> lines) {
        TempRoot scratch;
        // Takes the boxes of this helper Program, so that ui.boxes counts only those of the run
        // under test.
        FakeUi quiet;
        Program p(DeviceFileSystem::withRoot(scratch.path(), scratch.path() / "none"), &quiet);
        for (const char16_t* line : lines) {
            p.editLine().setText(line);
            p.commitEditLine(CommitExecute);
        }
        return asString(p.encodeWorkspaceFile(false));
    }
    std::string preferences(bool rpn, std::array<int16_t, 5> slots, const std::vector<std::u16string>& names) {
        TempRoot scratch;
        Program p(DeviceFileSystem::withRoot(scratch.path(), scratch.path() / "none"));
        p.setRpnMode(rpn);
        p.quickSelect() = slots;
        return asString(p.encodePreferencesFile(names));
    }
};

TEST_F(StartupOrder, TheStartUpWorkspaceIsEvaluatedWithItsLastBlockInTheEntryLine) {
    writeProgramFile("startup.suw", workspace({u"s=10", u"s*2"}));
    auto run = start();
    const BlockList& list = run->list();
    // Two saved lines and the entry block make 3; s*2 gives 20 only if s=10 was evaluated first.
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(1)->answer->re[0], 20.0);
    EXPECT_EQ(list.activeIndex, 2);
    // The block before the active one is in view above it (two lines each
    // fill the 64-pixel list area).
    EXPECT_EQ(list.firstVisible, 1);
    EXPECT_EQ(run->bench.entryLine().text(), run->text(2));
    EXPECT_EQ(shell.count("repaintScreen"), 1);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(StartupOrder, RpnEntryAndTheCurrentLibraryComeLastFromThePreferences) {
    // The probe only supplies the library names. Its own subfolder as root keeps it out of the
    // program folder that the run reads.
    Program probe(DeviceFileSystem::withRoot(root.path() / "probe", SUMORA_BUILD_DIR));
    std::ostringstream log;
    // The preferences below name library 1, which needs at least two libraries to exist.
    ASSERT_GE(probe.loadLibraries(log), 2);
    writeProgramFile("prefs.prf", preferences(true, {1, 0, -1, -1, -1}, probe.libraryNames()));
    writeProgramFile("default.suw", workspace({u"1", u"2"}));
    // The run needs the same library folder as the probe, or there would be no library to make
    // current.
    auto run = start(std::nullopt, 0, SUMORA_BUILD_DIR);
    EXPECT_EQ(run->program.libraries().current(), 1);
    EXPECT_TRUE(run->program.rpnMode());
    EXPECT_TRUE(run->program.rpnActive());
    EXPECT_EQ(run->program.rpnStateWords()[0], 0);
    EXPECT_EQ(run->text(0), u"1");
}

TEST_F(StartupOrder, AForwardedFileOpensAsACommandLineFileDoes) {
    writeProgramFile("default.suw", workspace({u"d"}));
    auto run = start();
    root.write("elsewhere/sent.suw", workspace({u"40+2"}));
    // The contents are a valid workspace, so only the ending can be the reason for the refusal.
    root.write("elsewhere/sent.txt", workspace({u"0"}));
    shell.calls.clear();
    EXPECT_FALSE(run->bench.openFile(root.path() / "elsewhere/sent.txt"));
    EXPECT_EQ(run->text(0), u"d");
    EXPECT_TRUE(run->bench.openFile(root.path() / "elsewhere/sent.suw"));
    EXPECT_EQ(run->list().at(0)->answer->re[0], 42.0);
    // The forwarded file's blocks are in, yet it does not become the current workspace.
    EXPECT_EQ(run->program.currentWorkspacePath(), u"");
    // Counted since the clear above, over the refused and the accepted file together.
    EXPECT_EQ(shell.count("repaintScreen"), 2);
    EXPECT_FALSE(run->bench.openFile(root.path() / "elsewhere/gone.suw"));
    // The only box comes from gone.suw; refusing the .txt file showed none.
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, u"Can't open the file");
}

// A damaged program file: the error is shown, the start goes on as without
// the file, and the file is kept aside where no save replaces it.
TEST_F(StartupOrder, DamagedFilesAreKeptAsideAndTheStartGoesOn) {
    const std::string whole = workspace({u"k=7", u"k+1"});
    std::string newer = whole;
    newer[0] = 9;  // a version this program does not read
    std::string shortPrefs = preferences(true, {0, -1, -1, -1, -1}, {});
    // The cut leaves the stored RPN setting in place, so the rpnMode() check below proves that a
    // damaged file is dropped whole and not used in part.
    shortPrefs.resize(prefsfile::HeaderBytes + prefsfile::OptionsBytes + 10);  // RPN on, but cut
    struct Case {
        const char* file;
        std::string bytes;
    } cases[] = {
        {"default.suw", whole.substr(0, whole.size() - 5)},
        {"default.suw", newer},
        {"default.suw", ""},
        {"startup.suw", whole.substr(0, whole.size() / 2)},
        {"prefs.prf", shortPrefs},
        {"prefs.prf", std::string(prefsfile::FileBytes + 1, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " of " + std::to_string(c.bytes.size()) + " bytes");
        // The cases share one root, and the shutDown() of the case before has written files. A
        // leftover .damaged file would also change the name the next one is kept under.
        for (const char* name : {"default.suw", "startup.suw", "prefs.prf", "prefs.prf.damaged",
                                 "default.suw.damaged", "startup.suw.damaged"})
            fs::remove(programFolder() / name);
        ui.boxes.clear();
        writeProgramFile(c.file, c.bytes);
        auto run = start();
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].caption, u"Error");
        const std::string aside = std::string(c.file) + ".damaged";
        EXPECT_NE(ui.boxes[0].text.find(fromUtf8(aside)), std::u16string::npos) << toUtf8(ui.boxes[0].text);
        // Checked before shutDown(), which may write a new file under this name.
        EXPECT_FALSE(hasProgramFile(c.file));
        EXPECT_EQ(run->list().count(), 1);
        EXPECT_FALSE(run->program.rpnMode());
        EXPECT_TRUE(run->bench.shutDown());
        // The kept file must still hold the damaged bytes after the saves of the shutdown.
        EXPECT_EQ(programFile(aside), c.bytes);
    }
}

TEST_F(StartupOrder, ASecondDamagedFileDoesNotReplaceTheFirst) {
    writeProgramFile("default.suw", "first");
    // The returned run is destroyed at the end of the statement without shutDown(), so no new
    // default.suw is saved between the two damaged ones.
    start();
    writeProgramFile("default.suw", "second");
    start();
    EXPECT_EQ(programFile("default.suw.damaged"), "first");
    EXPECT_EQ(programFile("default.suw.damaged2"), "second");
    EXPECT_FALSE(hasProgramFile("default.suw"));
}

}  // namespace
