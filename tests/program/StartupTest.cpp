// The start-up, default and current workspaces, the commands that load and
// save them, and "Clear All".
#include "program/WorkspaceFixture.h"
#include "workspace/LoadOptions.h"
#include "workspace/ScriptDirectory.h"
#include "workspace/ScriptEngine.h"

namespace {

// Exercises Program directly, with no Workbench, on saving, loading and clearing workspaces. Many
// tests type lines into one Program, save, and load through another from fresh(), which shares
// only the files and the Ui; what it then shows has come from disk. ui.boxes collects the messages
// of both. The later tests check what the clearing commands keep, when loaded functions are
// dropped and how the script directory is chosen.
struct Startup : WorkspaceFixture {
    Program fresh() { return Program(DeviceFileSystem::withRoot(root.path(), root.path() / "none"), &ui); }
    std::string programFile(const std::string& name) { return file("Program Files/Sumora/" + name); }
};

TEST_F(Startup, DefaultWorkspaceComesBackEvaluated) {
    type(u"k=4");
    type(u"k*k");
    program.saveDefault();
    ASSERT_FALSE(programFile("default.suw").empty());

    Program next = fresh();
    // A committed line gives this Program an undo record of kind 1, so that its reset by the load
    // can be seen.
    next.editLine().setText(u"mine");
    next.commitEditLine(CommitExecute);
    ASSERT_EQ(next.undoRecord().kind, 1);
    ASSERT_TRUE(next.loadDefault(loadopt::Everything));
    EXPECT_EQ(next.undoRecord().kind, 0);  // the committed line is gone with its list
    const BlockList& list = next.blockList();
    // k=4, k*k and the entry block; the second is evaluated on loading, 4*4 = 16.
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(1)->answer->re[0], 16.0);
    EXPECT_EQ(list.activeIndex, 2);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(Startup, LoadDefaultAsksForTheOptionsFirst) {
    type(u"q=1");
    program.saveDefault();
    Program next = fresh();
    next.editLine().setText(u"mine");
    next.commitEditLine(CommitExecute);
    int asked = 0;
    // The comma expression counts the call and then answers Cancelled.
    next.setLoadOptionsQuestion([&] { return ++asked, loadopt::Cancelled; });
    // Cancelled passed as the options makes loadDefault put the question; Cancelled as the answer
    // ends the load with the list unchanged.
    EXPECT_FALSE(next.loadDefault(loadopt::Cancelled));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(*next.blockList().at(0)->text, u"mine");

    // This answer skips the blocks but lets the variables in, so "mine" stays while q appears.
    next.setLoadOptionsQuestion([] { return loadOptionsWord(false, true, false, true); });
    EXPECT_TRUE(next.loadDefault(loadopt::Cancelled));
    EXPECT_EQ(*next.blockList().at(0)->text, u"mine");  // equations skipped
    Interpreter& in = next.interpreter();
    EXPECT_NE(findVariable(in, u"q"), var::NotFound);
}

TEST_F(Startup, MissingFilesLoadNothingAndSayNothing) {
    type(u"1");
    EXPECT_FALSE(program.loadDefault(loadopt::Everything));
    EXPECT_FALSE(program.loadStartup());
    // The typed line and its entry block are still there; a missing file does not empty the list.
    EXPECT_EQ(program.blockList().count(), 2);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(Startup, WorkspacesLargerThanTheFormatCanHoldAreRefusedUnread) {
    type(u"1");
    program.saveDefault();
    program.saveStartup();
    // resize_file sets only the length, here 30 GiB. The ull suffix matters: 30 << 30 does not fit
    // a 32-bit int.
    for (const char* name : {"default.suw", "startup.suw"})
        std::filesystem::resize_file(root.path() / "Program Files/Sumora" / name, 30ull << 30);
    Program next = fresh();
    EXPECT_FALSE(next.loadDefault(loadopt::Everything));
    EXPECT_FALSE(next.loadStartup());
}

TEST_F(Startup, OpenWorkspaceReportsAFailureAndEvaluatesWhatStands) {
    type(u"v=2");
    type(u"v+1");
    program.setCurrentWorkspacePath(u"\\My Documents\\before.suw");
    // Stands for a stack left in disorder; even a failed open has to bring top back to StackBase.
    program.interpreter().top = 9;
    EXPECT_FALSE(program.openWorkspace(u"\\My Documents\\missing.suw", 0));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, u"Can't open the file");
    EXPECT_EQ(ui.boxes[0].caption, u"Error");
    EXPECT_EQ(program.currentWorkspacePath(), u"\\My Documents\\before.suw");
    // The failed open keeps v=2, v+1 and the entry block, and evaluates them again to 2+1 = 3.
    EXPECT_EQ(program.blockList().count(), 3);
    EXPECT_EQ(program.blockList().at(1)->answer->re[0], 3.0);
    EXPECT_EQ(program.interpreter().top, Interpreter::StackBase);
}

TEST_F(Startup, OpenWorkspaceSetsThePathOnlyWhenItsBlocksCameIn) {
    type(u"1+1");
    ASSERT_TRUE(program.saveWorkspace(u"\\My Documents\\w.suw", false));
    Program next = fresh();
    // The open succeeds, but with the equations skipped the list is not the file's, so the path
    // stays empty.
    EXPECT_TRUE(next.openWorkspace(u"\\My Documents\\w.suw", loadopt::SkipEquations));
    EXPECT_EQ(next.currentWorkspacePath(), u"");
    // Set by hand, so that the 0 checked below must come from this open replacing the list.
    next.undoRecord().kind = 1;
    EXPECT_TRUE(next.openWorkspace(u"\\My Documents\\w.suw", 0));
    EXPECT_EQ(next.currentWorkspacePath(), u"\\My Documents\\w.suw");
    EXPECT_EQ(next.undoRecord().kind, 0);
    EXPECT_EQ(next.blockList().at(0)->answer->re[0], 2.0);
}

TEST_F(Startup, AVersion6FileIsReportedOverTheLoadedWorkspace) {
    FileBytes f;
    f.header(6, u"").settings(6, 5);
    // Of the 29 records only the first holds a value: a = 3, so the block a*2 gives 6.
    for (int k = 0; k < 29; ++k) k == 0 ? f.numberRecord(6, 3) : f.emptyRecord(6);
    f.u16(0).u16(1).blockRecord(u"a*2", u"", 0);
    root.write("My Documents/six.suw", f.bytes());
    // False does not mean that nothing was loaded: the box appears, yet the blocks, the variable
    // and the path have all been taken over.
    EXPECT_FALSE(program.openWorkspace(u"\\My Documents\\six.suw", 0));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(program.blockList().at(0)->answer->re[0], 6.0);
    EXPECT_EQ(program.currentWorkspacePath(), u"\\My Documents\\six.suw");
}

TEST_F(Startup, StartUpReadsPreferencesThenStartupThenTheDefault) {
    // startup.suw sets s and a block; default.suw (loaded with 32, old
    // variables kept) brings its own blocks.
    {
        Program a = fresh();
        a.editLine().setText(u"s=10");
        a.commitEditLine(CommitExecute);
        a.saveStartup();
        // Empties the list and drops s after startup.suw is written, so that default.suw gets only
        // the block d=s+1.
        a.clearAll();
        a.editLine().setText(u"d=s+1");
        a.commitEditLine(CommitExecute);
        a.saveDefault();
        a.setScriptDirectory(u"\\My Documents\\Scripts\\");
        a.setRpnMode(true);
        a.writePreferences({});
    }
    Program b = fresh();
    b.startUp(std::nullopt);
    EXPECT_EQ(b.scriptDirectory(), u"\\My Documents\\Scripts\\");
    EXPECT_TRUE(b.rpnMode());
    // One block and the entry block: the default's list has replaced the block from startup.suw.
    ASSERT_EQ(b.blockList().count(), 2);
    EXPECT_EQ(*b.blockList().at(0)->text, u"d=s+1");
    // 10+1 needs the s from startup.suw, so that file has to be loaded first and its variables
    // kept.
    EXPECT_EQ(b.blockList().at(0)->answer->re[0], 11.0);

    // A command-line file ending in ".suw" is opened instead of the default.
    FileBytes f;
    f.header(5, u"").settings(5, 5).u16(0).u16(0).u16(1).blockRecord(u"s*3", u"", 0);
    root.write("elsewhere/cmd.suw", f.bytes());
    Program c = fresh();
    c.startUp(root.path() / "elsewhere/cmd.suw");
    EXPECT_EQ(*c.blockList().at(0)->text, u"s*3");
    // s still comes from startup.suw, 10*3 = 30; the command-line file takes the place of the
    // default only.
    EXPECT_EQ(c.blockList().at(0)->answer->re[0], 30.0);

    // Any other argument: the default workspace.
    root.write("elsewhere/cmd.txt", f.bytes());
    // The bytes are the same valid workspace as cmd.suw, so the ending alone sends this start to
    // the default.
    Program d = fresh();
    d.startUp(root.path() / "elsewhere/cmd.txt");
    EXPECT_EQ(*d.blockList().at(0)->text, u"d=s+1");
}

TEST_F(Startup, StartUpRemovesWhatKilledSavesLeftWhereTheProgramSaves) {
    root.write("Program Files/Sumora/.sumora-tmp-prefs1", "half");
    root.write("My Documents/.sumora-tmp-work01", "half");
    root.write("My Documents/Scripts/.sumora-tmp-deeper", "left for the next save there");
    Program p = fresh();
    p.startUp(std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(root.path() / "Program Files/Sumora/.sumora-tmp-prefs1"));
    EXPECT_FALSE(std::filesystem::exists(root.path() / "My Documents/.sumora-tmp-work01"));
    // The clean-up looks directly in the program folder and My Documents and does not go down into
    // subfolders.
    EXPECT_TRUE(std::filesystem::exists(root.path() / "My Documents/Scripts/.sumora-tmp-deeper"));
}

TEST_F(Startup, ShutDownWritesTheDefaultAndThePreferences) {
    type(u"7");
    program.shutDown({u"Scientific"});
    EXPECT_EQ(programFile("prefs.prf").size(), 900u);
    Program next = fresh();
    ASSERT_TRUE(next.loadDefault(loadopt::Everything));
    EXPECT_EQ(*next.blockList().at(0)->text, u"7");
}

TEST_F(Startup, SaveAsReportsAFailureAndOwnsThePathOnSuccess) {
    // The folder does not exist, so the save fails and the path must stay as it was.
    EXPECT_FALSE(program.saveWorkspaceAs(u"\\My Documents\\no folder\\w.suw"));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, u"Can't save workspace. ");
    EXPECT_EQ(program.currentWorkspacePath(), u"");
    EXPECT_TRUE(program.saveWorkspaceAs(u"\\My Documents\\w.suw"));
    EXPECT_EQ(program.currentWorkspacePath(), u"\\My Documents\\w.suw");
    // Still the one box from the failure; a successful save shows nothing.
    EXPECT_EQ(ui.boxes.size(), 1u);
}

