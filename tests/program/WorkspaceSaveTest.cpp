// Saving: the bytes of whole and variables-only files, and what a failed
// save leaves behind.
#include "program/WorkspaceFixture.h"

namespace {

using Save = WorkspaceFixture;

// The settings block of a new workspace: no grids, format 5, one answer row,
// the default ranges and their mapping on the 176 x 180 plot.
FileBytes& defaultSettings(FileBytes& f) {
    // In file order: the two grids, three graph words, the format code, the answer rows, the
    // layout word and the two RPN state words.
    f.f64(0).f64(0).u16(0).u16(0).u16(0).u16(5).u16(1).u16(1).u16(0).u16(0);
    // The ranges come first, then the scales made from them: -180/20 = -9 for y and 176/36 for x.
    // The offsets 90 and 88 are half the plot's height and width.
    return f.f64(-18).f64(18).f64(-10).f64(10).f64(-9).f64(176.0 / 36).f64(90).f64(88);
}

TEST_F(Save, NewWorkspaceIsTheDocumentedFile) {
    ASSERT_TRUE(program.saveWorkspace(u"\\My Documents\\new.suw", false));
    FileBytes f;
    f.header(5, u"");
    defaultSettings(f).u16(4);
    for (auto n : {u"x", u"y", u"z", u"t"}) f.nameSlot(n);
    for (int k = 0; k < 4; ++k) f.numberRecord(5, 0);
    // No function blocks, then one block with empty text, empty name and no flags.
    f.u16(0).u16(1).u16(0).u16(0).u32(0);
    const std::string got = file("My Documents/new.suw");
    // 20 bytes of header (N is 1 for an empty description), 96 of settings, 2 for the variable
    // count, 4 x 50 for the variables and 12 for the rest make 330.
    EXPECT_EQ(got.size(), 330u);
    EXPECT_EQ(got, f.bytes()) << firstDifference(got, f.bytes());
}

// Strings, a complex matrix, a named block with flags, function blocks in
// slots 2 and 5, a description and changed settings.
struct RichWorkspace : WorkspaceFixture {
    void SetUp() override {
        // x, y, z and t are there already, so a and m become the fifth and sixth variables;
        // expectedHead relies on that order.
        type(u"a=\"hello\"");
        type(u"m={1+2*i,3|4,5-i}");
        Block& b = *program.blockList().at(1);
        b.name = u"Area";
        b.flags = blockflag::Degrees | 2;
        define(2, u"sq", u"x*x", 1);
        define(5, u"two", u"2", 0);
        program.setDescription(u"Area of a circle");
        FormatSlot& s0 = program.formats().slots[0];
        s0.formatCode = 0x0502;
        s0.polarForm = true;
        s0.roundResults = true;
        s0.spareFlag = false;
        s0.answerRows = 3;
        GraphSettings& g = program.graphSettings();
        g.xGrid = -1;
        g.yGrid = 2.5;
        g.penWidthIndex = 2;
        g.squareAspect = 1;
        g.defaultXMin = -4;
        program.rpnStateWords() = {3, 4};
    }
    // Puts a function block into a slot. The parameter count is kept in the block's flags, which
    // is why it reappears as the last field of the saved record.
    void define(int slot, const char16_t* name, const char16_t* text, int params) {
        auto b = std::make_unique<Block>();
        b->name = name;
        setBlockText(program.interpreter(), *b, text);
        b->flags = uint32_t(params);
        program.functionBlocks().put(slot, std::move(b));
    }
    // Everything up to the end of the variable section.
    FileBytes expectedHead() {
        FileBytes f;
        // The three words after the description are the slot's switches: spareFlag off, the other
        // two on.
        f.header(5, u"Area of a circle", 0, 1, 1);
        f.f64(-1).f64(2.5).u16(0).u16(1).u16(2).u16(0x0502).u16(3).u16(1).u16(3).u16(4);
        f.f64(-4).f64(18).f64(-10).f64(10).f64(-9).f64(176.0 / 36).f64(90).f64(88);
        f.u16(6);
        for (auto n : {u"x", u"y", u"z", u"t", u"a", u"m"}) f.nameSlot(n);
        for (int k = 0; k < 4; ++k) f.numberRecord(5, 0);
        // "hello": 5 characters, S = 8 x (5/4 + 1) = 16; zero filler.
        f.u16(1).u16(1).u16(3).u32(16);
        f.w.units(u"hello");
        f.w.zeros(6 + 16);
        // m as 2 rows, 2 columns and type 2, with 4 elements x 8 = 32 bytes in each half: the real
        // parts 1, 3, 4, 5 row by row, then the imaginary parts 2, 0, 0, -1.
        f.u16(2).u16(2).u16(2).u32(32).f64(1).f64(3).f64(4).f64(5).f64(2).f64(0).f64(0).f64(-1);
        return f;
    }
};

TEST_F(RichWorkspace, SavesEveryPartByteForByte) {
    ASSERT_TRUE(program.saveWorkspace(u"\\My Documents\\rich.suw", false));
    FileBytes f = expectedHead();
    // The function blocks sit in slots 2 and 5, but the file holds just a count and the records in
    // order; the empty slots leave no trace.
    f.u16(2).blockRecord(u"x*x", u"sq", 1).blockRecord(u"2", u"two", 0);
    f.u16(3)
        .blockRecord(u"a=\"hello\"", u"", 0)
        .blockRecord(u"m={1+2*i,3|4,5-i}", u"Area", blockflag::Degrees | 2)
        .blockRecord(u"", u"", 0);
    const std::string got = file("My Documents/rich.suw");
    EXPECT_EQ(got, f.bytes()) << firstDifference(got, f.bytes());
    // Hand-checked landmarks: N at 16, the settings at 18 + 2N, V at 114 + 2N.
    const size_t n = 17;
    // Makes sure that the indexes below, up to 114 + 34 = 148, lie inside the file. N is 17
    // because it counts the 16 characters and a terminator.
    ASSERT_GT(got.size(), 116 + 2 * n);
    EXPECT_EQ(uint8_t(got[16]), n);
    // 22 bytes into the settings: two grids of 8 bytes and three words of 2. The code 0x0502 is
    // stored low byte first.
    EXPECT_EQ(uint8_t(got[18 + 2 * n + 22]), 0x02);  // formatCode's low byte
    EXPECT_EQ(uint8_t(got[18 + 2 * n + 23]), 0x05);
    EXPECT_EQ(uint8_t(got[114 + 2 * n]), 6);         // V
}

// The header, settings and variables are the same as in a whole file; only the function blocks and
// blocks are left out, each by a zero count.
TEST_F(RichWorkspace, VariablesOnlyEndsWithTwoZeroCounts) {
    ASSERT_TRUE(program.saveWorkspace(u"\\My Documents\\vars.suw", true));
    FileBytes f = expectedHead();
    f.u16(0).u16(0);
    const std::string got = file("My Documents/vars.suw");
    EXPECT_EQ(got, f.bytes()) << firstDifference(got, f.bytes());
}

TEST_F(Save, LeavesTheWorkspaceUnchanged) {
    type(u"1+2");
    ASSERT_TRUE(program.saveWorkspace(u"\\My Documents\\w.suw", false));
    EXPECT_EQ(program.blockList().count(), 2);
    EXPECT_EQ(block(0).answer->re[0], 3.0);
    EXPECT_EQ(block(0).state, 0);
}

TEST_F(Save, AFailedSaveKeepsTheOldFileWhole) {
    type(u"1+2");
    ASSERT_TRUE(program.saveWorkspace(u"\\My Documents\\w.suw", false));
    const std::string before = file("My Documents/w.suw");

    DeviceFileSystem failing = DeviceFileSystem::withRoot(root.path(), root.path() / "none");
    // Has to be set before the file system is moved into the Program, which owns it from then on.
    failing.setWriteFailureForTesting(40);
    Program other(std::move(failing), &ui);
    EXPECT_FALSE(other.saveWorkspace(u"\\My Documents\\w.suw", false));
    // The failed save was aimed at the existing file, so equal bytes mean that it was neither cut
    // short nor partly overwritten.
    EXPECT_EQ(file("My Documents/w.suw"), before);
}

TEST_F(Save, RefusedAndUnwritablePathsFail) {
    EXPECT_FALSE(program.saveWorkspace(u"\\My Documents\\..\\escape.suw", false));
    EXPECT_FALSE(program.saveWorkspace(u"relative.suw", false));
    EXPECT_FALSE(program.saveWorkspace(u"\\My Documents\\no such folder\\w.suw", false));
    // Writing a file inside makes folder.suw a directory, so a save to that name cannot succeed.
    root.write("My Documents/folder.suw/inside", "x");
    EXPECT_FALSE(program.saveWorkspace(u"\\My Documents\\folder.suw", false));
    // From My Documents, ".." would lead to the root, so this is where an accepted path would have
    // left its file.
    EXPECT_FALSE(std::filesystem::exists(root.path() / "escape.suw"));
}

}  // namespace
