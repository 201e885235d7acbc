// Reading workspace files of every version, with the load options, the
// variable loads, the description and the block section.
#include <gtest/gtest.h>

#include "workspace/files/SampleFiles.h"
#include "workspace/files/WorkspaceCodec.h"

namespace {

using Which = WorkspaceReadRequest::Which;

// Decodes sample files of versions 0 to 7 and above and checks what ends up in the
// WorkspaceRecord. The tests build a file in memory, pass it with a request to decodeWorkspace,
// and compare the result code, the section flags and the contents; the description and the block
// section also have decoders of their own. Since the sample has the same content in every readable
// version, one set of expected values serves them all, apart from the differences spelled out in
// the tests. Matrix values are first flattened into plain names, types, numbers and texts so that
// they can be compared directly.
struct Variable {
    std::u16string name;
    int16_t type;
    double re;  // first cell of a number
    std::u16string text;
};

std::vector<Variable> variables(const WorkspaceRecord& ws) {
    std::vector<Variable> out;
    for (const auto& v : ws.variables) {
        Variable d{slotName(v.name), v.value->type, 0, {}};
        // A string's cells hold char16_t text, so they must not be read as doubles. For other
        // types the capacity is checked first, because a value without cells has no first cell to
        // read; its number stays 0.
        if (v.value->type == MATRIX_STRING)
            d.text = reinterpret_cast<const char16_t*>(v.value->re);
        else if (v.value->capacity)
            d.re = v.value->re[0];
        out.push_back(d);
    }
    return out;
}

std::vector<std::u16string> names(const WorkspaceRecord& ws) {
    std::vector<std::u16string> out;
    for (const auto& v : variables(ws)) out.push_back(v.name);
    return out;
}

// The file bytes are gone when this returns, so the record must own whatever the tests look at
// afterwards. The default request loads the whole workspace.
WorkspaceRead decode(unsigned version, WorkspaceRecord& out, WorkspaceReadRequest request = {}) {
    auto file = sample::file(version);
    return decodeWorkspace(file.bytes, request, out);
}

// The sample builds the second block with the text u"", yet it is expected back without a text: an
// empty text and an absent one read the same.
const std::vector<BlockRecord> SampleBlocks = {{u"1+1", std::nullopt, 0x10},
                                               {std::nullopt, u"named", 3}};
const std::vector<BlockRecord> SampleFunctions = {{u"x^2", u"Sq", 1}};

// Version 6 is decoded in full like the others but reports its own result code, which
// loadSucceeded counts as a failure. Callers therefore can't take a false answer to mean that the
// record is empty.
TEST(WorkspaceDecode, EveryReadableVersion) {
    for (unsigned version = 1; version <= 6; ++version) {
        SCOPED_TRACE("version " + std::to_string(version));
        WorkspaceRecord ws;
        auto result = decode(version, ws);
        EXPECT_EQ(result, version == 6 ? WorkspaceRead::LoadedVersion6 : WorkspaceRead::Loaded);
        EXPECT_EQ(loadSucceeded(result), version != 6);
        EXPECT_EQ(ws.version, version);
        EXPECT_FALSE(ws.truncated);
        EXPECT_TRUE(ws.equationsLoaded && ws.functionsLoaded && ws.variablesLoaded);
        EXPECT_EQ(ws.description, sample::Description);
        // The three flags follow the order of the header arguments 1, 1, 0 in the sample.
        EXPECT_TRUE(ws.spareFlag);
        EXPECT_TRUE(ws.roundResults);
        EXPECT_FALSE(ws.polarForm);

        const WorkspaceSettings& s = ws.settings;
        EXPECT_EQ(ws.settingsRead, int(wsfield::Count));
        // The grids are present in the file for every version, so versions 1 and 2 must still step
        // over their 16 bytes to find the settings that follow.
        EXPECT_EQ(s.xGrid, version <= 2 ? 0 : 3);
        EXPECT_EQ(s.yGrid, version <= 2 ? 0 : 4);
        EXPECT_EQ(s.alwaysAutoscale, 1);
        EXPECT_EQ(s.squareAspect, 0);
        EXPECT_EQ(s.penWidthIndex, 1);
        EXPECT_EQ(s.formatCode, 0x0203);
        EXPECT_EQ(s.answerRows, 2);
        EXPECT_EQ(s.layoutWord, 1);
        EXPECT_EQ(s.rpnStateA, 11);
        EXPECT_EQ(s.rpnStateB, 12);
        EXPECT_EQ(s.defaultXMin, -5);
        EXPECT_EQ(s.defaultXMax, 5);
        EXPECT_EQ(s.defaultYMin, -6);
        EXPECT_EQ(s.defaultYMax, 6);
        EXPECT_EQ(s.yScale, -15);
        EXPECT_EQ(s.xScale, 17.5);
        // Version 1 stores -7 as the 16-bit word 65529, which has to be read as signed before it
        // becomes a double.
        EXPECT_EQ(s.yOffset, version == 1 ? -7 : 90.5);
        EXPECT_EQ(s.xOffset, version == 1 ? 33 : 88.25);

        auto vars = variables(ws);
        std::u16string first = version == 5 ? u"alpha" : u"a";
        std::u16string second = version == 5 ? u"s" : u"c";
        // The letter files also hold the numbers 108 and 126 in records 8 and 26. Neither may turn
        // up as a variable, which leaves only a and c.
        ASSERT_EQ(vars.size(), version == 5 ? 3u : 2u);
        EXPECT_EQ(vars[0].name, first);
        EXPECT_EQ(vars[0].type, MATRIX_NUMBER);
        EXPECT_EQ(vars[0].re, 1.5);
        EXPECT_EQ(ws.variables[0].value->im[0], 2);
        EXPECT_EQ(vars[1].name, second);
        EXPECT_EQ(vars[1].type, MATRIX_STRING);
        EXPECT_EQ(vars[1].text, u"text");

        EXPECT_EQ(ws.functions, SampleFunctions);
        EXPECT_EQ(ws.blocks, SampleBlocks);
    }
}

// The version number is recorded even for a refused file, but nothing after it is: the sample's
// description is in the header and still has to stay out of the record.
TEST(WorkspaceDecode, VersionsOutsideOneToSixAreRefusedAfterTheHeader) {
    for (unsigned version : {0u, 7u, 8u, 65535u}) {
        SCOPED_TRACE("version " + std::to_string(version));
        for (auto which : {Which::Workspace, Which::AllVariables, Which::OneVariable}) {
            WorkspaceRecord ws;
            EXPECT_EQ(decode(version, ws, {which, 0, u"a"}), WorkspaceRead::Refused);
            EXPECT_EQ(ws.version, version);
            EXPECT_FALSE(ws.equationsLoaded || ws.functionsLoaded || ws.variablesLoaded);
            EXPECT_TRUE(ws.blocks.empty() && ws.variables.empty() && ws.description.empty());
        }
        std::vector<BlockRecord> blocks;
        auto file = sample::file(version);
        EXPECT_EQ(decodeBlockSection(file.bytes, blocks), WorkspaceRead::Refused);
        EXPECT_TRUE(blocks.empty());
    }
}

// Bit 1 leaves out the equations, bit 2 the functions and bit 4 the variables, while bit 16 only
// sets compactVariablesFirst. Options 5, for example, load the functions alone. A section left out
// still has to be passed over in the file, since the functions come after the variables and the
// blocks after both.
TEST(WorkspaceDecode, LoadOptionsChooseTheSections) {
    for (unsigned version : {1u, 4u, 5u}) {
        for (uint32_t options = 0; options < 32; ++options) {
            // Values with bit 8 are not covered here, so 16 of the 32 combinations run for each
            // version.
            if (options & 8) continue;
            SCOPED_TRACE("version " + std::to_string(version) + " options " + std::to_string(options));
            WorkspaceRecord ws;
            EXPECT_EQ(decode(version, ws, {Which::Workspace, options, {}}), WorkspaceRead::Loaded);
            bool equations = !(options & 1), functions = !(options & 2), vars = !(options & 4);
            EXPECT_EQ(ws.equationsLoaded, equations);
            EXPECT_EQ(ws.functionsLoaded, functions);
            EXPECT_EQ(ws.variablesLoaded, vars);
            EXPECT_EQ(ws.compactVariablesFirst, (options & 16) != 0);
            // The equations part brings the description, the settings and the blocks together, so
            // these three checks depend on the same bit.
            EXPECT_EQ(ws.description, equations ? sample::Description : u"");
            EXPECT_EQ(ws.settingsRead, equations ? int(wsfield::Count) : 0);
            EXPECT_EQ(ws.blocks, equations ? SampleBlocks : std::vector<BlockRecord>{});
            EXPECT_EQ(ws.functions, functions ? SampleFunctions : std::vector<BlockRecord>{});
            EXPECT_EQ(ws.variables.size(), vars ? (version == 5 ? 3u : 2u) : 0u);
            EXPECT_FALSE(ws.truncated);
        }
    }
}

TEST(WorkspaceDecode, OptionThirtyTwoIsAnOrdinaryLoad) {
    WorkspaceRecord plain, with32;
    decode(5, plain);
    decode(5, with32, {Which::Workspace, 32, {}});
    // The two records are compared by the bytes they encode to, which takes in the matrix contents
    // rather than their pointers.
    EXPECT_EQ(encodeWorkspace(plain), encodeWorkspace(with32));
    EXPECT_FALSE(with32.compactVariablesFirst);
}

TEST(WorkspaceDecode, AllVariablesOfEveryVersion) {
    // Version 1's variables start 12 bytes earlier than the later versions'
    // (its origin offsets are 16-bit); version 6 keeps the letter records.
    for (unsigned version = 1; version <= 6; ++version) {
        SCOPED_TRACE("version " + std::to_string(version));
        WorkspaceRecord ws;
        // Options 3 leave out equations and functions. The 12 bytes mentioned above are two
        // doubles, 16 bytes, less two 16-bit words, 4 bytes.
        EXPECT_EQ(decode(version, ws, {Which::AllVariables, 3, {}}),
                  version == 6 ? WorkspaceRead::LoadedVersion6 : WorkspaceRead::Loaded);
        EXPECT_TRUE(ws.variablesLoaded);
        EXPECT_FALSE(ws.equationsLoaded || ws.functionsLoaded);
        EXPECT_TRUE(ws.blocks.empty() && ws.functions.empty());
        auto want = version == 5 ? std::vector<std::u16string>{u"alpha", u"s", u"b"}
                                 : std::vector<std::u16string>{u"a", u"c"};
        EXPECT_EQ(names(ws), want);
    }
}

// One lookup and its outcome. The number is compared only when the value found is not a string, so
// the entry for c carries a 0 that is not looked at.
struct OneCase {
    unsigned version;
    std::u16string wanted;
    bool found;
    std::u16string storedName;
    double re;
};

TEST(WorkspaceDecode, OneVariable) {
    // Version 5 compares whole names, so "alph" does not find "alpha". The letter versions go by
    // the first letter's distance from 'a'. For '{' that distance is 26, a record the sample does
    // fill, so letters past 'z' have to be turned down by range and not by an empty record.
    const OneCase cases[] = {
        {5, u"alpha", true, u"alpha", 1.5},
        {5, u"b", true, u"b", 7},   // the third record: two read past
        {5, u"alph", false, {}, 0},
        {5, u"zz", false, {}, 0},
        {5, u"", false, {}, 0},
        {1, u"a", true, u"a", 1.5},
        {4, u"a", true, u"a", 1.5},
        {4, u"ab", true, u"ab", 1.5},  // the first letter picks the record
        {3, u"c", true, u"c", 0},
        {4, u"b", false, {}, 0},       // a letter never set
        {4, u"i", false, {}, 0},       // the imaginary unit's record
        {4, u"B", false, {}, 0},
        {4, u"{", false, {}, 0},
        {6, u"a", true, u"a", 1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version) + " name " +
                     std::string(c.wanted.begin(), c.wanted.end()));
        WorkspaceRecord ws;
        auto result = decode(c.version, ws, {Which::OneVariable, 3, c.wanted});
        if (!c.found) {
            EXPECT_EQ(result, WorkspaceRead::VariableMissing);
            EXPECT_FALSE(loadSucceeded(result));
            EXPECT_TRUE(ws.variables.empty());
            continue;
        }
        EXPECT_EQ(result, c.version == 6 ? WorkspaceRead::LoadedVersion6 : WorkspaceRead::Loaded);
        auto vars = variables(ws);
        ASSERT_EQ(vars.size(), 1u);
        EXPECT_EQ(vars[0].name, c.storedName);
        if (vars[0].type == MATRIX_STRING)
            EXPECT_EQ(vars[0].text, u"text");
        else
            EXPECT_EQ(vars[0].re, c.re);
    }
}

