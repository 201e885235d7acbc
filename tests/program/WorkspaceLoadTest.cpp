// Loading hand-built files of every version into a Program: what lands in
// the blocks, function blocks, variables and settings.
#include "program/WorkspaceFixture.h"

namespace {

using Load = WorkspaceFixture;

// A version-5 file: description, settings, variables n = 2.5 and s = "hi",
// function sq(x) = x*x, blocks "n*2" (named "Dbl", degrees) and "sq(3)".
std::string version5File() {
    FileBytes f;
    f.header(5, u"Doubles", 0, 1, 1);
    f.settings(5, 0x0103, -1, 4, 9);
    // The count of variables comes first, then the name slots, then one record for each name in
    // the same order.
    f.u16(2).nameSlot(u"n").nameSlot(u"s");
    f.numberRecord(5, 2.5);
    // The string record for s. The size field is 8 x (2/4 + 1) = 8 bytes: "hi" takes 4 of them, 4
    // zeros fill the rest, and a second stretch of 8 zero bytes follows, where a complex value
    // would have its imaginary parts.
    f.u16(1).u16(1).u16(3).u32(8);
    f.w.units(u"hi");
    f.w.zeros(4 + 8);
    // For a function block the last field is the number of parameters; for an ordinary block, as
    // on the next line, it holds the flags.
    f.u16(1).blockRecord(u"x*x", u"sq", 1);
    f.u16(2).blockRecord(u"n*2", u"Dbl", blockflag::Degrees).blockRecord(u"sq(3)", u"", 0);
    return f.bytes();
}

// The file goes in under the host path and is loaded by its device path. Values that differ from
// those of a new workspace show that they came from the file.
TEST_F(Load, Version5FileLandsInEveryPart) {
    root.write("My Documents/w.suw", version5File());
    ASSERT_TRUE(program.loadWorkspace(u"\\My Documents\\w.suw", 0u));

    EXPECT_EQ(program.description(), u"Doubles");
    const FormatSlot& s0 = program.formats().slots[0];
    EXPECT_FALSE(s0.spareFlag);
    EXPECT_TRUE(s0.roundResults);
    EXPECT_TRUE(s0.polarForm);
    EXPECT_EQ(s0.formatCode, 0x0103);
    EXPECT_EQ(s0.answerRows, 3);  // 9 is taken as 3
    EXPECT_EQ(s0.layoutWord, 1);  // whatever the file says
    const GraphSettings& g = program.graphSettings();
    EXPECT_EQ(g.xGrid, -1);
    EXPECT_EQ(g.yGrid, 4);
    EXPECT_EQ(g.alwaysAutoscale, 1);
    EXPECT_EQ(g.penWidthIndex, 2);
    EXPECT_EQ(g.defaultXMin, -5);
    EXPECT_EQ(g.defaultYMax, 3);
    // The mapping fits the ranges on a 176 x 180 plot: y = 3 lands at 90 - 30 x 3 = 0, the top
    // edge, and x = -5 at 88 - 17.6 x 5 = 0, the left edge.
    EXPECT_EQ(g.yScale, -30);
    EXPECT_EQ(g.xScale, 17.6);
    EXPECT_EQ(g.yOffset, 90);
    EXPECT_EQ(g.xOffset, 88);
    EXPECT_EQ(program.rpnStateWords()[0], 11);
    EXPECT_EQ(program.rpnStateWords()[1], 12);

    EXPECT_EQ(number(u"n"), 2.5);
    EXPECT_EQ(text(u"s"), u"hi");
    // The file names just n and s, so these four must be there without its help.
    for (auto v : {u"x", u"y", u"z", u"t"}) EXPECT_NE(global(v), nullptr) << toUtf8(v);

    // Starting at -1 shows that the lookup really writes the count. The return value is the slot,
    // here 0.
    int params = -1;
    EXPECT_EQ(program.findFunctionBlock(u"sq", &params), 0);
    EXPECT_EQ(params, 1);

    ASSERT_EQ(program.blockList().count(), 2);
    EXPECT_EQ(*block(0).text, u"n*2");
    EXPECT_EQ(*block(0).name, u"Dbl");
    EXPECT_EQ(block(0).flags, blockflag::Degrees);
    // An empty name in the file becomes a block without a name, not one with an empty string.
    EXPECT_FALSE(block(1).name.has_value());
    EXPECT_EQ(block(1).state, 0);  // compiled: sq was there first

    // The answers follow from the loaded parts: n*2 = 2.5 x 2 = 5 needs the variable, and sq(3) =
    // 3 x 3 = 9 needs the function block.
    program.evaluateAllBlocks();
    EXPECT_EQ(block(0).answer->re[0], 5.0);
    EXPECT_EQ(block(1).answer->re[0], 9.0);
}

// Versions 1-4: 29 letter records. Record 0 (a) 1.5, record 1 (b) type 0,
// record 8 (the imaginary unit) and 26-28 hold numbers that must be dropped,
// record 25 (z) 26.
std::string letterFile(uint16_t version) {
    FileBytes f;
    f.header(version, u"");
    f.settings(version, 0x0502, 2, 3);
    // No names are written here, so a record's position alone decides its letter. A record that is
    // written by mistake, or left out, shifts every letter after it.
    for (int k = 0; k < 29; ++k) {
        if (k == 0) f.numberRecord(version, 1.5);
        else if (k == 8 || k >= 26) f.numberRecord(version, 100 + k);
        else if (k == 25) f.numberRecord(version, 26);
        else f.emptyRecord(version);
    }
    f.u16(0);  // no function blocks
    f.u16(1).blockRecord(u"a+z", u"", 0);
    return f.bytes();
}

// Each version runs in its own Program, so nothing loaded for one can make the next one pass. The
// block a+z also shows that the sections after the letter records are read from the right place.
TEST_F(Load, OlderVersionsUseTheLetterRecords) {
    struct Case { uint16_t version; bool loads; double grid; };
    // Versions 1 and 2 leave both grids at 0, while from version 3 on the file's 2 and 3 arrive.
    // Version 6 returns false, yet the checks below hold for it too: its contents are loaded as
    // for version 4.
    const Case cases[] = {{1, true, 0}, {2, true, 0}, {3, true, 2}, {4, true, 2}, {6, false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version));
        Program p(DeviceFileSystem::withRoot(root.path(), root.path() / "none"), &ui);
        Interpreter& in = p.interpreter();
        std::u16string b = u"b";
        // b has to hold 7 before the load; otherwise a record that leaves it alone would look the
        // same as one that sets it to nothing.
        copyValMatrix(resolveVariable(in, addVariable(in, b.data(), nullptr)), 7, 0);
        root.write("My Documents/old.suw", letterFile(c.version));
        EXPECT_EQ(p.loadWorkspace(u"\\My Documents\\old.suw", 0u), c.loads);

        auto value = [&](const char16_t* name) {
            int i = findVariable(in, name);
            // -1 stands for a missing variable. None of the expected values is -1, so a missing
            // one fails the check instead of crashing on a null matrix.
            return i == var::NotFound ? -1.0 : resolveVariable(in, i)->re[0];
        };
        EXPECT_EQ(value(u"a"), 1.5);
        EXPECT_EQ(value(u"b"), 7.0);   // a type-0 record leaves it alone
        EXPECT_EQ(value(u"z"), 26.0);
        // Record 8 held 108, but i must stay the imaginary unit and not turn into a variable.
        EXPECT_EQ(findVariable(in, u"i"), var::NotFound);
        EXPECT_EQ(p.graphSettings().xGrid, c.grid);
        EXPECT_EQ(p.graphSettings().yGrid, c.grid == 0 ? 0 : 3);
        EXPECT_EQ(p.graphSettings().yOffset, 90);  // int16 in version 1, doubles later
        EXPECT_EQ(p.graphSettings().xOffset, 88);
        EXPECT_EQ(p.formats().slots[0].formatCode, 0x0502);
        ASSERT_EQ(p.blockList().count(), 1);
        EXPECT_EQ(*p.blockList().at(0)->text, u"a+z");
    }
}

