// save("name") and load("name"[, "var"]) as blocks of a workspace: the files
// of the script directory, the codes, and names that must not reach outside.
#include "program/WorkspaceFixture.h"

namespace {

// Types save and load calls as workspace lines and checks the resulting block state, variables and
// files. run() commits a line and returns its block's state, 0 for success or an err code. The
// results are then read from the same Program, from a second Program on the same root, or from the
// raw file bytes. Files that save does not produce are built by hand with FileBytes.
struct ScriptFiles : WorkspaceFixture {
    // Types the line and returns its block's state.
    uint16_t run(const std::u16string& line) {
        type(line.c_str());
        // Committing leaves a new entry block at the end, so the typed line sits one before it:
        // after the first line the count is 2 and the index 0.
        return block(program.blockList().count() - 2).state;
    }
};

TEST_F(ScriptFiles, SaveWritesTheVariablesOnly) {
    type(u"a=5");
    type(u"b=\"two\"");
    EXPECT_EQ(run(u"save(\"v\")"), 0);
    const Block& b = block(2);
    EXPECT_EQ(matrixString(b.answer), u"v");  // the name stays as the value
    const std::string bytes = file("My Documents/v.suw");
    // A shorter file would make size() - 4 wrap around in the substr below, so the test has to
    // stop here.
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string(4, '\0'));  // F = 0, B = 0

    // Loading it with equations leaves one empty block.
    Program other(DeviceFileSystem::withRoot(root.path(), root.path() / "none"), &ui);
    ASSERT_TRUE(other.loadWorkspace(u"\\My Documents\\v.suw", 0u));
    EXPECT_EQ(other.blockList().count(), 1);
    EXPECT_FALSE(other.blockList().at(0)->text.has_value());
}

TEST_F(ScriptFiles, LoadBringsBackAllOrOneVariable) {
    type(u"a=5");
    type(u"b=6");
    ASSERT_EQ(run(u"save(\"v\")"), 0);
    // Both variables change after the save, so a restored value differs from an untouched one:
    // loading b alone gives b = 6 and leaves a at 50.
    type(u"a=50");
    type(u"b=60");
    EXPECT_EQ(run(u"load(\"v\",\"b\")"), 0);
    EXPECT_EQ(number(u"a"), 50);
    EXPECT_EQ(number(u"b"), 6);
    EXPECT_EQ(run(u"load(\"v\")"), 0);
    EXPECT_EQ(number(u"a"), 5);
    EXPECT_EQ(matrixString(block(program.blockList().count() - 2).answer), u"v");
}

TEST_F(ScriptFiles, LoadCreatesMissingVariables) {
    type(u"fresh=\"kept\"");
    ASSERT_EQ(run(u"save(\"v\")"), 0);
    // This Program shares the files but has no variable called fresh, so load has to add it.
    Program other(DeviceFileSystem::withRoot(root.path(), root.path() / "none"), &ui);
    other.editLine().setText(u"load(\"v\",\"fresh\")");
    other.commitEditLine(CommitExecute);
    EXPECT_EQ(other.blockList().at(0)->state, 0);
    Interpreter& in = other.interpreter();
    const int index = findVariable(in, u"fresh");
    ASSERT_NE(index, var::NotFound);
    EXPECT_EQ(matrixString(resolveVariable(in, index)), u"kept");
}

TEST_F(ScriptFiles, FailuresGiveTheirCodes) {
    type(u"a=1");
    // The file holds a but not nosuch, so the first case fails on the variable and not on the
    // file; both failures give the same code.
    ASSERT_EQ(run(u"save(\"v\")"), 0);
    struct Case { std::u16string line; uint16_t state; };
    const Case cases[] = {
        {u"load(\"v\",\"nosuch\")", err::CantOpenFile},
        {u"load(\"missing\")", err::CantOpenFile},
        {u"load(\"missing\",\"a\")", err::CantOpenFile},
        {u"save(3)", err::RequiresString},
        {u"load(3)", err::RequiresString},
        {u"load(\"v\",3)", err::RequiresString},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.line), c.state) << toUtf8(c.line);

    // v.suw still exists in the former directory, so the failing load also shows that the new
    // setting is the one used.
    program.setScriptDirectory(u"\\My Documents\\no such folder\\");
    EXPECT_EQ(run(u"save(\"v\")"), err::CantSave);
    EXPECT_EQ(run(u"load(\"v\")"), err::CantOpenFile);
}

