/*
 * Paints the key legend into an image and checks its pixels, texts and indicator bitmaps at each
 * shift level. Levels 0 and 1 must draw key faces from the key table, while levels 2 to 4 show the
 * Library's picture under a coloured grid. The in-process Library fills its picture with one known
 * colour, so a single pixel tells whether it shows through.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "display/LegendArt.h"
#include "input/KeyTestHost.h"
#include "input/KeyTable.h"
#include "platform/Text.h"
#include "support/ImagePainter.h"

namespace {

constexpr int Top = 0;  // full screen's place: rows 116-179 are not the legend's

struct KeyLegend : keytest::KeyFixture, ::testing::Test {
    ImagePainter painter;
    void paint(int level, bool help = false, bool rpn = false) {
        // A new painter for each call keeps texts and pixels of an earlier paint from satisfying a
        // later check.
        painter = ImagePainter{};
        paintLegend(painter, Top, LegendState{level, help, rpn, &program.libraries()});
    }
    // Matches the whole text in the Answer font only, so a face that is merely part of a longer
    // label does not count.
    bool drewFace(std::u16string_view face) const {
        return std::any_of(painter.texts.begin(), painter.texts.end(),
                           [&](const ImagePainter::Text& t) { return t.font == FontId::Answer && t.text == face; });
    }
    bool shows(const PixelImage& indicator, int x, int y) const { return painter.shows(indicator, x, Top + y); }
};

TEST_F(KeyLegend, StripsTakeTheLevelsColour) {
    const uint32_t colours[] = {0x000000, 0x868686, 0x00AC00, 0x800000, 0x3366CC};
    for (int level = 0; level <= 4; ++level) {
        paint(level);
        // Samples the first and third rows at the top and the last two at the bottom, at the left
        // edge, middle and right edge. Together with the row 3 check below, this fixes the top
        // strip at three rows for levels 0 and 1.
        for (int y : {0, 2, 114, 115})
            for (int x : {0, 88, 175})
                EXPECT_EQ(painter.rgb(x, Top + y), colours[level]) << "level " << level << " at " << x << "," << y;
        if (level <= 1) {
            EXPECT_NE(painter.rgb(88, Top + 3), colours[level]) << "level " << level << ": 3 rows only";
        }
        EXPECT_EQ(painter.rgb(88, Top + 116), 0u) << "level " << level << ": nothing below the legend";
    }
}

TEST_F(KeyLegend, IndicatorsShowTheShiftLevelAndHelpMode) {
    paint(0);
    EXPECT_FALSE(shows(shiftIndicator(), 150, 95));
    EXPECT_FALSE(shows(helpIndicator(), 158, 88));
    paint(1);
    EXPECT_TRUE(shows(shiftIndicator(), 150, 95));
    paint(0, true);
    EXPECT_TRUE(shows(helpIndicator(), 158, 88));
    EXPECT_FALSE(shows(shiftIndicator(), 150, 95));
}

TEST_F(KeyLegend, TheRpnOverlayShowsWhileRpnEntryIsInForce) {
    addLibraries(1);
    // The badge's offset is relative to the legend art, so the art's own top has to be added.
    const int badgeY = legend::ArtTop + legend::RpnBadgeTop;
    for (int level = 0; level <= 4; ++level) {
        paint(level);
        EXPECT_FALSE(shows(rpnBadge(), legend::RpnBadgeLeft, badgeY)) << "level " << level;
        paint(level, false, true);
        EXPECT_TRUE(shows(rpnBadge(), legend::RpnBadgeLeft, badgeY)) << "level " << level;
        EXPECT_TRUE(shows(shiftIndicator(), 150, 95) == (level > 0)) << "the badge leaves the indicator be";
    }
    // Level 1: the keys whose RPN meaning differs say so.
    paint(1, false, true);
    EXPECT_TRUE(drewFace(u"+/-"));
    EXPECT_TRUE(drewFace(u"Swap"));
    EXPECT_TRUE(drewFace(u"*")) << "operators keep their faces";
    // The same level without RPN, to show that "Swap" came from the RPN flag and not from level 1
    // itself.
    paint(1);
    EXPECT_FALSE(drewFace(u"Swap"));
}

TEST_F(KeyLegend, OwnLevelsLabelEveryKeyFromTheKeyTable) {
    addLibraries(1);
    for (int level : {0, 1}) {
        paint(level);
        for (size_t cell = 0; cell < LegendLayout.size(); ++cell) {
            // Cells run left to right in rows of three: cell 4 is column 1 of row 1.
            const int x = legend::GridLeft + int(cell % 3) * legend::CellWidth;
            const int y = Top + legend::ArtTop + legend::GridTop + int(cell / 3) * legend::CellHeight;
            bool found = false;
            // One matching text is enough. It must start inside the cell and equal the face
            // exactly, so a right label in the wrong cell fails.
            for (const ImagePainter::Text& t : painter.texts)
                found |= t.font == FontId::Answer && t.x >= x && t.x < x + legend::CellWidth && t.y >= y &&
                         t.y < y + legend::CellHeight && t.text == keyFace(LegendLayout[cell], level);
            EXPECT_TRUE(found) << "level " << level << " cell " << cell;
        }
        // The program's own levels cover the Library's legend.
        EXPECT_NE(painter.rgb(30, Top + 20), keytest::mapper().legendColour) << "level " << level;
    }
}

TEST_F(KeyLegend, LibraryLevelsShowTheLibrarysLegendUnderTheirOverlay) {
    // Painted before a Library is added, because the white background is only expected without
    // one.
    paint(2);
    EXPECT_EQ(painter.rgb(30, Top + 20), 0xFFFFFFu);  // no Library: white
    addLibraries(1);
    for (int level : {2, 3, 4}) {
        paint(level);
        EXPECT_EQ(painter.rgb(30, Top + 20), keytest::mapper().legendColour) << "level " << level;
        // A pixel on the border between the first two columns, where the grid in the level's
        // colour must lie over the Library's picture.
        EXPECT_EQ(painter.rgb(legend::CellWidth, Top + 20), levelColour(level)) << "level " << level << ": grid";
        EXPECT_TRUE(painter.texts.empty());
    }
}

}  // namespace