TEST(WorkspaceDecode, OneVariableNameIsCutToTenCharacters) {
    FileBuilder b;
    b.header(5, 1, 0, 0, u"");
    sample::settings(b, 5);
    // The stored name has exactly ten characters, so the request matches only once its last three,
    // "KLM", are dropped. The two zeros are the function and block counts.
    b.u16(1).nameSlot(u"abcdefghij").number(5, 42, 0).u16(0).u16(0);
    WorkspaceRecord ws;
    EXPECT_EQ(decodeWorkspace(b.bytes, {Which::OneVariable, 3, u"abcdefghijKLM"}, ws),
              WorkspaceRead::Loaded);
    ASSERT_EQ(ws.variables.size(), 1u);
    EXPECT_EQ(ws.variables[0].value->re[0], 42);
}

TEST(WorkspaceDecode, Description) {
    struct Case {
        const char* what;
        FileBuilder file;
        // No value means that the file holds no description, whereas u"" is a stored one of length
        // zero.
        std::optional<std::u16string> want;
    };
    FileBuilder noDescription;
    noDescription.u16(5).zeros(14).u16(0);
    FileBuilder cut;
    // The count promises 10 bytes, five units, but only the 6 bytes of "abc" follow. What is there
    // is kept instead of being rejected.
    cut.u16(5).zeros(14).u16(10).text(u"abc", false);
    FileBuilder shortHeader;
    shortHeader.u16(5).zeros(10);
    FileBuilder longOne;
    longOne.header(5, 1, 0, 0, std::u16string(700, u'x'));
    const Case cases[] = {
        {"sample", sample::file(5), sample::Description},
        {"version 7", sample::file(7), sample::Description},
        {"empty", FileBuilder().header(5, 1, 0, 0, u""), u""},
        {"N of 0", noDescription, std::nullopt},
        {"cut short", cut, u"abc"},
        {"short header", shortHeader, std::nullopt},
        {"nothing", FileBuilder(), std::nullopt},
        {"over 499", longOne, std::u16string(wsfile::DescriptionChars, u'x')},
    };
    // The version 7 entry shows that the description can be read from a file whose workspace is
    // refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decodeDescription(c.file.bytes), c.want);
    }
}

