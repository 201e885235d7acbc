// The value and block record codecs and their skip forms.
#include <gtest/gtest.h>

#include "workspace/files/FileBuilder.h"
#include "workspace/files/ValueRecords.h"

namespace {

// Checks that matrix values and text blocks keep their byte layout when written, read or passed
// over. Values go through writeMatrixRecord and are compared with bytes laid out by FileBuilder,
// while the reading tests run readMatrixRecord and readBlockRecord over one ByteReader. That
// reader's position carries from record to record, so a following record, a marker word or the
// remaining count shows whether a call consumed the right number of bytes. The helper that writes
// a matrix only borrows it, and its caller still has to delete it.
std::vector<uint8_t> written(const Matrix* m) {
    ByteWriter w;
    writeMatrixRecord(w, m);
    return w.take();
}

TEST(ValueRecords, StringByteCountFollowsTheCellRule) {
    struct Case {
        const char16_t* text;
        uint32_t size;
    };
    // The terminator counts and the size is rounded up to whole 8-byte cells: "abc" is 4 units or
    // 8 bytes, one cell, while "abcd" is 5 units or 10 bytes and takes 16.
    const Case cases[] = {{u"", 8}, {u"abc", 8}, {u"abcd", 16}, {u"hello", 16}, {u"abcdefgh", 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
        Matrix* m = newMatrix(0, 0);
        copyStrMatrix(m, c.text);
        auto bytes = written(m);
        FileBuilder want;
        want.string(5, c.text);
        EXPECT_EQ(bytes, want.bytes);
        // Three 16-bit words and the 32-bit byte count make 10 bytes, then come two arrays of that
        // size, for strings too: "hello" gives 10 + 2 * 16 = 42.
        EXPECT_EQ(bytes.size(), 10 + 2 * size_t(c.size));
        ByteReader in(bytes);
        OwnedMatrix back;
        ASSERT_EQ(readMatrixRecord(in, 5, &back), RecordRead::Whole);
        EXPECT_EQ(back->type, MATRIX_STRING);
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(back->re)), c.text);
        EXPECT_EQ(in.remaining(), 0u);
        delMatrix(m);
    }
}

// A cell holds four char16_t units. With all four used by "abcd", the last one gives way to the
// terminator and the text comes back as "abc".
TEST(ValueRecords, StringWithoutRoomForItsTerminatorGetsOne) {
    Matrix* m = newMatrix(0, 0);
    copyStrMatrix(m, u"abc");  // one cell
    auto* chars = reinterpret_cast<char16_t*>(m->re);
    chars[3] = u'd';  // no terminator left in the cell
    OwnedMatrix back;
    auto bytes = written(m);
    ByteReader again(bytes);
    ASSERT_EQ(readMatrixRecord(again, 5, &back), RecordRead::Whole);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(back->re)), u"abc");
    delMatrix(m);
}

// A null output pointer selects the skip form. Both forms must stop at the same byte, which the
// marker after the three records proves.
TEST(ValueRecords, ReadAndSkipCoverTheSameBytesInEveryVersion) {
    for (unsigned version : {1u, 3u, 4u, 5u}) {
        SCOPED_TRACE("version " + std::to_string(version));
        FileBuilder b;
        b.number(version, 1, 2).string(version, u"hello").emptyValue(version).u16(0xBEEF);
        for (bool skip : {false, true}) {
            ByteReader in(b.bytes);
            for (int i = 0; i < 3; ++i) {
                OwnedMatrix v;
                EXPECT_EQ(readMatrixRecord(in, uint16_t(version), skip ? nullptr : &v), RecordRead::Whole);
                EXPECT_EQ(bool(v), !skip);
            }
            uint16_t marker = 0;
            EXPECT_TRUE(in.u16(marker));
            EXPECT_EQ(marker, 0xBEEF);
        }
    }
}

TEST(ValueRecords, ZeroByteCountKeepsNoData) {
    FileBuilder b;
    // With no cells the record is its 10 header bytes alone, the length compared when n is written
    // back at the end.
    b.u16(1).u16(1).u16(1).u32(0);      // a number with no cells
    b.u16(1).u16(1).u16(3).u32(0);      // a string with no cells
    b.u16(0).u16(0).u16(0).u32(16).zeros(32);  // an empty record with bytes
    ByteReader in(b.bytes);
    OwnedMatrix n, s, e;
    ASSERT_EQ(readMatrixRecord(in, 5, &n), RecordRead::Whole);
    EXPECT_EQ(n->type, MATRIX_NUMBER);
    EXPECT_EQ(n->capacity, 0u);
    EXPECT_EQ(n->re, nullptr);
    ASSERT_EQ(readMatrixRecord(in, 5, &s), RecordRead::Whole);
    EXPECT_EQ(s->type, MATRIX_STRING);
    // A string keeps one cell even when the record has none, because its terminator needs a place;
    // a number without cells has a null array instead.
    EXPECT_EQ(s->capacity, 1u);
    EXPECT_EQ(reinterpret_cast<const char16_t*>(s->re)[0], 0);
    ASSERT_EQ(readMatrixRecord(in, 5, &e), RecordRead::Whole);
    EXPECT_EQ(e->type, MATRIX_EMPTY);
    EXPECT_EQ(e->capacity, 0u);
    EXPECT_EQ(in.remaining(), 0u);
    // A data-less number is written back without cells.
    EXPECT_EQ(written(n.get()), std::vector<uint8_t>(b.bytes.begin(), b.bytes.begin() + 10));
}

