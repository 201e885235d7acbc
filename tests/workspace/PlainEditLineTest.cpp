/*
 * Checks that the edit line reports its selection in ascending order and within the text, and
 * leaves the caret behind whatever replaced it.
 */
#include <gtest/gtest.h>

#include "workspace/PlainEditLine.h"

namespace {

TEST(PlainEditLine, SelectionAndReplacement) {
    PlainEditLine e;
    e.setText(u"2+3");
    int s = -1, t = -1;
    e.selection(s, t);
    EXPECT_EQ(s, 3);
    EXPECT_EQ(t, 3);
    e.setSelection(2, 1);  // given backwards
    e.selection(s, t);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(t, 2);
    // Only the "+" between 1 and 2 is replaced.
    e.replaceSelection(u"*");
    EXPECT_EQ(e.text(), u"2*3");
    e.selection(s, t);
    EXPECT_EQ(s, 2);
    EXPECT_EQ(t, 2);
    e.setSelection(-5, 50);  // clamped
    e.replaceSelection(u"x");
    EXPECT_EQ(e.text(), u"x");
    EXPECT_EQ(e.lineCount(), 1);
}

}  // namespace
