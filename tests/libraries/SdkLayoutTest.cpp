// The records of the public header have the program's byte layout: field
// order and widths fixed, pointers at the platform's width, natural
// alignment.
#include "sumora_library.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "language/Token.h"
#include "values/Matrix.h"

namespace {

// Every expected offset past the first pointer is written in terms of this width, so one set of
// checks serves both builds: in Matrix, im is expected at 8 and capacity at 12 with 4-byte
// pointers, at 16 and 24 with 8-byte ones.
constexpr size_t P = sizeof(void*);
// Rounds up to a multiple of 8 and leaves exact multiples alone: 48 stays 48, 52 becomes 56.
constexpr size_t align8(size_t n) { return (n + 7) / 8 * 8; }

TEST(SdkLayout, MatrixIsTheProgramsRecord) {
    EXPECT_EQ(offsetof(Matrix, rows), 0u);
    EXPECT_EQ(offsetof(Matrix, cols), 2u);
    EXPECT_EQ(offsetof(Matrix, type), 4u);
    EXPECT_EQ(offsetof(Matrix, re), P);
    EXPECT_EQ(offsetof(Matrix, im), 2 * P);
    EXPECT_EQ(offsetof(Matrix, capacity), 3 * P);
    // An offset can't show the width of the last field, so its size is checked too. The null
    // pointer is never followed, because sizeof does not evaluate its operand.
    EXPECT_EQ(sizeof(((Matrix*)nullptr)->capacity), 4u);
}

TEST(SdkLayout, TokenIsSixteenBytesLikeTheProgramsToken) {
    EXPECT_EQ(sizeof(SumoraToken), 16u);
    EXPECT_EQ(offsetof(SumoraToken, code), offsetof(Token, code));
    EXPECT_EQ(offsetof(SumoraToken, reserved), offsetof(Token, reserved));
    EXPECT_EQ(offsetof(SumoraToken, operand), offsetof(Token, operand));
    // The comparisons above would still pass if both structs moved together; this literal holds
    // the operand at byte 8 on every build.
    EXPECT_EQ(offsetof(SumoraToken, operand), 8u);
}

TEST(SdkLayout, PlotRecordKeepsItsFieldOrderAndWidths) {
    EXPECT_EQ(offsetof(SumoraPlotRecord, kind), 0u);
    EXPECT_EQ(offsetof(SumoraPlotRecord, blockIndex), 2u);
    EXPECT_EQ(offsetof(SumoraPlotRecord, pointCount), 4u);
    EXPECT_EQ(offsetof(SumoraPlotRecord, pointCapacity), 6u);
    EXPECT_EQ(offsetof(SumoraPlotRecord, colour), 8u);
    EXPECT_EQ(offsetof(SumoraPlotRecord, connect), 10u);
    EXPECT_EQ(offsetof(SumoraPlotRecord, marker), 12u);
    EXPECT_EQ(offsetof(SumoraPlotRecord, xDependent), 14u);
    EXPECT_EQ(offsetof(SumoraPlotRecord, reserved1), 16u);
    EXPECT_EQ(offsetof(SumoraPlotRecord, xs), 32u);
    EXPECT_EQ(offsetof(SumoraPlotRecord, ys), 32 + P);
    EXPECT_EQ(offsetof(SumoraPlotRecord, extra), 32 + 2 * P);
    EXPECT_EQ(offsetof(SumoraPlotRecord, connectFlags), 32 + 3 * P);
    // The four pointers end at 48 or 64, both multiples of 8, so no padding is expected before the
    // extents on either width.
    const size_t extents = align8(32 + 4 * P);
    EXPECT_EQ(offsetof(SumoraPlotRecord, recXMin), extents);
    EXPECT_EQ(offsetof(SumoraPlotRecord, recXMax), extents + 8);
    EXPECT_EQ(offsetof(SumoraPlotRecord, recYMin), extents + 16);
    EXPECT_EQ(offsetof(SumoraPlotRecord, recYMax), extents + 24);
    EXPECT_EQ(offsetof(SumoraPlotRecord, label), extents + 32);
    EXPECT_EQ(sizeof(((SumoraPlotRecord*)nullptr)->label), 120u);
    // Directly after the label: 32 bytes of extents plus 120 of label make 152.
    EXPECT_EQ(offsetof(SumoraPlotRecord, rescaleRequest), extents + 152);
    EXPECT_EQ(sizeof(SumoraPlotRecord), extents + 152 + 2 * P);
    if (P == 4) {
        EXPECT_EQ(sizeof(SumoraPlotRecord), 208u);  // the handheld's record
    }
}

TEST(SdkLayout, HostTableIsFourteenWords) {
    EXPECT_EQ(sizeof(SumoraHostApi), 14 * sizeof(uintptr_t));
    EXPECT_EQ(offsetof(SumoraHostApi, tokenize), 0u);
    EXPECT_EQ(offsetof(SumoraHostApi, evaluate), 1 * P);
    EXPECT_EQ(offsetof(SumoraHostApi, releaseTokens), 2 * P);
    EXPECT_EQ(offsetof(SumoraHostApi, resolveVariable), 3 * P);
    EXPECT_EQ(offsetof(SumoraHostApi, findVariable), 4 * P);
    EXPECT_EQ(offsetof(SumoraHostApi, addVariable), 5 * P);
    EXPECT_EQ(offsetof(SumoraHostApi, scriptDirectory), 6 * P);
    EXPECT_EQ(offsetof(SumoraHostApi, zero7), 7 * P);
    EXPECT_EQ(offsetof(SumoraHostApi, passThrough10), 10 * P);
    EXPECT_EQ(offsetof(SumoraHostApi, showError), 13 * P);
}

}  // namespace
