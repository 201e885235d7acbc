// The little-endian reader and writer under the file codecs.
#include <gtest/gtest.h>

#include <cmath>

#include "workspace/files/ByteReader.h"
#include "workspace/files/ByteWriter.h"

namespace {

TEST(ByteReader, ReadsLittleEndianFields) {
    // The fields take 2+4+2+8+1 = 17 bytes, exactly the input. FE FF is 0xFFFE, or -2 when signed,
    // and the eight bytes ending in F8 3F are 1.5.
    const std::vector<uint8_t> bytes = {0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0xFE, 0xFF,
                                        0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 0x41};
    ByteReader in(bytes);
    uint16_t a;
    uint32_t b;
    int16_t c;
    double d;
    uint8_t e;
    // The && operator fixes the order of the reads, which has to follow the byte layout.
    ASSERT_TRUE(in.u16(a) && in.u32(b) && in.i16(c) && in.f64(d) && in.u8(e));
    EXPECT_EQ(a, 0x1234);
    EXPECT_EQ(b, 0x12345678u);
    EXPECT_EQ(c, -2);
    EXPECT_EQ(d, 1.5);
    EXPECT_EQ(e, 0x41);
    EXPECT_FALSE(in.cameUpShort());
}

TEST(ByteReader, ShortReadEndsEverythingAndLeavesTheOutputAlone) {
    const std::vector<uint8_t> bytes = {1, 2, 3};
    ByteReader in(bytes);
    uint32_t v = 77;
    EXPECT_FALSE(in.u32(v));
    EXPECT_EQ(v, 77u);
    // The failed read uses up the three bytes that were there, so even a one-byte read fails
    // afterwards.
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_TRUE(in.cameUpShort());
    uint8_t b = 5;
    EXPECT_FALSE(in.u8(b));
    EXPECT_EQ(b, 5);
}

TEST(ByteReader, SeekSkipAndTakeStayInside) {
    const std::vector<uint8_t> bytes(10, 9);
    ByteReader in(bytes);
    // The end itself is a valid position, and seeking back from it is allowed.
    EXPECT_TRUE(in.seek(10));
    EXPECT_TRUE(in.seek(4));
    EXPECT_TRUE(in.skip(6));
    EXPECT_FALSE(in.cameUpShort());
    EXPECT_TRUE(in.seek(0));
    EXPECT_EQ(in.take(11).size(), 0u);
    EXPECT_TRUE(in.cameUpShort());
    ByteReader far(bytes);
    // Adding SIZE_MAX to a position would wrap around; both readers must stop at the end, 10,
    // instead.
    EXPECT_FALSE(far.seek(SIZE_MAX));
    EXPECT_EQ(far.position(), 10u);
    ByteReader skip(bytes);
    EXPECT_FALSE(skip.skip(SIZE_MAX));
    EXPECT_EQ(skip.position(), 10u);
}

TEST(ByteReader, TextStopsAtZeroAndAtTheLimit) {
    ByteWriter w;
    w.units(u"abc");
    w.u16(0);
    w.units(u"zz");
    auto bytes = w.take();
    EXPECT_EQ(textFromUnits(bytes, 100), u"abc");
    EXPECT_EQ(textFromUnits(bytes, 2), u"ab");
    EXPECT_EQ(textFromUnits(std::span(bytes).first(5), 100), u"ab");  // half a unit dropped
}

TEST(ByteWriter, WritesWhatTheReaderReads) {
    ByteWriter w;
    w.u16(0xBEEF);
    w.u32(0xDEADBEEF);
    w.f64(-0.0);
    w.zeros(3);
    auto bytes = w.take();
    ASSERT_EQ(bytes.size(), 17u);
    ByteReader in(bytes);
    uint16_t a;
    uint32_t b;
    double d;
    ASSERT_TRUE(in.u16(a) && in.u32(b) && in.f64(d) && in.skip(3));
    EXPECT_EQ(a, 0xBEEF);
    EXPECT_EQ(b, 0xDEADBEEFu);
    // -0.0 compares equal to 0.0, so only the sign bit shows that it survived.
    EXPECT_TRUE(std::signbit(d));
    // The double starts at offset 2+4 = 6, so byte 13 is its highest and holds the sign.
    EXPECT_EQ(bytes[13], 0x80);
}

}  // namespace