TEST_F(Startup, ClearAllKeepsOnlyFunctionBlocksAndReferencedNames) {
    type(u"gone=5");
    // Created without a block, so that only the function block below refers to it. "gone" is named
    // by a list block alone and goes with it.
    setNumber(u"kept", 2);
    auto f = std::make_unique<Block>();
    f->name = u"fb";
    setBlockText(program.interpreter(), *f, u"kept+1");
    // The function block list takes over ownership; f is null from here on.
    program.functionBlocks().put(0, std::move(f));
    program.setDescription(u"text");
    program.setCurrentWorkspacePath(u"\\My Documents\\w.suw");
    program.editLine().setText(u"typing");

    program.clearAll();
    EXPECT_EQ(program.blockList().count(), 1);
    EXPECT_FALSE(program.blockList().at(0)->text.has_value());
    EXPECT_EQ(program.description(), u"");
    EXPECT_EQ(program.currentWorkspacePath(), u"");
    EXPECT_EQ(program.editLine().text(), u"");
    EXPECT_EQ(global(u"gone"), nullptr);
    EXPECT_NE(global(u"kept"), nullptr);
    ASSERT_NE(program.functionBlocks().at(0), nullptr);
    EXPECT_EQ(program.functionBlocks().at(0)->state, 0);
    // These four exist after clearing although no block here names them.
    for (auto v : {u"x", u"y", u"z", u"t"}) EXPECT_NE(global(v), nullptr);
}

