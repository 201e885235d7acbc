/*
 * Sends scripts of key presses to the key handler and checks what reaches the entry line, the
 * block list and the recording host. press() turns each script character into a key or character
 * event and moves a shared clock on; only the debounce test passes its own times. Shift level,
 * help mode and the quick-select slot carry over from one press() to the next within a test, so
 * the order of the steps matters. The framework builds a new fixture for each test, so nothing in
 * the handler or the program carries over between tests.
 */
#include <gtest/gtest.h>

#include "input/KeyFaces.h"
#include "input/KeyTestHost.h"
#include "platform/Text.h"
#include "workspace/Block.h"

namespace {

using keytest::KeyFixture;

// A row's keys are a press() script, so capitals such as B, L, R and X are keys and cannot be
// typed as letters here. Equal selStart and selEnd mean a bare caret with nothing highlighted.
struct EditCase {
    const char16_t* keys;
    const char16_t* text;
    int selStart, selEnd;  // the highlighted token afterwards
};

struct KeyHandling : KeyFixture, ::testing::Test {
    // Clears the entry line but not the handler, so a row must end at shift level 0. The last
    // check guards that: a level left over would change what the next row's first key means.
    void expectEdits(const EditCase& c) {
        program.editLine().setText(u"");
        press(c.keys);
        EXPECT_EQ(toUtf8(text()), toUtf8(c.text)) << "keys " << toUtf8(c.keys);
        EXPECT_EQ(selection(), std::make_pair(c.selStart, c.selEnd)) << "keys " << toUtf8(c.keys);
        EXPECT_EQ(keys.shiftLevel(), 0) << "keys " << toUtf8(c.keys);
    }
    std::vector<std::u16string> blockTexts() {
        std::vector<std::u16string> texts;
        for (int i = 0; i < program.blockList().count(); ++i)
            texts.push_back(program.blockList().at(i)->text.value_or(u"<none>"));
        return texts;
    }
};

TEST_F(KeyHandling, TypesAndHighlightsTheLastToken) {
    const EditCase cases[] = {
        {u"12#*", u"12+", 2, 3},     // star at level 1 is "+"
        {u"12#*B", u"12", 1, 2},     // Back deletes the highlighted "+"
        {u"12#*BB", u"1", 0, 1},
        {u"#9", u"1E", 1, 2},        // exponent on an empty line
        {u"2.#9", u"2.E", 2, 3},
        {u"3#9", u"3E", 1, 2},
        {u"x#9", u"x1E", 2, 3},
        {u"#0#1#4#5#7", u",/*=-", 4, 5},
        {u"#6", u"ANS", 0, 3},       // a run of letters is one token
        {u"#25", u"(5)", 1, 2},      // the caret between the parentheses
        {u"#3", u"[]", 0, 1},
        {u"sin", u"sin", 0, 3},
        {u"2/sinB", u"2/", 1, 2},    // Back removes the whole word
        {u"#8", u"", 0, 0},          // the Variables key: no dialog yet
        {u"#a", u"", 0, 0},          // no second function
        {u"#####5", u"5", 0, 1},     // five pounds are level 0 again
        {u"#55", u"=5", 1, 2},       // level 1 applies to one key only
        {u"12L", u"12", 0, 1},       // Left and Right step the highlight
        {u"12LR", u"12", 1, 2},
        {u"12LRR", u"12", 2, 2},
        {u"#B5", u"5", 0, 1},        // Back at a shift level only leaves it
    };
    for (const EditCase& c : cases) expectEdits(c);
}

TEST_F(KeyHandling, PoundCyclesTheLevelsAndOnlyCharacterKeysReset) {
    // Runs one step past the wrap from 4 to 0, which leaves level 1 in force for the Left and
    // Right presses below.
    for (int expected : {1, 2, 3, 4, 0, 1}) {
        press(u"#");
        EXPECT_EQ(keys.shiftLevel(), expected);
    }
    press(u"LR");  // quick-select keys keep the level
    EXPECT_EQ(keys.shiftLevel(), 1);
    press(u"7");
    EXPECT_EQ(keys.shiftLevel(), 0);
}

TEST_F(KeyHandling, HotKeysAreDebounced) {
    program.editLine().setText(u"123");
    keys.hotKey(HandheldKey::Back, 1000);
    keys.hotKey(HandheldKey::Back, 1150);  // within 200 ms: ignored
    EXPECT_EQ(toUtf8(text()), "12");
    // 201 ms after the accepted press but only 51 ms after the ignored one, so an ignored press
    // must not restart the wait.
    keys.hotKey(HandheldKey::Back, 1201);
    EXPECT_EQ(toUtf8(text()), "1");

    keys.hotKey(HandheldKey::Record, 2000);
    keys.hotKey(HandheldKey::VolumeUp, 2300);  // Record holds the next off 1,200 ms
    // Exactly 1,200 ms after Record is still too early; the press 1 ms later is the first one
    // taken.
    keys.hotKey(HandheldKey::VolumeUp, 3200);
    EXPECT_FALSE(keys.helpMode());
    keys.hotKey(HandheldKey::VolumeUp, 3201);
    EXPECT_TRUE(keys.helpMode());
    keys.hotKey(HandheldKey::VolumeDown, 3500);
    // Record and Volume Down each post a command, while the accepted Volume Up switches help mode
    // inside the handler and posts nothing.
    EXPECT_EQ(host.posted, (std::vector<int>{KeyHandler::GraphCommand, KeyHandler::FullScreenCommand}));
}

TEST_F(KeyHandling, ExeCommitsAndUpDownMoveTheActiveBlock) {
    press(u"1X2X3X");
    // Each EXE on the last block fills it and leaves a new empty block active, so three commits
    // make four blocks.
    ASSERT_EQ(program.blockList().count(), 4);
    EXPECT_EQ(host.commits, (std::vector<int>{0, 0, 0}));
    BlockList& list = program.blockList();
    EXPECT_EQ(list.activeIndex, 3);

    press(u"D");  // the last block: nothing changes
    EXPECT_EQ(list.activeIndex, 3);
    press(u"9U");  // uncommitted text is replaced by the block's
    EXPECT_EQ(list.activeIndex, 2);
    EXPECT_EQ(toUtf8(text()), "3");
    // The caret stands behind the "3" and no token is highlighted, unlike after typing it.
    EXPECT_EQ(selection(), std::make_pair(1, 1));
    // Two of these reach block 0 from block 2; the third has nowhere to go.
    press(u"UUU");  // block 0: Up changes nothing more
    EXPECT_EQ(list.activeIndex, 0);
    EXPECT_EQ(list.firstVisible, 0);
    EXPECT_EQ(blockTexts(), (std::vector<std::u16string>{u"1", u"2", u"3", u"<none>"}));
}

TEST_F(KeyHandling, DownScrollsSoTheActiveBlockEndsInTheListArea) {
    for (int i = 0; i < 8; ++i) press(u"7X");
    // Eight commits leave nine blocks with index 8 active, so eight Ups are just enough to reach
    // block 0 and scroll back to the top.
    press(u"UUUUUUUU");
    BlockList& list = program.blockList();
    ASSERT_EQ(list.activeIndex, 0);
    ASSERT_EQ(list.firstVisible, 0);
    for (int i = 1; i < list.count(); ++i) {
        press(u"D");
        ASSERT_EQ(list.activeIndex, i);
        // Adds up the blocks from the first visible one down to the active one. The active block
        // is measured with a different flag from the others, so the two heights must not be
        // swapped.
        int height = metrics.blockHeight(*list.at(i), true);
        for (int j = list.firstVisible; j < i; ++j) height += metrics.blockHeight(*list.at(j), false);
        EXPECT_LE(height, metrics.listAreaHeight()) << "active " << i;
        // Scrolling must also be minimal: showing one more block above would overflow the list
        // area. With firstVisible at 0 there is no such block to measure.
        if (list.firstVisible > 0) {
            EXPECT_GT(height + metrics.blockHeight(*list.at(list.firstVisible - 1), false), metrics.listAreaHeight())
                << "active " << i << ": scrolled further than needed";
        }
    }
}

TEST_F(KeyHandling, HelpModeShowsTheKeysHelpAndChangesNoBlock) {
    // Leaves a committed block and an uncommitted "5", so a key that still acted in help mode
    // would show up in one or the other.
    press(u"4X5");
    const std::vector<std::u16string> before = blockTexts();
    press(u"H");
    ASSERT_TRUE(keys.helpMode());
    // Six keys give four boxes, because the two pounds only raise the level for the key after
    // them. The level drops again after each explained key, so the final 7 is looked up at level
    // 0.
    press(u"X#*#67");
    EXPECT_EQ(blockTexts(), before);
    EXPECT_EQ(toUtf8(text()), "5");
    ASSERT_EQ(ui.boxes.size(), 4u);
    EXPECT_EQ(toUtf8(ui.boxes[0].caption), "EXE Help");
    EXPECT_EQ(toUtf8(ui.boxes[0].text).substr(0, 9), "Evaluates");
    EXPECT_EQ(toUtf8(ui.boxes[1].caption), "+ Help");
    EXPECT_EQ(toUtf8(ui.boxes[1].text), "+ adds two values or concatenates strings");
    EXPECT_EQ(toUtf8(ui.boxes[2].caption), "ANS Help");
    EXPECT_EQ(toUtf8(ui.boxes[2].text).substr(0, 15), "ANS recalls the");
    EXPECT_EQ(toUtf8(ui.boxes[3].text), "7");  // no help text: the key's own text
    EXPECT_EQ(ui.boxes[3].icon, UiIcon::Information);
    // The second Volume Up leaves help mode, and the 7 then types behind the untouched "5".
    press(u"H7");
    EXPECT_FALSE(keys.helpMode());
    EXPECT_EQ(toUtf8(text()), "57");
}

TEST_F(KeyHandling, LibraryKeysTypeThroughTheMapperAndAskForCommits) {
    addLibraries(1);
    press(u"##5");
    // The mapper gets the shift level and the key's character packed into one code.
    EXPECT_EQ(keytest::mapper().keyCodes, (std::vector<uint32_t>{keycode::make(2, u'5')}));
    EXPECT_EQ(toUtf8(text()), "sin");
    EXPECT_EQ(selection(), std::make_pair(0, 3));
    press(u"B");
    EXPECT_EQ(toUtf8(text()), "");

    // What the mapper's result leads to: 2 repaints the screen, 3 commits with form 0, 4 does the
    // same and gives the block colour 1, and 5 commits with form 2, which colours the block but
    // adds none.
    struct Case {
        uint32_t result;
        int blocksAfter;           // from 1 block
        std::vector<int> commits;
        unsigned colour;           // of block 0 afterwards
        int screenRepaints;
    };
    const Case cases[] = {
        {0x0, 1, {}, 0, 0},  {0x1, 1, {}, 0, 0},  {0x2, 1, {}, 0, 1},
        {0x3, 2, {0}, 0, 0}, {0x4, 2, {0}, 1, 0}, {0x5, 1, {2}, 1, 0},
        {0x13, 2, {0}, 0, 0},  // only the low 4 bits count
    };
    for (const Case& c : cases) {
        // The expected counts are absolute, so the blocks, commits and repaints of the previous
        // case have to go first.
        program.clearBlocks();
        host.commits.clear();
        host.screenRepaints = 0;
        keytest::mapper().result = c.result;
        press(u"###1");
        const std::string what = "result " + std::to_string(c.result);
        EXPECT_EQ(program.blockList().count(), c.blocksAfter) << what;
        EXPECT_EQ(host.commits, c.commits) << what;
        EXPECT_EQ(blockColour(*program.blockList().at(0)), c.colour) << what;
        EXPECT_EQ(host.screenRepaints, c.screenRepaints) << what;
    }

    // In help mode a Library key asking for a commit changes no block.
    program.clearBlocks();
    host.commits.clear();
    // The mapper still answers 0x13 from the last case, which outside help mode would commit.
    press(u"H##1");
    EXPECT_TRUE(host.commits.empty());
    EXPECT_EQ(program.blockList().count(), 1);
    EXPECT_EQ(toUtf8(ui.boxes.back().caption), "sin Help");
}

TEST_F(KeyHandling, KeypadFacesOfLibraryLevelsShowWhatTheLibraryTypes) {
    EXPECT_EQ(toUtf8(keypadFace(HandheldKey::Digit5, 2, program.libraries())), "5");  // no Library
    addLibraries(1);
    keytest::mapper().result = 0x3;  // a face never commits
    EXPECT_EQ(toUtf8(keypadFace(HandheldKey::Digit5, 3, program.libraries())), "sin");
    // A single code shows that the earlier call, made with no Library loaded, did not reach the
    // mapper.
    EXPECT_EQ(keytest::mapper().keyCodes, (std::vector<uint32_t>{keycode::make(3, u'5')}));
    // Level 1 belongs to the program, so a loaded Library does not change its faces.
    EXPECT_EQ(toUtf8(keypadFace(HandheldKey::Digit5, 1, program.libraries())), "=");
    EXPECT_EQ(toUtf8(keypadFace(HandheldKey::Pound, 3, program.libraries())), "Shift");
    // When the Library types nothing, the face falls back to the key's own level 0 text.
    keytest::mapper().types = u"";
    EXPECT_EQ(toUtf8(keypadFace(HandheldKey::Star, 4, program.libraries())), ".");
    EXPECT_EQ(program.blockList().count(), 1);
}

TEST_F(KeyHandling, LeftAndRightCycleTheQuickSelectSlotsSkippingEmptyOnes) {
    addLibraries(3);
    // Slots hold Library indexes, and -1 marks an empty slot.
    program.quickSelect() = {0, -1, 2, -1, 1};  // slot 4 is not cycled
    struct Step {
        const char16_t* keys;
        int slot, library;
    };
    // Only the first row raises the level; the others rely on Left and Right keeping it. From slot
    // 2, R passes the empty slot 3 and wraps to 0, and from 0 it passes the empty slot 1 to reach
    // 2.
    const Step steps[] = {
        {u"#L", 2, 2}, {u"L", 0, 0}, {u"R", 2, 2}, {u"R", 0, 0}, {u"R", 2, 2},
    };
    for (const Step& s : steps) {
        press(s.keys);
        EXPECT_EQ(keys.quickSlot(), s.slot) << toUtf8(s.keys);
        EXPECT_EQ(program.libraries().current(), s.library) << toUtf8(s.keys);
        EXPECT_EQ(keys.shiftLevel(), 1);
    }
    // With no slot to move to, the search must still end and leave both the slot and the current
    // Library as they were.
    program.quickSelect() = {-1, -1, -1, -1, -1};
    press(u"LR");
    EXPECT_EQ(keys.quickSlot(), 2);
    EXPECT_EQ(program.libraries().current(), 2);
}

TEST_F(KeyHandling, FullScreenShowsTheLegendForShiftLevelsAwayFromTheActiveBlock) {
    host.full = true;
    struct Case {
        int activeTop, legendY;
    };
    // The legend moves to the top once the active block starts at 112 or lower on the screen; 111
    // and 112 pin that border. An active top of -1 counts as no reason to move it.
    for (const Case& c : {Case{0, 64}, Case{111, 64}, Case{112, 0}, Case{160, 0}, Case{-1, 64}}) {
        host.top = c.activeTop;
        press(u"#");
        EXPECT_TRUE(host.legendShown);
        EXPECT_EQ(host.legendY, c.legendY) << "active top " << c.activeTop;
        press(u"5");
        EXPECT_FALSE(host.legendShown);
    }
    press(u"#B");
    EXPECT_FALSE(host.legendShown);
    // Counted from the start of the test, so the loop caused no screen repaint and the "#B" just
    // pressed caused the only one.
    EXPECT_EQ(host.screenRepaints, 1);
}

}  // namespace
