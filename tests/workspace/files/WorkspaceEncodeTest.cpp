// Byte-exact writing of version-5 workspace files.
#include <gtest/gtest.h>

#include "workspace/files/FileBuilder.h"
#include "workspace/files/WorkspaceCodec.h"

namespace {

// Checks the encoder by filling a WorkspaceRecord, laying out the expected version-5 file by hand
// with FileBuilder and comparing the two byte for byte. Variables reach the encoder in two ways:
// owned by the record, or as a separate list of references that own nothing, in which case the
// test deletes the matrix itself. The last test instead sends overlong texts through the encoder
// and back through the decoder.
Matrix* number(double re, double im = 0) {
    Matrix* m = newMatrix(1, 1);
    m->re[0] = re;
    m->im[0] = im;
    return m;
}

Matrix* string(const char16_t* s) {
    Matrix* m = newMatrix(0, 0);
    copyStrMatrix(m, s);
    return m;
}

// Takes over the matrix: the record's OwnedMatrix frees it, so the caller must not delete it as
// well.
void addVariable(WorkspaceRecord& ws, const char16_t* name, Matrix* value) {
    ws.variables.push_back({makeNameSlot(name), OwnedMatrix(value)});
}

// The settings block of default settings, field by field.
FileBuilder& defaultSettings(FileBuilder& b) {
    b.f64(0).f64(0);                     // grids
    b.u16(0).u16(0).u16(0);              // autoscale, square, pen width
    b.u16(5).u16(1).u16(1).u16(0).u16(0);  // format code, rows, layout, rpn words
    b.f64(-18).f64(18).f64(-10).f64(10);
    // The mapping of the default ranges: 180 rows over 20 units, 176
    // columns over 36 units.
    double yScale = 180.0 / -20.0, xScale = 176.0 / 36.0;
    // This gives -9, 176/36, 90 and 88. 176/36 has no exact double, so the expected values are
    // computed rather than typed in rounded, as the comparison is bit by bit.
    b.f64(yScale).f64(xScale).f64(-(yScale * 10)).f64(-(xScale * -18));
    return b;
}

void expectSameBytes(const std::vector<uint8_t>& got, const std::vector<uint8_t>& want) {
    // The sizes must agree before the loop indexes both vectors. A failed assertion leaves this
    // helper only, not the calling test.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        ASSERT_EQ(int(got[i]), int(want[i])) << "first difference at byte " << i;
}

TEST(WorkspaceEncode, NewWorkspaceWithOneEmptyBlock) {
    WorkspaceRecord ws;
    for (auto* name : {u"x", u"y", u"z", u"t"}) addVariable(ws, name, number(0));
    ws.blocks.emplace_back();

    FileBuilder want;
    want.header(5, 1, 0, 0, u"");
    defaultSettings(want);
    want.u16(4).nameSlot(u"x").nameSlot(u"y").nameSlot(u"z").nameSlot(u"t");
    for (int i = 0; i < 4; ++i) want.number(5, 0, 0);
    want.u16(0);                       // F
    want.u16(1).u16(0).u16(0).u32(0);  // B, one block without text or name

    auto got = encodeWorkspace(ws);
    // In file order: header, description terminator, settings, variable count, 24-byte name slots,
    // values of 10 + 2 * 8 bytes, function count, block count and an 8-byte block; 330 bytes in
    // all.
    EXPECT_EQ(got.size(), 18u + 2 + 96 + 2 + 4 * 24 + 4 * 26 + 2 + 2 + 8);
    expectSameBytes(got, want.bytes);
}

TEST(WorkspaceEncode, StringsComplexMatricesNamesFlagsAndFunctions) {
    WorkspaceRecord ws;
    ws.spareFlag = false;
    ws.roundResults = true;
    ws.polarForm = true;
    ws.description = u"Area of a box";
    // The layout word is not set here, so its default of 1 is what appears between the answer rows
    // and the two rpn words.
    WorkspaceSettings& s = ws.settings;
    s.xGrid = -1;
    s.yGrid = 2.5;
    s.alwaysAutoscale = 1;
    s.squareAspect = 1;
    s.penWidthIndex = 2;
    s.formatCode = 0x0105;
    s.answerRows = 3;
    s.rpnStateA = 7;
    s.rpnStateB = 9;
    s.defaultXMin = -1;
    s.defaultXMax = 1;
    s.defaultYMin = -2;
    s.defaultYMax = 2;
    s.yScale = -45;
    s.xScale = 88;
    s.yOffset = 90;
    s.xOffset = 88;

    addVariable(ws, u"name", string(u"hello"));  // 5 characters: S = 16
    Matrix* m = newMatrix(2, 2);
    double re[] = {1, 2, 3, 4}, im[] = {0.5, 0, -1, 0};
    for (int i = 0; i < 4; ++i) m->re[i] = re[i], m->im[i] = im[i];
    addVariable(ws, u"M", m);
    addVariable(ws, u"z", number(3, -4));
    addVariable(ws, u"unset", newMatrix(0, 0));

    ws.functions.push_back({u"w*h", u"Area", 2});
    ws.functions.push_back({u"2*r", u"Diam", 1});
    ws.blocks.push_back({u"1+2", std::nullopt, 0x11});
    ws.blocks.push_back({std::nullopt, u"nm", 0x25});
    ws.blocks.push_back({u"", std::nullopt, 0});

    FileBuilder want;
    want.header(5, 0, 1, 1, u"Area of a box");
    want.f64(-1).f64(2.5).u16(1).u16(1).u16(2).u16(0x0105).u16(3).u16(1).u16(7).u16(9);
    want.f64(-1).f64(1).f64(-2).f64(2).f64(-45).f64(88).f64(90).f64(88);
    // All name slots come before the first value, so names and values are matched by position
    // alone.
    want.u16(4).nameSlot(u"name").nameSlot(u"M").nameSlot(u"z").nameSlot(u"unset");
    // "hello": 12 bytes of characters and terminator, 4 of filler, then 16
    // bytes of the unused second array.
    want.u16(1).u16(1).u16(3).u32(16).text(u"hello").zeros(4).zeros(16);
    // Four cells of 8 bytes make the count 32, covering one array; the real array is written whole
    // before the imaginary one.
    want.u16(2).u16(2).u16(2).u32(32);
    for (double d : re) want.f64(d);
    for (double d : im) want.f64(d);
    want.number(5, 3, -4);
    want.emptyValue(5);
    want.u16(2).block(u"w*h", u"Area", 2).block(u"2*r", u"Diam", 1);
    want.u16(3).block(u"1+2", nullptr, 0x11).block(nullptr, u"nm", 0x25).block(u"", nullptr, 0);

    expectSameBytes(encodeWorkspace(ws), want.bytes);
}

// The reference list stands in for the record's own variables, and the function and block put into
// the record must not reach the file.
TEST(WorkspaceEncode, VariablesOnlyWritesZeroFunctionAndBlockCounts) {
    WorkspaceRecord ws;
    ws.functions.push_back({u"1", u"F", 0});
    ws.blocks.push_back({u"1+1", std::nullopt, 0});
    Matrix* x = number(2);
    VariableRef refs[] = {{makeNameSlot(u"x"), x}};

    FileBuilder want;
    want.header(5, 1, 0, 0, u"");
    defaultSettings(want);
    want.u16(1).nameSlot(u"x").number(5, 2, 0);
    want.u16(0).u16(0);
    expectSameBytes(encodeWorkspace(ws, refs, true), want.bytes);
    // The reference did not take ownership, so the matrix is still the test's to free, and only
    // after encoding.
    delMatrix(x);
}

TEST(WorkspaceEncode, NameSlotBytesAfterTheTerminatorAreKept) {
    WorkspaceRecord ws;
    NameSlot slot{};
    slot[0] = u'a';
    slot[2] = u'Q';  // left over in the table from a longer name
    VariableRef refs[] = {{slot, nullptr}};
    auto bytes = encodeWorkspace(ws, refs, true);
    // Header, description terminator, settings and variable count put the first name slot at byte
    // 118. Unit 2 of the slot is then 4 bytes further on, and the value record starts 24 bytes
    // after the slot does.
    size_t names = 18 + 2 + 96 + 2;
    EXPECT_EQ(bytes[names], 'a');
    EXPECT_EQ(bytes[names + 4], 'Q');
    // A missing value is written as an empty record.
    FileBuilder empty;
    empty.emptyValue(5);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + long(names) + 24, bytes.begin() + long(names) + 34),
              empty.bytes);
}

// The stored counts must match the shortened texts; otherwise the decoder would run out of step or
// report the file as truncated.
TEST(WorkspaceEncode, OverlongTextsAreCutToWhatTheReaderKeeps) {
    WorkspaceRecord ws;
    ws.description = std::u16string(600, u'd');
    ws.blocks.push_back({std::u16string(300, u't'), std::u16string(50, u'n'), 0});
    WorkspaceRecord back;
    auto bytes = encodeWorkspace(ws);
    ASSERT_EQ(decodeWorkspace(bytes, {}, back), WorkspaceRead::Loaded);
    EXPECT_EQ(back.description, std::u16string(wsfile::DescriptionChars, u'd'));
    ASSERT_EQ(back.blocks.size(), 1u);
    EXPECT_EQ(back.blocks[0].text, std::u16string(wsfile::TextChars, u't'));
    EXPECT_EQ(back.blocks[0].name, std::u16string(wsfile::NameChars, u'n'));
    EXPECT_FALSE(back.truncated);
}

}  // namespace
