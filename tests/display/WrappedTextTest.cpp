/*
 * Runs drawWrappedText() on a table of strings and checks the number of lines, the pieces drawn
 * and their x positions; a second test checks which characters allow a break. Each case runs once
 * without a painter, to measure, and once with one, to draw.
 */
#include <gtest/gtest.h>

#include "display/RecordingPainter.h"
#include "display/WrappedText.h"
#include "platform/Text.h"

namespace {

struct WrapCase {
    const char* what;
    std::u16string text;
    int maxLines;
    bool graph;
    int lines;
    std::vector<std::pair<std::u16string, int>> drawn;  // text and x, line by line
};

// 6 pixels a character: 26 fit in 156, 24 in the 146 left of "...".
TEST(WrappedText, BreaksCutsAndEllipses) {
    // A break character starts the next line: in "1234567890+1234567890+1234567890" 26 characters
    // would fit, the last "+" before that is at 21, so the first line keeps 21 characters and the
    // second begins with "+". The cut before "..." has no single length: 22 characters when one
    // line is allowed, 20 on the last of two, and 24 with the graph flag.
    const WrapCase cases[] = {
        {"short", u"abc", 3, false, 1, {{u"abc", 10}}},
        {"empty", u"", 3, false, 1, {{u"", 10}}},
        {"no break character: cut where it stops fitting", u"0123456789012345678901234567890123456789", 3,
         false, 2, {{u"01234567890123456789012345", 10}, {u"67890123456789", 10}}},
        {"ends before the break found looking back", u"1234567890+1234567890+1234567890", 3, false, 2,
         {{u"1234567890+1234567890", 10}, {u"+1234567890", 10}}},
        {"break just past the fitting point", u"abcdefghijklmnopqrstuvwxyz=b", 3, false, 2,
         {{u"abcdefghijklmnopqrstuvwxyz", 10}, {u"=b", 10}}},
        {"one line allowed: four characters give way to ...", u"0123456789012345678901234567890123456789", 1,
         false, 1, {{u"0123456789012345678901", 10}, {u"...", 156}}},
        {"more than the lines allowed", std::u16string(80, u'x'), 2, false, 2,
         {{std::u16string(26, u'x'), 10}, {std::u16string(20, u'x'), 10}, {u"...", 156}}},
        {"graph window: one line cut", u"0123456789012345678901234567890", 3, true, 1,
         {{u"012345678901234567890123", 10}, {u"...", 156}}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingPainter p;
        const TextBox box{156, 10, 20, 16, c.maxLines};
        // The null painter draws nothing, yet the count must equal that of the drawing call below,
        // or measured and drawn heights would differ.
        EXPECT_EQ(drawWrappedText(p.metrics, nullptr, FontId::Answer, c.text, box, c.graph, 0, 0), c.lines);
        EXPECT_EQ(drawWrappedText(p.metrics, &p, FontId::Answer, c.text, box, c.graph, 0, 0), c.lines);
        // Guards the indexing below, and also shows that nothing but the expected texts was drawn.
        ASSERT_EQ(p.calls.size(), c.drawn.size());
        for (size_t i = 0; i < c.drawn.size(); ++i) {
            EXPECT_EQ(toUtf8(p.calls[i].text), toUtf8(c.drawn[i].first));
            EXPECT_EQ(p.calls[i].x, c.drawn[i].second);
        }
    }
}

TEST(WrappedText, TheSixteenBreakCharacters) {
    // The blank at the end of the string is the sixteenth.
    const std::u16string breaks = u"=%&'^,+-*/()|{} ";
    for (char16_t c : breaks) EXPECT_TRUE(isBreakCharacter(c)) << char(c);
    for (char16_t c : std::u16string(u"aZ09.;[]!<>\"#")) EXPECT_FALSE(isBreakCharacter(c)) << char(c);
}

}  // namespace