// Version 0 is refused in the same way as 7 and 0xFFFF. The rest of the file is a good version-5
// file, so the version word is the only reason for the refusal, and the user's own blocks,
// description and variables must survive it.
TEST_F(Load, Version7AndAboveLoadNothing) {
    type(u"1+1");
    program.setDescription(u"mine");
    setNumber(u"keep", 4);
    for (uint16_t version : {uint16_t(7), uint16_t(0xFFFF), uint16_t(0)}) {
        SCOPED_TRACE(version);
        std::string bytes = version5File();
        // The version is the first word of the file, low byte first: 7 is written as 07 00.
        bytes[0] = char(version & 0xFF);
        bytes[1] = char(version >> 8);
        root.write("My Documents/new.suw", bytes);
        EXPECT_FALSE(program.loadWorkspace(u"\\My Documents\\new.suw", 0u));
        // Two blocks: the typed 1+1 and the empty one after it.
        EXPECT_EQ(program.blockList().count(), 2);
        EXPECT_EQ(*block(0).text, u"1+1");
        EXPECT_EQ(program.description(), u"mine");
        EXPECT_EQ(number(u"keep"), 4);
        EXPECT_EQ(global(u"n"), nullptr);
        EXPECT_EQ(program.findFunctionBlock(u"sq", nullptr), -1);
    }
}

