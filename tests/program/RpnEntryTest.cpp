// RPN entry as the window drives it: the "RPN/AOS" and "Undo" commands, the
// keys, and the mode kept from one run to the next.
#include "program/CommandIds.h"
#include "program/RunFixture.h"

namespace {

// Drives RPN entry through a Workbench with command ids and key presses, then checks the mode, the
// blocks and the entry line. Each test takes a Run from start() and sends RpnAos to switch the
// mode on. rpnMode() reports that switch alone, while rpnActive() also needs the active block to
// be the last one.
struct RpnEntry : RunFixture {
    static void keys(Run& run, std::initializer_list<HandheldKey> pressed) {
        uint32_t now = 1000;
        for (HandheldKey k : pressed) run.bench.press(k, now += 250);
    }
};

using K = HandheldKey;

TEST_F(RpnEntry, TheCommandSwitchesRpnEntryForTheLastBlockOnly) {
    auto run = start();
    Program& p = run->program;
    // Non-zero words show that the command resets them; from zeros the check below would pass
    // without a reset.
    p.rpnStateWords() = {7, 9};
    shell.calls.clear();
    run->bench.handleCommand(0, cmd::RpnAos);
    EXPECT_TRUE(p.rpnMode());
    EXPECT_TRUE(p.rpnActive());
    EXPECT_EQ(p.rpnStateWords(), (std::array<uint16_t, 2>{0, 0}));
    EXPECT_EQ(shell.count("repaintLegend"), 1);

    // 2 and Action commit a block and open an entry block after it; Up then leaves that last
    // block.
    keys(*run, {K::Digit2, K::Action, K::Up});
    EXPECT_FALSE(p.rpnActive()) << "not on the last block";
    keys(*run, {K::Down});
    EXPECT_TRUE(p.rpnActive());
    run->bench.handleCommand(0, cmd::InsertEquation);
    EXPECT_FALSE(p.rpnActive()) << "the inserted block is not the last";
    run->bench.handleCommand(0, cmd::DeleteEquation);
    EXPECT_TRUE(p.rpnActive());

    run->bench.handleCommand(0, cmd::RpnAos);
    EXPECT_FALSE(p.rpnMode());
    EXPECT_FALSE(p.rpnActive());
}

TEST_F(RpnEntry, TwoExeThreeExePlusAndUndo) {
    auto run = start();
    run->bench.handleCommand(0, cmd::RpnAos);
    keys(*run, {K::Digit2, K::Action, K::Digit3, K::Action});
    // Plus takes both operands: the blocks 2, 3 and entry become 2+3 and entry, so the count falls
    // from 3 to 2.
    run->bench.type(u'+', 3000);
    ASSERT_EQ(run->list().count(), 2);
    EXPECT_EQ(run->text(0), u"2+3");
    EXPECT_EQ(run->list().at(0)->answer->re[0], 5.0);
    EXPECT_EQ(run->bench.entryLine().text(), u"");
    run->bench.handleCommand(0, cmd::Undo);
    ASSERT_EQ(run->list().count(), 3);
    EXPECT_EQ(run->text(0), u"2");
    EXPECT_EQ(run->text(1), u"3");
    EXPECT_TRUE(run->program.rpnActive());
}

TEST_F(RpnEntry, TheModeSurvivesARestart) {
    {
        // The scope destroys the first run before the second starts, so mode and block can only
        // come back from the shared root.
        auto run = start();
        run->bench.handleCommand(0, cmd::RpnAos);
        keys(*run, {K::Digit4, K::Action});
        ASSERT_TRUE(run->bench.shutDown());
    }
    auto again = start();
    EXPECT_TRUE(again->program.rpnMode());
    EXPECT_TRUE(again->program.rpnActive()) << "the default workspace ends on its entry block";
    EXPECT_EQ(again->text(0), u"4");
}

}  // namespace
