// Nothing lost on a crash: the recovery file written once the work settles,
// found by the next start when a run did not end cleanly, and a clean exit
// that leaves none.
#include <filesystem>

#include "program/Recovery.h"
#include "program/RunFixture.h"
#include "program/WorkspaceFixture.h"
#include "workspace/LoadOptions.h"

namespace {

namespace fs = std::filesystem;

struct RecoveryRuns : RunFixture {
    // Dates the file `seconds` from the other, so "newer" does not hang on
    // the clock's grain.
    void dateApart(const std::string& older, const std::string& newer, int seconds = 10) {
        // Only the older file is redated. Both must exist already, as last_write_time throws for a
        // missing file.
        fs::last_write_time(programFolder() / older,
                            fs::last_write_time(programFolder() / newer) - std::chrono::seconds(seconds));
    }
    // A run that saved `line` as its default and ended cleanly.
    void cleanRun(const char16_t* line) {
        // The run is destroyed when the helper returns, so a later start is a separate one. A
        // failed assertion here leaves only the helper, not the calling test.
        auto run = start();
        run->type(line);
        ASSERT_TRUE(run->bench.shutDown());
    }
};

TEST_F(RecoveryRuns, TheWorkIsWrittenTwoSecondsAfterItLastChanged) {
    auto run = start(std::nullopt, 1000);
    for (uint32_t t : {1500u, 2000u, 3500u}) run->bench.tick(t);
    EXPECT_FALSE(hasProgramFile("recovery.suw")) << "nothing changed";

    run->type(u"1+1");
    run->bench.tick(4000);  // the change is seen
    run->type(u"2+2");      // and another before it settled
    // The second change is seen at 5500 and starts the wait again. At 7000 the first change is
    // 3000 old but the second only 1500, so nothing is written until 7500, a full 2000 after it.
    run->bench.tick(5500);
    run->bench.tick(7000);
    EXPECT_FALSE(hasProgramFile("recovery.suw"));
    run->bench.tick(7500);
    ASSERT_TRUE(hasProgramFile("recovery.suw"));
    // The file holds the workspace as it is now, with both lines. The default and the preferences
    // stay unwritten, since the user saved nothing.
    EXPECT_EQ(programFile("recovery.suw"), asString(run->program.encodeWorkspaceFile(false)));
    EXPECT_FALSE(hasProgramFile("default.suw"));
    EXPECT_FALSE(hasProgramFile("prefs.prf"));

    // Settings a workspace cannot hold go where the exit would put them.
    const std::string written = programFile("recovery.suw");
    run->program.formats().slots[1].formatCode = 0x0103;
    for (uint32_t t : {8000u, 9500u, 10000u}) run->bench.tick(t);
    ASSERT_TRUE(hasProgramFile("prefs.prf"));
    EXPECT_EQ(programFile("prefs.prf"), asString(run->program.encodePreferencesFile({})));
    // The format change touches the preferences only, so the recovery file keeps the same bytes.
    EXPECT_EQ(programFile("recovery.suw"), written);
}

TEST_F(RecoveryRuns, ACleanExitSavesTheDefaultAndLeavesNoRecoveryFile) {
    auto run = start();
    run->type(u"5");
    run->bench.tick(500);
    run->bench.tick(3000);
    ASSERT_TRUE(hasProgramFile("recovery.suw"));
    EXPECT_TRUE(run->bench.shutDown());
    EXPECT_FALSE(hasProgramFile("recovery.suw"));
    EXPECT_TRUE(hasProgramFile("default.suw"));
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(RecoveryRuns, AKilledRunComesBackAndLoadDefaultKeepsItsMeaning) {
    cleanRun(u"a=1");
    const std::string saved = programFile("default.suw");
    {
        auto killed = start();
        killed->type(u"a=2");
        killed->type(u"a*10");
        killed->bench.tick(500);
        killed->bench.tick(2500);
    }  // no shutDown: the process died
    // The two files may be written within the same clock step, so their dates are set apart to
    // make the recovery file clearly the newer one.
    dateApart("default.suw", "recovery.suw");
    auto run = start();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, RecoveredText);
    EXPECT_EQ(ui.boxes[0].caption, RecoveredCaption);
    // The killed run had itself started from the default, so the blocks are a=1, a=2, a*10 and the
    // open one. Index 2 shows a*10 = 20.
    ASSERT_EQ(run->list().count(), 4);
    EXPECT_EQ(run->list().at(2)->answer->re[0], 20.0);
    EXPECT_EQ(programFile("default.suw"), saved);

    // Recovery left default.suw alone, so loading the default afterwards brings back the saved a=1
    // and not the recovered work.
    ASSERT_TRUE(run->program.loadDefault(loadopt::Everything));
    EXPECT_EQ(run->text(0), u"a=1");
    EXPECT_EQ(run->list().count(), 2);
}

TEST_F(RecoveryRuns, ARecoveryFileOlderThanTheDefaultIsPassedOver) {
    // What "Save Default" after the last recovery write, then a crash, leaves.
    cleanRun(u"3");
    // The content is no valid workspace, so an attempt to read it would show up as a message box;
    // no box means the file was passed over on its date.
    writeProgramFile("recovery.suw", "older than the default");
    dateApart("recovery.suw", "default.suw");
    auto run = start();
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(run->text(0), u"3");
}

TEST_F(RecoveryRuns, ACommandLineFileKeepsTheRecoveredWorkInTheDocuments) {
    {
        auto killed = start();
        killed->type(u"lost?");
        killed->bench.tick(100);
        killed->bench.tick(2100);
    }
    // A copy of the recovery file serves as the file asked for, which gives a valid workspace and
    // the bytes to compare with later. The name recovered.suw is already taken, so the recovered
    // work must go to recovered2.suw without overwriting it.
    root.write("elsewhere/asked.suw", programFile("recovery.suw"));
    root.write("My Documents/recovered.suw", "someone's file");
    auto run = start(root.path() / "elsewhere/asked.suw");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, std::u16string(RecoveredBesideText) + u"\\My Documents\\recovered2.suw.");
    EXPECT_FALSE(hasProgramFile("recovery.suw"));
    EXPECT_EQ(root.read("My Documents/recovered2.suw"), root.read("elsewhere/asked.suw"));
    EXPECT_EQ(root.read("My Documents/recovered.suw"), "someone's file");
}