// One path names no file and the other climbs out with "..". Both return false before any block is
// replaced.
TEST_F(Load, AFileThatCannotBeReadChangesNothing) {
    type(u"1+1");
    EXPECT_FALSE(program.loadWorkspace(u"\\My Documents\\missing.suw", 0u));
    EXPECT_FALSE(program.loadWorkspace(u"\\My Documents\\..\\x.suw", 0u));
    EXPECT_EQ(program.blockList().count(), 2);
    EXPECT_EQ(*block(0).text, u"1+1");
}

// Bits 1, 2 and 4 each hold back one part: the blocks, the function blocks, the variables. Bit 16
// drops variables that no block names, and 32 changes none of the results checked here. The load
// returns true for every combination, even 1 | 2 | 4, where none of the three parts is taken.
TEST_F(Load, OptionBitsChooseTheParts) {
    struct Case {
        uint32_t options;
        bool blocksLoaded, functionsLoaded, variablesLoaded, oldVariableKept;
    };
    const Case cases[] = {
        {0, true, true, true, true},        {32, true, true, true, true},
        {1, false, true, true, true},       {2, true, false, true, true},
        {4, true, true, false, true},       {16, true, true, true, false},
        {1 | 2 | 4, false, false, false, true},
        // Compacting against the blocks that stay: "old=3" still names it.
        {1 | 16, false, true, true, true},
    };
    root.write("My Documents/w.suw", version5File());
    for (const Case& c : cases) {
        SCOPED_TRACE("options " + std::to_string(c.options));
        Program p(DeviceFileSystem::withRoot(root.path(), root.path() / "none"), &ui);
        Interpreter& in = p.interpreter();
        p.editLine().setText(u"old=3");
        p.commitEditLine(CommitExecute);
        p.setDescription(u"mine");
        auto f = std::make_unique<Block>();
        // Slot 4 is one the file does not fill. If "mine" is gone after a load, the whole table
        // was replaced and not just slot 0.
        f->name = u"mine";
        setBlockText(in, *f, u"1");
        p.functionBlocks().put(4, std::move(f));

        EXPECT_TRUE(p.loadWorkspace(u"\\My Documents\\w.suw", c.options));
        // With the blocks held back, block 0 is still "old=3". The description and format are
        // governed by the same bit, as the next two checks show.
        EXPECT_EQ(*p.blockList().at(0)->text == u"n*2", c.blocksLoaded);
        EXPECT_EQ(p.description() == u"Doubles", c.blocksLoaded);
        EXPECT_EQ(p.formats().slots[0].formatCode == 0x0103, c.blocksLoaded);
        EXPECT_EQ(p.findFunctionBlock(u"sq", nullptr) == 0, c.functionsLoaded);
        EXPECT_EQ(p.findFunctionBlock(u"mine", nullptr) == 4, !c.functionsLoaded);
        EXPECT_EQ(findVariable(in, u"n") != var::NotFound, c.variablesLoaded);
        // With option 16 alone the blocks become n*2 and sq(3), which do not name old, so it goes
        // while n stays. With 0 the variables are merged and old stays.
        EXPECT_EQ(findVariable(in, u"old") != var::NotFound, c.oldVariableKept);
    }
}