TEST_F(Startup, ClearEqnsEmptiesTheDescriptionAndPathButKeepsVariables) {
    type(u"kept=5");
    program.setDescription(u"text");
    program.setCurrentWorkspacePath(u"\\My Documents\\w.suw");
    // Unlike clearAll(), this leaves a variable in place even when no remaining block refers to
    // it.
    program.clearBlocks();
    EXPECT_EQ(program.description(), u"");
    EXPECT_EQ(program.currentWorkspacePath(), u"");
    EXPECT_EQ(number(u"kept"), 5);
}

// Writes workspace function `name` (one block: RETURN(x*factor)).
void writeFunction(TempRoot& root, const std::string& name, int factor) {
    FileBytes f;
    f.header(5, u"").settings(5, 5).u16(0).u16(0).u16(1);
    // With factor 3 the block is RETURN(x*3), so Triple(2) gives 6.
    f.blockRecord(u"RETURN(x*" + fromUtf8(std::to_string(factor)) + u")", u"", 0);
    root.write("My Documents/" + name + ".suw", f.bytes());
}

TEST_F(Startup, CommandsThatInvalidateFunctionsUnloadThem) {
    writeFunction(root, "Triple", 3);
    type(u"Triple(2)");
    ASSERT_EQ(block(0).answer->re[0], 6.0);
    // The call has loaded the function at index 0; -1 below means that it is no longer loaded.
    ASSERT_EQ(program.scripts().findFunction(u"Triple"), 0);

    // Saving over the function's file drops it, so the next call reads it.
    EXPECT_TRUE(program.saveWorkspaceAs(u"\\My Documents\\Other.suw"));
    // Saving to another name leaves the function loaded; only a save over its own file drops it.
    EXPECT_EQ(program.scripts().findFunction(u"Triple"), 0);
    EXPECT_TRUE(program.saveWorkspaceAs(u"\\My Documents\\Triple.suw"));
    EXPECT_EQ(program.scripts().findFunction(u"Triple"), -1);

    // The save just above replaced Triple.suw with the current workspace, so the function has to
    // be written again before a block can call it.
    writeFunction(root, "Triple", 3);
    program.evaluateAllBlocks();
    ASSERT_EQ(program.scripts().findFunction(u"Triple"), 0);
    program.compactVariables();  // "Clear Variables"
    EXPECT_EQ(program.scripts().findFunction(u"Triple"), -1);

    // The Triple(2) block loads the function again, so that the -1 after clearAll() is due to
    // clearAll() and not to the step before.
    program.evaluateAllBlocks();
    ASSERT_EQ(program.scripts().findFunction(u"Triple"), 0);
    program.clearAll();
    EXPECT_EQ(program.scripts().findFunction(u"Triple"), -1);
}

TEST_F(Startup, ChoosingTheScriptDirectory) {
    // No choice at all is answered with an information box, and the directory stays as it was.
    program.chooseScriptDirectory(std::nullopt);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, u"No script selected, Script Directory not updated");
    EXPECT_EQ(ui.boxes[0].caption, u"Script Directory");
    EXPECT_EQ(ui.boxes[0].icon, UiIcon::Information);
    EXPECT_EQ(program.scriptDirectory(), u"\\My Documents\\");
    program.chooseScriptDirectory(u"");
    EXPECT_EQ(program.scriptDirectory(), u"\\My Documents\\");
    // The chosen file's name is cut off and the trailing backslash kept: "...\Scripts\Area.suw"
    // gives "...\Scripts\".
    program.chooseScriptDirectory(u"\\My Documents\\Scripts\\Area.suw");
    EXPECT_EQ(program.scriptDirectory(), u"\\My Documents\\Scripts\\");
}

}  // namespace
