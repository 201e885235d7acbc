/*
 * Feeds multi-line UTF-16 input to evaluateLines and checks the outcome handed to the callback for
 * each line. The fixture's run first applies the options to the Program, then appends each outcome
 * to one shared vector, which the tests compare as numbers, as formatted cells and as text report
 * entries. Program and vector last for a whole test, so a second run continues on the first run's
 * blocks and adds to its outcomes unless they are cleared.
 */
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "program/EvalRun.h"
#include "support/TempRoot.h"

namespace {

struct EvalRun : ::testing::Test {
    TempRoot root;
    Program program{DeviceFileSystem::withRoot(root.path(), root.path() / "none")};
    std::vector<BlockOutcome> outcomes;

    void run(const char16_t* input, EvalOptions options = {}) {
        applyEvalOptions(program, options);
        evaluateLines(program, options, input,
                      [this](const BlockOutcome& o) { outcomes.push_back(o); });
    }
};

// 32 dashes in all; the letter after them tells the angle mode, R by default and D once degrees is
// set.
const std::string Header = "--" + std::string(30, '-');

TEST_F(EvalRun, OneOutcomePerLine) {
    // Both \r\n and \n end a line, the empty third line still gets an outcome, and the final \n
    // opens no fifth. ANS(2) counts the empty line too: from line four it reaches a=4, giving 4*4
    // = 16, where skipping the empty line would give 4*5 = 20.
    run(u"2+3\r\na=4\n\na*ANS(2)\n");
    ASSERT_EQ(outcomes.size(), 4u);
    EXPECT_EQ(toUtf8(outcomes[0].text), "2+3");
    EXPECT_EQ(outcomes[0].re, std::vector<double>{5});
    EXPECT_EQ(toUtf8(outcomes[0].cells[0]), " 5.0000");
    EXPECT_EQ(outcomes[2].text, u"");
    EXPECT_EQ(outcomes[3].re, std::vector<double>{16});
    EXPECT_EQ(textReportEntry(outcomes[0]), Header + "R\n2+3\n    \t 5.0000\n\n");
    EXPECT_EQ(textReportEntry(outcomes[2]), Header + "R\n\n\n");
}

TEST_F(EvalRun, LastLineWithoutLineEnd) {
    run(u"1\n2");
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[1].re, std::vector<double>{2});
    outcomes.clear();
    run(u"");
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(EvalRun, ErrorsShowTheirMessage) {
    // A failing line does not end the run. Its report entry carries the error number and message
    // where an answer would stand, and the comment line is told apart through the same state
    // field.
    run(u"{1,2}+{1,2,3}\n*note\n");
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0].state, err::IncompatibleMatrices);
    EXPECT_EQ(toUtf8(outcomes[0].message), "Incompatible matrices");
    EXPECT_EQ(textReportEntry(outcomes[0]),
              Header + "R\n{1,2}+{1,2,3}\n\terror 51: Incompatible matrices\n\n");
    EXPECT_EQ(outcomes[1].state, err::Comment);
}

TEST_F(EvalRun, TooLongLineIsReportedWithItsText) {
    // 100 characters are over the limit, yet the outcome keeps the whole text and the next line is
    // evaluated as usual.
    const std::u16string line(100, u'1');
    run((line + u"\n2").c_str());
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0].state, err::TooLong);
    EXPECT_EQ(outcomes[0].text, line);
    EXPECT_EQ(outcomes[1].re, std::vector<double>{2});
}

TEST_F(EvalRun, EveryLineOfALongInputIsReported) {
    std::u16string input;
    for (int k = 1; k <= 150; ++k) input += fromUtf8(std::to_string(k)) + u"*2\n";
    run(input.c_str());
    ASSERT_EQ(outcomes.size(), 150u);
    for (int k = 0; k < 150; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(outcomes[size_t(k)].re, std::vector<double>{2.0 * (k + 1)});
    }
    // The list stops at 101 blocks although 150 lines were committed, so outcomes have to be taken
    // line by line through the callback; the list can't supply them all afterwards.
    EXPECT_EQ(program.blockList().count(), 101);
}

TEST_F(EvalRun, AnsStaysRightPastTheListLimit) {
    std::u16string input;
    // Each line adds 1 to the one before, starting from 0, so a single wrong ANS while the list is
    // full would carry through to the last value.
    for (int k = 0; k < 120; ++k) input += u"ANS+1\n";
    run(input.c_str());
    ASSERT_EQ(outcomes.size(), 120u);
    EXPECT_EQ(outcomes.back().re, std::vector<double>{120});
}

TEST_F(EvalRun, OptionsReachTheSlotAndTheBlocks) {
    EvalOptions options;
    options.format = 0x0502;  // Fixed, 2 decimals
    options.degrees = true;
    options.polar = true;
    run(u"3+4*i\n1.5\n", options);
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(toUtf8(outcomes[1].cells[0]), " 1.50");
    EXPECT_EQ(outcomes[0].header, fromUtf8(Header + "D"));
    // Polar changes only the formatted cell, which shows an @; the stored parts of 3+4*i stay
    // rectangular, hence im is still 4.
    EXPECT_NE(outcomes[0].cells[0].find(u'@'), std::u16string::npos);
    EXPECT_EQ(outcomes[0].im, std::vector<double>{4});
}

TEST_F(EvalRun, StringAndMatrixAnswers) {
    run(u"\"ab\"\n{1,2|3,4}\n");
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0].type, MATRIX_STRING);
    EXPECT_EQ(outcomes[0].string, u"ab");
    EXPECT_TRUE(outcomes[0].cells.empty());
    EXPECT_EQ(textReportEntry(outcomes[0]), Header + "R\n\"ab\"\n\tab\n\n");
    EXPECT_EQ(outcomes[1].type, MATRIX_MATRIX);
    EXPECT_EQ(outcomes[1].rows, 2);
    EXPECT_EQ(outcomes[1].cols, 2);
    // Values are stored row by row: {1,2|3,4} has the rows 1,2 and 3,4.
    EXPECT_EQ(outcomes[1].re, (std::vector<double>{1, 2, 3, 4}));
}

// An interrupt is asked for before each line: once it says stop, no later
// line is committed, and the count says how many were.
TEST_F(EvalRun, NoLineIsCommittedOnceStopped) {
    int asked = 0;
    const int committed = evaluateLines(
        program, {}, u"1\n2\n3\n4\n", [this](const BlockOutcome& o) { outcomes.push_back(o); },
        [&asked] { return ++asked > 2; });
    EXPECT_EQ(committed, 2);
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[1].re, std::vector<double>{2});
    EXPECT_EQ(program.blockList().count(), 3);
}

}  // namespace