TEST_F(Load, SameNamesAreOverwrittenOthersKept) {
    setNumber(u"n", 1);
    setNumber(u"other", 8);
    root.write("My Documents/w.suw", version5File());
    ASSERT_TRUE(program.loadWorkspace(u"\\My Documents\\w.suw", 0u));
    EXPECT_EQ(number(u"n"), 2.5);
    EXPECT_EQ(number(u"other"), 8);
}

// The counts lie on both sides of the limits. The list never ends up without a block, and of 150
// records those numbered 0 to 100 are kept.
TEST_F(Load, FileWithNoBlocksGivesOneEmptyBlockAndMoreThan101AreCut) {
    for (int count : {0, 150}) {
        SCOPED_TRACE(count);
        FileBytes f;
        // After the settings come zero variables, zero function blocks and then the block count.
        f.header(5, u"").settings(5, 5).u16(0).u16(0).u16(uint16_t(count));
        for (int k = 0; k < count; ++k) f.blockRecord(fromUtf8(std::to_string(k)), u"", 0);
        root.write("My Documents/n.suw", f.bytes());
        ASSERT_TRUE(program.loadWorkspace(u"\\My Documents\\n.suw", 0u));
        const BlockList& list = program.blockList();
        // 101 blocks means that the last index is 100, and its text is "100" because each block's
        // text is its own number.
        EXPECT_EQ(list.count(), count == 0 ? 1 : 101);
        if (count == 0) EXPECT_FALSE(list.at(0)->text.has_value());
        else EXPECT_EQ(*list.at(100)->text, u"100");
        EXPECT_EQ(list.activeIndex, 0);
        EXPECT_EQ(list.ansIndex, -1);
    }
}

TEST_F(Load, ShortSettingsApplyOnlyWhatTheFileHeld) {
    FileBytes f;
    f.header(5, u"cut");
    // Two grids, three words and the format code: the same order as a full settings section,
    // broken off in the middle.
    f.f64(1).f64(2).u16(1).u16(1).u16(1).u16(0x0203);  // stops before answerRows
    // These two lie past the cut. They get values other than the defaults 1 and -18, so that
    // keeping them can be told from resetting them.
    program.formats().slots[0].answerRows = 2;
    program.graphSettings().defaultXMin = -7;
    root.write("My Documents/cut.suw", f.bytes());
    // A file that ends early still counts as loaded: what was read is applied, and the missing
    // block section leaves a single block.
    EXPECT_TRUE(program.loadWorkspace(u"\\My Documents\\cut.suw", 0u));
    EXPECT_EQ(program.formats().slots[0].formatCode, 0x0203);
    EXPECT_EQ(program.formats().slots[0].answerRows, 2);
    EXPECT_EQ(program.graphSettings().xGrid, 1);
    EXPECT_EQ(program.graphSettings().defaultXMin, -7);
    EXPECT_EQ(program.blockList().count(), 1);
}