TEST_F(RecoveryRuns, ADamagedRecoveryFileIsKeptAsideAndTheDefaultLoads) {
    cleanRun(u"9");
    writeProgramFile("recovery.suw", "cut");
    // The recovery file has to be the newer one, or it would be passed over without being read and
    // its damage never noticed.
    dateApart("default.suw", "recovery.suw");
    auto run = start();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].text.find(u"recovery.suw.damaged"), std::u16string::npos);
    // The start falls back to the default, and the unreadable bytes are kept under another name.
    EXPECT_EQ(run->text(0), u"9");
    EXPECT_EQ(programFile("recovery.suw.damaged"), "cut");
}

TEST_F(RecoveryRuns, AFailedExitSaveShowsError64AndTheNextStartHasTheWork) {
    cleanRun(u"b=1");
    // Taking away write permission is what makes the save at exit fail.
    fs::permissions(programFolder() / "default.suw", fs::perms::owner_write, fs::perm_options::remove);
    {
        auto run = start();
        run->type(u"b=2");
        EXPECT_FALSE(run->bench.shutDown());
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, u"Can't save workspace. ");
        // This run never ticked, so the file cannot come from the timed write; a failed exit save
        // has to leave the work there by itself.
        ASSERT_TRUE(hasProgramFile("recovery.suw"));
    }
    dateApart("default.suw", "recovery.suw");
    // The fixture's ui is shared by all its runs, so the box of the failed exit must go before the
    // next start's boxes are counted.
    ui.boxes.clear();
    auto run = start();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, RecoveredText);
    EXPECT_EQ(run->text(1), u"b=2");
}

}  // namespace
