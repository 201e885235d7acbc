// The reader's limits, hostile counts, files cut at every length, and round
// trips through the writer.
#include <gtest/gtest.h>

#include "workspace/files/SampleFiles.h"
#include "workspace/files/WorkspaceCodec.h"

namespace {

using Which = WorkspaceReadRequest::Which;

// Widens digit by digit, which is enough because decimal digits have the same codes in char and
// char16_t.
std::u16string num16(int n) {
    auto s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

// Leaves the builder just behind the version 5 settings, so whatever a test appends next is read
// as the variable count, then the function count, then the block count, each followed by its own
// entries.
FileBuilder startV5(std::u16string_view description = u"") {
    FileBuilder b;
    b.header(5, 1, 0, 0, description);
    return sample::settings(b, 5);
}

TEST(WorkspaceLimits, AFileWith150BlocksLoads101IntoTheListAndAllIntoAFunction) {
    FileBuilder b = startV5();
    // No variables, no functions, 150 blocks. The workspace list keeps indexes 0 to 100, while
    // decodeBlockSection returns the same section whole, up to index 149.
    b.u16(0).u16(0).u16(150);
    for (int i = 0; i < 150; ++i) b.block(num16(i).c_str(), nullptr, 0);
    WorkspaceRecord ws;
    EXPECT_EQ(decodeWorkspace(b.bytes, {}, ws), WorkspaceRead::Loaded);
    ASSERT_EQ(ws.blocks.size(), 101u);
    EXPECT_EQ(ws.blocks[100].text, u"100");
    std::vector<BlockRecord> functionBlocks;
    EXPECT_EQ(decodeBlockSection(b.bytes, functionBlocks), WorkspaceRead::Loaded);
    ASSERT_EQ(functionBlocks.size(), 150u);
    EXPECT_EQ(functionBlocks[149].text, u"149");
}

TEST(WorkspaceLimits, FunctionsPastThirtyAreReadPast) {
    FileBuilder b = startV5();
    b.u16(0).u16(35);
    // The name is a temporary string whose c_str() stays valid only until this statement ends, so
    // block() must be done with it by then.
    for (int i = 0; i < 35; ++i) b.block(u"1", (u"F" + num16(i)).c_str(), 0);
    // This block shows that the five surplus functions were consumed. A reader that stopped after
    // thirty would take the start of F30 for the block count.
    b.u16(1).block(u"after", nullptr, 0);
    WorkspaceRecord ws;
    decodeWorkspace(b.bytes, {}, ws);
    ASSERT_EQ(ws.functions.size(), wsfile::FunctionSlots);
    EXPECT_EQ(ws.functions[29].name, u"F29");
    ASSERT_EQ(ws.blocks.size(), 1u);
    EXPECT_EQ(ws.blocks[0].text, u"after");
    // Entries dropped because a table is full do not count as truncation; the data itself was
    // complete.
    EXPECT_FALSE(ws.truncated);
}

TEST(WorkspaceLimits, VariablesPastTheTableAreReadPast) {
    for (bool one : {false, true}) {
        FileBuilder b = startV5();
        b.u16(120);
        // All the names come first and all the values follow in the same order, so value i belongs
        // to name i. Giving v110 the number 110 makes any slip between the two runs visible.
        for (int i = 0; i < 120; ++i) b.nameSlot(u"v" + num16(i));
        for (int i = 0; i < 120; ++i) b.number(5, i, 0);
        b.u16(0).u16(1).block(u"after", nullptr, 0);
        SCOPED_TRACE(one ? "one variable" : "ordinary load");
        WorkspaceRecord ws;
        if (one) {
            // The name search runs over every name of the file.
            EXPECT_EQ(decodeWorkspace(b.bytes, {Which::OneVariable, 3, u"v110"}, ws), WorkspaceRead::Loaded);
            // The match is stored at index 0, whatever its place in the file. Its value of 110
            // shows that the 110 values before it were stepped over correctly.
            ASSERT_EQ(ws.variables.size(), 1u);
            EXPECT_EQ(ws.variables[0].value->re[0], 110);
            continue;
        }
        decodeWorkspace(b.bytes, {}, ws);
        ASSERT_EQ(ws.variables.size(), wsfile::SavedVariables);
        EXPECT_EQ(slotName(ws.variables[97].name), u"v97");
        EXPECT_EQ(ws.variables[97].value->re[0], 97);
        ASSERT_EQ(ws.blocks.size(), 1u);
        EXPECT_EQ(ws.blocks[0].text, u"after");
    }
}

TEST(WorkspaceLimits, LongDescriptionIsCutAndTheRestStillFound) {
    // The 600 units exceed what the record keeps, but the reader must still move past all of them.
    // Otherwise the leftover d units would be read as settings, and the format code and block
    // checks below would fail.
    FileBuilder b = startV5(std::u16string(600, u'd'));
    b.u16(0).u16(0).u16(1).block(u"1", nullptr, 0);
    WorkspaceRecord ws;
    decodeWorkspace(b.bytes, {}, ws);
    EXPECT_EQ(ws.description.size(), wsfile::DescriptionChars);
    EXPECT_EQ(ws.settings.formatCode, 0x0203);
    ASSERT_EQ(ws.blocks.size(), 1u);
    EXPECT_EQ(ws.blocks[0].text, u"1");
}

TEST(WorkspaceLimits, UnusableVariableIsLeftOutAndTheNextOnesRead) {
    FileBuilder b = startV5();
    b.u16(3).nameSlot(u"a").nameSlot(u"bad").nameSlot(u"c");
    // The values follow in name order: 1 for a, a hand-written one for bad with 9 in its third
    // field, then 3 for c. The reader must pass over the middle one by its exact length, or c
    // would not come out as 3.
    b.number(5, 1, 0).u16(1).u16(1).u16(9).u32(8).f64(0).f64(0).number(5, 3, 0);
    b.u16(0).u16(0);
    WorkspaceRecord ws;
    decodeWorkspace(b.bytes, {}, ws);
    ASSERT_EQ(ws.variables.size(), 2u);
    EXPECT_EQ(slotName(ws.variables[1].name), u"c");
    EXPECT_EQ(ws.variables[1].value->re[0], 3);
    WorkspaceRecord one;
    // Asking for the unusable variable by name gives the same answer as a name that is absent,
    // although the name is in the file.
    EXPECT_EQ(decodeWorkspace(b.bytes, {Which::OneVariable, 3, u"bad"}, one), WorkspaceRead::VariableMissing);
}

TEST(WorkspaceLimits, HostileCountsEndAtTheData) {
    struct Case {
        const char* what;
        FileBuilder file;
    };
    // Each file announces far more than it holds and then ends after at most one entry. In the
    // description case, 2 + 14 + 2 bytes make up the 18-byte header, whose last field claims 65535
    // units while only "ab" follows.
    const Case cases[] = {
        {"65535 variables", startV5().u16(65535).nameSlot(u"a")},
        {"65535 functions", startV5().u16(0).u16(65535).block(u"1", u"F", 0)},
        {"65535 blocks", startV5().u16(0).u16(0).u16(65535).block(u"1", nullptr, 0)},
        {"65535 description units", FileBuilder().u16(5).zeros(14).u16(65535).text(u"ab")},
        {"huge value", startV5().u16(1).nameSlot(u"a").u16(65535).u16(65535).u16(2).u32(0xFFFFFFFF)},
        {"huge text", startV5().u16(0).u16(1).u16(65535).text(u"x")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // No option bit, each of the lowest three alone, then all three together. The result must
        // be Loaded with the truncated flag set in every combination.
        for (uint32_t options : {0u, 1u, 2u, 4u, 7u}) {
            WorkspaceRecord ws;
            EXPECT_EQ(decodeWorkspace(c.file.bytes, {Which::Workspace, options, {}}, ws), WorkspaceRead::Loaded);
            EXPECT_TRUE(ws.truncated) << options;
            EXPECT_LE(ws.blocks.size(), 1u);
            EXPECT_LE(ws.functions.size(), 1u);
        }
    }
}

TEST(WorkspaceLimits, FileShorterThanItsHeaderReadsAsVersionOne) {
    // 17 is one byte short of the 18-byte header. The bytes are filled with 5, so a version taken
    // from them could not come out as 1.
    for (size_t size : {0u, 1u, 2u, 17u}) {
        SCOPED_TRACE(size);
        std::vector<uint8_t> bytes(size, 5);
        WorkspaceRecord ws;
        EXPECT_EQ(decodeWorkspace(bytes, {}, ws), WorkspaceRead::Loaded);
        EXPECT_EQ(ws.version, 1);
        EXPECT_TRUE(ws.truncated);
        EXPECT_EQ(ws.settingsRead, 0);
        EXPECT_TRUE(ws.variables.empty());
        // With no block data the list is not empty: it holds one default block.
        EXPECT_EQ(ws.blocks, std::vector<BlockRecord>{BlockRecord{}});
    }
}

TEST(WorkspaceLimits, SettingsChainStopsAtTheFirstShortField) {
    struct Case {
        size_t settingsBytes;
        int fields;
    };
    // Field ends: 8 16 18 20 22 24 26 28 30 32 40 48 56 64 72 80 88 96.
    const Case cases[] = {{0, 0}, {7, 0}, {8, 1}, {17, 2}, {18, 3}, {23, 5}, {24, 6},
                          {31, 9}, {32, 10}, {79, 15}, {80, 16}, {95, 17}, {96, 18}};
    auto full = sample::file(5);
    // The settings start after the 18 header bytes and the description, at two bytes per unit with
    // one extra unit behind the text.
    const size_t start = 18 + 2 * (sample::Description.size() + 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settingsBytes);
        WorkspaceRecord ws;
        // first() requires that many bytes to exist, so the sample must reach at least 96 bytes
        // beyond start.
        decodeWorkspace(std::span(full.bytes).first(start + c.settingsBytes), {}, ws);
        EXPECT_EQ(ws.settingsRead, c.fields);
        // FormatCode is a zero-based field index, so the field has been read once the count
        // exceeds it. Until then the record keeps its default of 5.
        EXPECT_EQ(ws.settings.formatCode, c.fields > wsfield::FormatCode ? 0x0203 : 5);
    }
}

// Everything a decoded record delivers, as comparable text.
std::string summary(const WorkspaceRecord& ws) {
    std::vector<uint8_t> bytes = encodeWorkspace(ws);
    // Built from iterators rather than a C string, so zero bytes in the encoding do not end the
    // text early.
    return std::string(bytes.begin(), bytes.end());
}

TEST(WorkspaceLimits, EveryCutOfAValidFileDecodesAPrefix) {
    for (unsigned version : {1u, 3u, 5u, 6u}) {
        auto full = sample::file(version);
        WorkspaceRecord whole;
        decodeWorkspace(full.bytes, {}, whole);
        // The last round uses the full length, so the uncut file goes through the same checks.
        for (size_t cut = 0; cut <= full.size(); ++cut) {
            auto bytes = std::span(full.bytes).first(cut);
            // Runs through every combination of the five lowest option bits.
            for (uint32_t options = 0; options < 32; ++options) {
                WorkspaceRecord ws;
                decodeWorkspace(bytes, {Which::Workspace, options, {}}, ws);
                // Truncation is required only without options; the prefix checks below hold for
                // every combination.
                if (cut < full.size() && options == 0) {
                    ASSERT_TRUE(ws.truncated) << version << " " << cut;
                }
                ASSERT_LE(ws.variables.size(), whole.variables.size());
                for (size_t i = 0; i < ws.variables.size(); ++i)
                    ASSERT_EQ(ws.variables[i].name, whole.variables[i].name) << version << " " << cut;
                for (size_t i = 0; i < ws.functions.size(); ++i)
                    ASSERT_EQ(ws.functions[i], whole.functions[i]) << version << " " << cut;
                // Blocks are not compared when option bit 0 is set, or when the list is just the
                // single default block, which stands for no block data and need not match the
                // file's first block. The & binds tighter than the ||, so the bit test needs no
                // parentheses.
                bool cutBlocks = options & 1 || ws.blocks == std::vector<BlockRecord>{BlockRecord{}};
                for (size_t i = 0; !cutBlocks && i < ws.blocks.size(); ++i)
                    ASSERT_EQ(ws.blocks[i], whole.blocks[i]) << version << " " << cut;
            }
            for (auto which : {Which::AllVariables, Which::OneVariable}) {
                WorkspaceRecord ws;
                decodeWorkspace(bytes, {which, 3, u"c"}, ws);
                ASSERT_LE(ws.variables.size(), 3u);
            }
            std::vector<BlockRecord> functionBlocks;
            decodeBlockSection(bytes, functionBlocks);
            ASSERT_LE(functionBlocks.size(), 2u);
            // The result is dropped on purpose: the call only has to return for every cut.
            decodeDescription(bytes);
        }
    }
}

TEST(WorkspaceLimits, RoundTripReproducesTheRecord) {
    for (unsigned version = 1; version <= 6; ++version) {
        SCOPED_TRACE("version " + std::to_string(version));
        auto file = sample::file(version);
        WorkspaceRecord first;
        decodeWorkspace(file.bytes, {}, first);
        auto bytes = encodeWorkspace(first);
        WorkspaceRecord second;
        EXPECT_EQ(decodeWorkspace(bytes, {}, second), WorkspaceRead::Loaded);
        // The writer produces version 5 whatever version was read, so this is compared with 5 and
        // not with the first record.
        EXPECT_EQ(second.version, 5);
        EXPECT_EQ(second.description, first.description);
        EXPECT_EQ(second.blocks, first.blocks);
        EXPECT_EQ(second.functions, first.functions);
        ASSERT_EQ(second.variables.size(), first.variables.size());
        for (size_t i = 0; i < first.variables.size(); ++i) {
            EXPECT_EQ(second.variables[i].name, first.variables[i].name);
            EXPECT_EQ(second.variables[i].value->type, first.variables[i].value->type);
        }
        // The loop above compares only names and types; differences in the encoded contents of the
        // values show up here.
        EXPECT_EQ(summary(second), summary(first));
    }
}

TEST(WorkspaceLimits, AVersionFiveFileOfTheWriterReadsBackByteForByte) {
    // The sample with the values the program holds (layoutWord 1, no empty
    // block text) is what the writer writes.
    FileBuilder file;
    file.header(5, 1, 1, 0, sample::Description);
    sample::settings(file, 5);
    // Offset 26 within the settings is where the seventh field ends and the eighth begins. The
    // patch has to follow the settings() call, because indexing does not grow the vector.
    const size_t layoutAt = 18 + 2 * (sample::Description.size() + 1) + 26;
    file.bytes[layoutAt] = 1;
    sample::namedVariables(file);
    // One function, then two blocks, each run preceded by its count. The second block has a name
    // but no text.
    file.u16(1).block(u"x^2", u"Sq", 1).u16(2).block(u"1+1", nullptr, 0x10).block(nullptr, u"named", 3);
    WorkspaceRecord ws;
    decodeWorkspace(file.bytes, {}, ws);
    EXPECT_EQ(encodeWorkspace(ws), file.bytes);
}

}  // namespace
