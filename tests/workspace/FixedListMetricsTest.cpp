/*
 * Pins the pixel heights that FixedListMetrics gives a block, and the height of the list area. The
 * table gives each case its own settings, metrics and block, so nothing carries over between rows.
 * The heights are multiples of 16: a block with no answer shown takes 16, and the tallest here
 * takes 64.
 */
#include <gtest/gtest.h>

#include "format/FormatSettings.h"
#include "workspace/Block.h"
#include "workspace/FixedListMetrics.h"

namespace {

struct HeightCase {
    const char* what;
    int answerRows;
    uint16_t state;
    int rows, cols;      // numeric answer shape (0,0: a string)
    const char16_t* string;
    int height;
};

TEST(FixedListMetrics, HeightsFollowTheDisplayRules) {
    // With three rows allowed, a 1x2 answer takes 48 but a 1x1 takes 32, so the height is not just
    // one line per matrix row.
    const HeightCase cases[] = {
        {"1x1, one row", 1, 0, 1, 1, nullptr, 32},
        {"2x3, three rows", 3, 0, 2, 3, nullptr, 64},
        {"1x2, three rows", 3, 0, 1, 2, nullptr, 48},
        {"script setting", 0, 0, 2, 2, nullptr, 16},
        {"comment", 3, err::Comment, 1, 1, nullptr, 16},
        {"error", 3, err::LibraryDivideByZero, 2, 2, nullptr, 32},
        {"rows above 3 count as 3", 9, 0, 5, 1, nullptr, 64},
        {"short string", 3, 0, 0, 0, u"abc", 32},
        {"string of two lines", 3, 0, 0, 0, u"abcdefghijklmnopqrstuvwxyz0123", 48},
        {"long string, one row", 1, 0, 0, 0, u"abcdefghijklmnopqrstuvwxyz0123", 32},
    };
    for (const HeightCase& c : cases) {
        SCOPED_TRACE(c.what);
        FormatSettings formats;
        formats.currentSlot().answerRows = int16_t(c.answerRows);
        FixedListMetrics metrics(&formats);
        Block b;
        b.state = c.state;
        // A null string selects the numeric shape, so rows and cols are ignored in the string
        // cases.
        if (c.string)
            copyStrMatrix(b.answer, c.string);
        else
            resizeMatrix(b.answer, uint16_t(c.rows), uint16_t(c.cols));
        EXPECT_EQ(metrics.blockHeight(b, false), c.height);
    }
}

TEST(FixedListMetrics, AreaAndDefaults) {
    FixedListMetrics metrics;
    EXPECT_EQ(metrics.listAreaHeight(), 180);
    Block b;
    EXPECT_EQ(metrics.blockHeight(b, true), 32);
    metrics.setListAreaHeight(64);
    EXPECT_EQ(metrics.listAreaHeight(), 64);
}

}  // namespace