// Unusable means the record was understood well enough to be passed over, so the number appended
// after it must still read as Whole.
TEST(ValueRecords, UnusableRecordsAreReadPast) {
    struct Case {
        const char* what;
        FileBuilder record;
    };
    // 0xFFFF is -1 as a signed type. The 2 by 2 shape needs 4 cells, 32 bytes per array, but its
    // count of 16 covers only 2.
    const Case cases[] = {
        {"unknown type", FileBuilder().u16(1).u16(1).u16(4).u32(8).f64(1).f64(2)},
        {"negative type", FileBuilder().u16(1).u16(1).u16(0xFFFF).u32(8).f64(1).f64(2)},
        {"cells fewer than the shape", FileBuilder().u16(2).u16(2).u16(2).u32(16).zeros(32)},
        {"over the element limit", FileBuilder().u16(1000).u16(1000).u16(2).u32(8).zeros(16)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FileBuilder b = c.record;
        b.number(5, 5, 0);
        ByteReader in(b.bytes);
        OwnedMatrix v;
        EXPECT_EQ(readMatrixRecord(in, 5, &v), RecordRead::Unusable);
        EXPECT_FALSE(v);
        ASSERT_EQ(readMatrixRecord(in, 5, &v), RecordRead::Whole);
        EXPECT_EQ(v->re[0], 5);
    }
}

TEST(ValueRecords, ByteCountBeyondTheDataIsShortWithoutAllocating) {
    FileBuilder b;
    // Two arrays of 0xFFFFFFF8 bytes come to 0x1FFFFFFF0, which does not fit in 32 bits, so a
    // doubled 32-bit count would wrap.
    b.u16(0xFFFF).u16(0xFFFF).u16(2).u32(0xFFFFFFF8).zeros(64);
    ByteReader in(b.bytes);
    OwnedMatrix v;
    EXPECT_EQ(readMatrixRecord(in, 5, &v), RecordRead::Short);
    EXPECT_FALSE(v);
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_TRUE(in.cameUpShort());
}

TEST(ValueRecords, MatrixCellsBeyondTheShapeAreReadPast) {
    FileBuilder b;
    // The count of 24 gives three cells per array while the shape uses two. The imaginary part
    // starts after the third real cell, so im[0] is 3 and not 99.
    b.u16(1).u16(2).u16(2).u32(24).f64(1).f64(2).f64(99).f64(3).f64(4).f64(99).u16(7);
    ByteReader in(b.bytes);
    OwnedMatrix v;
    ASSERT_EQ(readMatrixRecord(in, 5, &v), RecordRead::Whole);
    EXPECT_EQ(v->rows, 1);
    EXPECT_EQ(v->cols, 2);
    EXPECT_EQ(v->re[1], 2);
    EXPECT_EQ(v->im[0], 3);
    EXPECT_EQ(v->im[1], 4);
    uint16_t next;
    ASSERT_TRUE(in.u16(next));
    EXPECT_EQ(next, 7);
}

TEST(ValueRecords, BlockRecordTextsAndTheirLimits) {
    FileBuilder b;
    b.block(u"1+2", u"n", 0x10);
    b.block(nullptr, nullptr, 7);
    std::u16string longText(300, u't'), longName(40, u'n');
    b.block(longText.c_str(), longName.c_str(), 1);
    b.u16(5).text(u"ab", false).u8('x');  // odd byte count: 2.5 units
    b.u16(4).text(u"a", true).u32(9);     // text with its 0 inside the count
    b.u16(0xABCD);
    ByteReader in(b.bytes);
    // The same record is reused for the reads below, so the second one must also clear the text
    // and name left by the first.
    BlockRecord r;
    ASSERT_EQ(readBlockRecord(in, &r), RecordRead::Whole);
    EXPECT_EQ(r, (BlockRecord{u"1+2", u"n", 0x10}));
    ASSERT_EQ(readBlockRecord(in, &r), RecordRead::Whole);
    EXPECT_EQ(r, (BlockRecord{std::nullopt, std::nullopt, 7}));
    ASSERT_EQ(readBlockRecord(in, &r), RecordRead::Whole);
    EXPECT_EQ(r.text, std::u16string(wsfile::TextChars, u't'));
    EXPECT_EQ(r.name, std::u16string(wsfile::NameChars, u'n'));
    ASSERT_EQ(readBlockRecord(in, &r), RecordRead::Whole);
    EXPECT_EQ(r.text, u"ab");
    EXPECT_EQ(r.name, u"a");
    EXPECT_EQ(r.flags, 9u);
    uint16_t marker;
    ASSERT_TRUE(in.u16(marker));
    EXPECT_EQ(marker, 0xABCD);
}

TEST(ValueRecords, BlockRecordSkipFormAndShortRecord) {
    FileBuilder b;
    b.block(u"abc", u"name", 3);
    size_t whole = b.size();
    ByteReader skip(b.bytes);
    EXPECT_EQ(readBlockRecord(skip, nullptr), RecordRead::Whole);
    EXPECT_EQ(skip.position(), whole);
    // Cuts the record at each length from 0 to one byte less than whole; a short read must leave
    // the caller's record as it was.
    for (size_t cut = 0; cut < whole; ++cut) {
        ByteReader in(std::span(b.bytes).first(cut));
        BlockRecord r{u"untouched", std::nullopt, 1};
        EXPECT_EQ(readBlockRecord(in, &r), RecordRead::Short) << cut;
        EXPECT_EQ(r.text, u"untouched") << cut;
    }
}

}  // namespace