// A refused name answers as a failed save (64) or load (59), the one failure
// code each has.
TEST_F(ScriptFiles, NamesThatLeaveTheScriptDirectoryAreRefused) {
    program.setScriptDirectory(u"\\My Documents\\Scripts\\");
    // With the folder present, a refusal comes from the name and not from a missing directory.
    // outside.suw is what "..\outside" would reach.
    root.write("My Documents/Scripts/keep.txt", "");
    root.write("My Documents/outside.suw", "");
    type(u"a=1");
    const char16_t* const names[] = {
        u"..\\outside", u"../outside", u"..", u"a\\b", u"a/b", u"\\outside",
        u"/outside", u"C:outside", u"x:", u"",
    };
    for (const char16_t* name : names) {
        const std::u16string quoted = std::u16string(u"\"") + name + u"\"";
        EXPECT_EQ(run(u"save(" + quoted + u")"), err::CantSave) << toUtf8(name);
        EXPECT_EQ(run(u"load(" + quoted + u")"), err::CantOpenFile) << toUtf8(name);
        EXPECT_EQ(run(u"load(" + quoted + u",\"a\")"), err::CantOpenFile) << toUtf8(name);
    }
    EXPECT_EQ(file("My Documents/outside.suw"), "");
    size_t files = 0;
    for (auto& e : std::filesystem::recursive_directory_iterator(root.path()))
        if (e.is_regular_file()) ++files;
    // Just the two files written above: no refused save left a file anywhere under the root.
    EXPECT_EQ(files, 2u);
}

TEST_F(ScriptFiles, OneVariableGoesToALocalOfTheRunningFunctionFirst) {
    type(u"b=8");
    ASSERT_EQ(run(u"save(\"v\")"), 0);
    // With 8 in the file and 1 in the global, the function's result tells them apart: 8*10 = 80
    // from the loaded local, 10 from the global.
    type(u"b=1");
    // Function Ld: its local b loaded from the file and returned; the
    // global b is left alone.
    FileBytes f;
    // The last count, 3, has to match the number of block records that follow.
    f.header(5, u"").settings(5, 5).u16(0).u16(0).u16(3);
    f.blockRecord(u"LOCAL(\"b\")", u"", 0).blockRecord(u"load(\"v\",\"b\")", u"", 0);
    f.blockRecord(u"RETURN(b*10)", u"", 0);
    root.write("My Documents/Ld.suw", f.bytes());
    type(u"Ld(0)");
    EXPECT_EQ(block(program.blockList().count() - 2).answer->re[0], 80.0);
    EXPECT_EQ(number(u"b"), 1);
}

TEST_F(ScriptFiles, LoadFromAnOlderFileTakesTheLetterRecord) {
    FileBytes f;
    f.header(4, u"").settings(4, 5);
    // The version 4 layout has 29 records here. Index 1 holds 42 and answers for b; the others are
    // empty, which is why loading c fails.
    for (int k = 0; k < 29; ++k) k == 1 ? f.numberRecord(4, 42) : f.emptyRecord(4);
    f.u16(0).u16(0);
    root.write("My Documents/old.suw", f.bytes());
    EXPECT_EQ(run(u"load(\"old\",\"b\")"), 0);
    EXPECT_EQ(number(u"b"), 42);
    EXPECT_EQ(run(u"load(\"old\",\"c\")"), err::CantOpenFile);  // never set in the file
}

}  // namespace