// dbl stands before inc in the file but calls it, so dbl can compile only if inc is known by then.
// State 0 means compiled. The result is (4 + 1) x 2 = 10.
TEST_F(Load, FunctionBlocksThatCallEachOtherCompile) {
    FileBytes f;
    f.header(5, u"").settings(5, 5).u16(0);
    f.u16(2).blockRecord(u"inc(x)*2", u"dbl", 1).blockRecord(u"x+1", u"inc", 1);
    f.u16(1).blockRecord(u"dbl(4)", u"", 0);
    root.write("My Documents/f.suw", f.bytes());
    // Unlike the tests that use loadWorkspace, this one reads the answer without calling
    // evaluateAllBlocks: openWorkspace has already worked it out.
    ASSERT_TRUE(program.openWorkspace(u"\\My Documents\\f.suw", 0));
    EXPECT_EQ(program.functionBlocks().at(0)->state, 0);
    EXPECT_EQ(block(0).state, 0);
    EXPECT_EQ(block(0).answer->re[0], 10.0);
}

TEST_F(Load, RoundTripReproducesTheWorkspace) {
    type(u"r=3");
    type(u"s=\"text\"");
    // The second row starts with r, so the answer is right after reopening only if the variable
    // came back too.
    type(u"{1,2*i|r,4}");
    program.blockList().at(2)->name = u"M";
    program.blockList().at(2)->flags = blockflag::Degrees | 5;
    program.setDescription(u"round trip");
    program.formats().slots[0].formatCode = 0x0105;
    program.graphSettings().xGrid = 0.5;
    program.graphSettings().yOffset = 71.5;
    auto f = std::make_unique<Block>();
    f->name = u"half";
    setBlockText(program.interpreter(), *f, u"x/2");
    f->flags = 1;
    program.functionBlocks().put(0, std::move(f));
    ASSERT_TRUE(program.saveWorkspace(u"\\My Documents\\rt.suw", false));
    const std::string saved = file("My Documents/rt.suw");

    Program other(DeviceFileSystem::withRoot(root.path(), root.path() / "none"), &ui);
    ASSERT_TRUE(other.openWorkspace(u"\\My Documents\\rt.suw", 0));
    EXPECT_EQ(other.currentWorkspacePath(), u"\\My Documents\\rt.suw");
    // Three typed blocks and the empty one at the end.
    ASSERT_EQ(other.blockList().count(), 4);
    for (int i = 0; i < 4; ++i) {
        const Block& a = *program.blockList().at(i);
        const Block& b = *other.blockList().at(i);
        EXPECT_EQ(a.text, b.text) << i;
        EXPECT_EQ(a.name, b.name) << i;
        EXPECT_EQ(a.flags, b.flags) << i;
        EXPECT_EQ(a.state, b.state) << i;
    }
    // Block records carry text, name and flags but no answer, so this matrix was computed anew.
    // Elements are stored row by row: index 1 is 2*i, and index 2 is r = 3.
    const Matrix* m = other.blockList().at(2)->answer;
    ASSERT_EQ(m->rows, 2);
    EXPECT_EQ(m->im[1], 2.0);
    EXPECT_EQ(m->re[2], 3.0);
    EXPECT_EQ(other.description(), u"round trip");
    EXPECT_EQ(other.formats().slots[0].formatCode, 0x0105);
    EXPECT_EQ(other.graphSettings().xGrid, 0.5);
    EXPECT_EQ(other.graphSettings().yOffset, 71.5);
    // Saving the reopened workspace must give the same bytes, which also catches fields that the
    // checks above do not look at.
    ASSERT_TRUE(other.saveWorkspace(u"\\My Documents\\rt2.suw", false));
    const std::string again = file("My Documents/rt2.suw");
    EXPECT_EQ(again, saved) << firstDifference(again, saved);
}

}  // namespace