// The blocks are the last section, so reaching them means getting past settings and variables of
// each version's own size. Version 6 fills the list even though its result code differs.
TEST(WorkspaceDecode, BlockSectionOfEveryVersion) {
    for (unsigned version = 1; version <= 6; ++version) {
        SCOPED_TRACE("version " + std::to_string(version));
        std::vector<BlockRecord> blocks;
        auto file = sample::file(version);
        EXPECT_EQ(decodeBlockSection(file.bytes, blocks),
                  version == 6 ? WorkspaceRead::LoadedVersion6 : WorkspaceRead::Loaded);
        EXPECT_EQ(blocks, SampleBlocks);
    }
}

TEST(WorkspaceDecode, NoBlocksGivesOneEmptyBlockButAnEmptyFunction) {
    WorkspaceRecord ws;
    FileBuilder b;
    b.header(5, 1, 0, 0, u"");
    sample::settings(b, 5);
    b.u16(0).u16(0).u16(0);  // no variables, functions or blocks (a variables-only save)
    EXPECT_EQ(decodeWorkspace(b.bytes, {}, ws), WorkspaceRead::Loaded);
    // With a block count of 0 the workspace load supplies one default block, while
    // decodeBlockSection below leaves its list empty.
    EXPECT_EQ(ws.blocks, std::vector<BlockRecord>{BlockRecord{}});
    std::vector<BlockRecord> functionBlocks;
    EXPECT_EQ(decodeBlockSection(b.bytes, functionBlocks), WorkspaceRead::Loaded);
    EXPECT_TRUE(functionBlocks.empty());
}

TEST(WorkspaceDecode, OutOfRangeSettingsAreTakenAsTheProgramHoldsThem) {
    FileBuilder b;
    // Any nonzero word sets a flag. 0x100 has a zero low byte, so testing only that byte would
    // lose the second flag.
    b.header(5, 7, 0x100, 2, u"");
    // Pen width 9 comes back as 2 and 40 answer rows as 3, the nearest values held; the layout
    // word 0 is replaced by 1.
    b.f64(0).f64(0).u16(0).u16(0).u16(9).u16(5).u16(40).u16(0).u16(0).u16(0);
    b.f64(-18).f64(18).f64(-10).f64(10).f64(-9).f64(4).f64(90).f64(88);
    b.u16(0).u16(0).u16(0);
    WorkspaceRecord ws;
    decodeWorkspace(b.bytes, {}, ws);
    EXPECT_TRUE(ws.spareFlag && ws.roundResults && ws.polarForm);
    EXPECT_EQ(ws.settings.penWidthIndex, 2);
    EXPECT_EQ(ws.settings.answerRows, 3);
    EXPECT_EQ(ws.settings.layoutWord, 1);
}

}  // namespace
