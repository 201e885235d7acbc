/*
 * Sends handheld keys and typed characters to the workbench and checks the edit line, the commands
 * posted to the shell, the legend's strips, the help indicator and the full-screen legend. Presses
 * build on one another within a test, so their order matters. Colour and indicator checks paint
 * the bench into a fresh ImagePainter after the keys and read what was really drawn.
 */
#include <gtest/gtest.h>

#include "display/LegendArt.h"
#include "platform/Text.h"
#include "program/Workbench.h"
#include "support/WorkbenchFixture.h"
#include "support/ImagePainter.h"

namespace {

struct WorkbenchKeys : WorkbenchFixture {
    // The colour of the legend's strips as painted (-1: top and bottom differ).
    int64_t stripColour() {
        ImagePainter painter;
        bench.paint(painter);
        const int y = bench.screen().legendY;
        const uint32_t strip = painter.rgb(20, y + 1);
        // Both samples are taken relative to legendY, so this also works when the legend has moved
        // to the top. The wider int64_t keeps -1 apart from every 32-bit colour.
        return painter.rgb(20, y + 115) == strip ? int64_t(strip) : -1;
    }
};

TEST_F(WorkbenchKeys, HandheldKeysAndTypedCharactersEditAndCommit) {
    using K = HandheldKey;
    press({K::Digit1, K::Digit2, K::Pound, K::Star});
    EXPECT_EQ(entry(), "12+");
    press({K::Back});
    EXPECT_EQ(entry(), "12");
    type(u"*3");  // typed characters go in as they are
    EXPECT_EQ(entry(), "12*3");
    press({K::Action});
    ASSERT_EQ(program.blockList().count(), 2);
    EXPECT_EQ(toUtf8(*program.blockList().at(0)->text), "12*3");
    EXPECT_GE(shell.count("repaintList"), 1);

    press({K::Record, K::VolumeDown});
    EXPECT_EQ(shell.posted, (std::vector<int>{40125}));  // Record holds off the next hot key
    // Once the clock has moved on by 1000 the hold is over, and the same VolumeDown that posted
    // nothing above now posts 40175.
    now += 1000;
    press({K::VolumeDown});
    EXPECT_EQ(shell.posted, (std::vector<int>{40125, 40175}));
}

TEST_F(WorkbenchKeys, TheLegendStripsShowTheShiftLevel) {
    EXPECT_EQ(stripColour(), 0x000000);
    press({HandheldKey::Pound});
    EXPECT_EQ(stripColour(), 0x868686);
    // Counted with the press above, this makes three in a row; the digit after them uses up the
    // shift and turns the strips black again.
    press({HandheldKey::Pound, HandheldKey::Pound});
    EXPECT_EQ(stripColour(), 0x800000);
    press({HandheldKey::Digit5});
    EXPECT_EQ(stripColour(), 0x000000);
    EXPECT_GE(shell.count("repaintLegend"), 4);
}

TEST_F(WorkbenchKeys, VolUpShowsAndHidesTheHelpIndicator) {
    const auto helpShown = [this] {
        ImagePainter painter;
        bench.paint(painter);
        return painter.shows(helpIndicator(), 158, bench.screen().legendY + 88);
    };
    EXPECT_FALSE(helpShown());
    press({HandheldKey::VolumeUp});
    EXPECT_TRUE(helpShown());
    press({HandheldKey::VolumeUp});
    EXPECT_FALSE(helpShown());
}

TEST_F(WorkbenchKeys, FullScreenShowsTheLegendOnlyForAShiftLevel) {
    bench.screen().fullScreen = true;
    bench.screen().legendVisible = false;
    bench.screen().activeTop = 150;  // low on the screen: the legend goes to the top
    press({HandheldKey::Pound});
    EXPECT_TRUE(bench.screen().legendVisible);
    EXPECT_EQ(bench.screen().legendY, 0);
    EXPECT_EQ(stripColour(), 0x868686);
    press({HandheldKey::Digit7});
    EXPECT_FALSE(bench.screen().legendVisible);
    EXPECT_EQ(entry(), "-");
    EXPECT_GE(shell.count("repaintScreen"), 2);
}

}  // namespace
