/*
 * Checks the text built from a block list without a program or a file. The fixture adds evaluated
 * blocks to its own list, and each test compares what exportListText gives, as UTF-8, with the
 * exact text or a part of it. The caller passes the line ending in.
 */
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "workspace/ExportText.h"

namespace {

struct Export : ::testing::Test {
    Interpreter in;
    FormatSettings formats;
    BlockList list;
    bool started = false;

    Block& add(const char16_t* text) {
        // Blocks the list starts with are dropped once, so the expected text holds just the added
        // ones.
        if (!started) list.blocks.clear();
        started = true;
        list.blocks.push_back(std::make_unique<Block>());
        Block& b = *list.blocks.back();
        if (text) {
            setBlockText(in, b, text);
            evaluateBlock(in, b);
        }
        return b;
    }
    std::string withAnswers() { return toUtf8(exportListText(formats, list, true, u"\r\n")); }
};

const std::string Dashes(30, '-');

TEST_F(Export, TextOnly) {
    add(u"1+1");
    add(u"2*3");
    EXPECT_EQ(toUtf8(exportListText(formats, list, false, u"\r\n")), "1+1\r\n2*3\r\n");
    list.blocks.push_back(std::make_unique<Block>());
    EXPECT_EQ(toUtf8(exportListText(formats, list, false, u"\n")), "1+1\n2*3\n\n");
}

TEST_F(Export, NumberWithHeader) {
    add(u"1+1");
    EXPECT_EQ(withAnswers(), "--" + Dashes + "R\r\n1+1\r\n    \t 2.0000\r\n\r\n");
}

TEST_F(Export, NamedDegreesBlock) {
    Block& b = add(u"7");
    b.name = u"area";
    b.flags |= blockflag::Degrees;
    // The name uses up part of the 30 dashes: 4 letters and 26 dashes keep the header's width.
    EXPECT_EQ(withAnswers(), "--area" + std::string(26, '-') + "D\r\n7\r\n    \t 7.0000\r\n\r\n");
}

TEST_F(Export, MatrixRows) {
    add(u"{1,2|3,4}");
    EXPECT_EQ(withAnswers(), "--" + Dashes +
                                 "R\r\n{1,2|3,4}\r\n    \t 1.0000\t 2.0000\r\n    \t 3.0000\t 4.0000"
                                 "\r\n\r\n");
}

TEST_F(Export, StringAnswer) {
    add(u"\"hi\"");
    EXPECT_EQ(withAnswers(), "--" + Dashes + "R\r\n\"hi\"\r\n\thi\r\n\r\n");
}

TEST_F(Export, EmptyBlocksGiveTwoEmptyLines) {
    // One block is never compiled, the other has an empty text; both export alike.
    add(nullptr);
    add(u"");
    const std::string one = "--" + Dashes + "R\r\n\r\n\r\n";
    EXPECT_EQ(withAnswers(), one + one);
}

TEST_F(Export, PolarFollowsTheSlot) {
    add(u"3+4*i");
    // Set after the evaluation, so the form is applied while exporting.
    formats.currentSlot().polarForm = true;
    const std::string text = withAnswers();
    EXPECT_NE(text.find("@"), std::string::npos) << text;
}

}  // namespace
