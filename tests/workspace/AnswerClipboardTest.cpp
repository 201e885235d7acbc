/*
 * Checks the text an answer puts on the clipboard, partly through answerClipboardText and partly
 * through copyAnswerToClipboard with a FakeUi that records the result. Matrices made directly with
 * newMatrix are deleted by each test, while a block's answer belongs to its list.
 */
#include <gtest/gtest.h>

#include "format/ValueText.h"
#include "platform/Text.h"
#include "support/FakeUi.h"
#include "workspace/AnswerClipboard.h"

namespace {

// Tabs separate columns and CR LF separates rows, with no line end after the last row. A positive
// number has a space where the minus sign would stand.
TEST(AnswerClipboard, TwoByTwoHasTabsAndLineEnds) {
    FormatSettings formats;
    BlockList list;
    Block& b = *list.at(0);
    ASSERT_EQ(resizeMatrix(b.answer, 2, 2), 0);
    const double values[] = {1, 2.5, -3, 4};
    for (int k = 0; k < 4; ++k) {
        b.answer->re[k] = values[k];
        b.answer->im[k] = 0;
    }
    FakeUi ui;
    copyAnswerToClipboard(ui, formats, list, 0, false);
    EXPECT_EQ(toUtf8(ui.clipboard), " 1.0000\t 2.5000\r\n-3.0000\t 4.0000");
}

// The expected text comes from formatNumber, so the test does not fix the digits. The search for
// '@' makes sure that the polar form was really used.
TEST(AnswerClipboard, ComplexElementsInPolarForm) {
    FormatSettings formats;
    Matrix* m = newMatrix(1, 2);
    m->re[0] = 3;
    m->im[0] = 4;
    m->re[1] = 1;
    m->im[1] = 0;
    const std::u16string expected =
        formatNumber(formats, 3, 4, true, true) + u"\t" + formatNumber(formats, 1, 0, true, true);
    EXPECT_EQ(toUtf8(answerClipboardText(formats, m, true)), toUtf8(expected));
    EXPECT_NE(expected.find(u'@'), std::u16string::npos);
    delMatrix(m);
}

TEST(AnswerClipboard, StringIsCopiedUnchanged) {
    FormatSettings formats;
    Matrix* m = newMatrix(1, 1);
    copyStrMatrix(m, u" two words\t");
    EXPECT_EQ(toUtf8(answerClipboardText(formats, m, false)), " two words\t");
    delMatrix(m);
}

TEST(AnswerClipboard, NumberAndEmptyAnswer) {
    FormatSettings formats;
    Matrix* m = newMatrix(1, 1);
    copyValMatrix(m, 1.5, 0);
    EXPECT_EQ(toUtf8(answerClipboardText(formats, m, false)), " 1.5000");
    delMatrix(m);
    Matrix* empty = newMatrix(0, 0);
    EXPECT_EQ(answerClipboardText(formats, empty, false), u"");
    delMatrix(empty);
}

// A new list holds one block, so index 3 is out of range. The text set beforehand shows that the
// clipboard is not even cleared.
TEST(AnswerClipboard, BadIndexCopiesNothing) {
    FormatSettings formats;
    BlockList list;
    FakeUi ui;
    ui.clipboard = u"before";
    copyAnswerToClipboard(ui, formats, list, 3, false);
    EXPECT_EQ(ui.clipboard, u"before");
}

}  // namespace
