// The file of "Export as Text": exact bytes with CR LF, UTF-8 for text the
// 8-bit code pages lack, the question first, and a file that cannot be made.
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "program/Program.h"
#include "support/FakeUi.h"
#include "support/TempRoot.h"
#include "workspace/ExportText.h"

namespace {

struct ExportFile : ::testing::Test {
    TempRoot root;
    FakeUi ui;
    Program program{DeviceFileSystem::withRoot(root.path(), root.path() / "none"), &ui};
    void type(const char16_t* line) {
        program.editLine().setText(line);
        program.commitEditLine(CommitExecute);
    }
    std::string exported(const std::string& name) { return root.read("My Documents/" + name); }
};

const std::string Dashes(30, '-');

TEST_F(ExportFile, ExpressionsOnly) {
    type(u"1+1");
    type(u"2*3");
    ui.answers.push_back(UiAnswer::No);
    ASSERT_TRUE(program.exportText(u"\\My Documents\\eq.txt"));
    // The last, empty block gives an empty line.
    EXPECT_EQ(exported("eq.txt"), "1+1\r\n2*3\r\n\r\n");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, u"Save the equations and answers? (No saves only the equation text)");
    EXPECT_EQ(ui.boxes[0].caption, u"Save as Text");
    EXPECT_EQ(ui.boxes[0].icon, UiIcon::Question);
    EXPECT_EQ(ui.boxes[0].buttons, UiButtons::YesNo);
}

TEST_F(ExportFile, WithAnswersByteForByte) {
    type(u"{1,2|3,4}");
    type(u"\"hi\"");
    program.blockList().at(0)->name = u"Mats";
    program.blockList().at(1)->flags |= blockflag::Degrees;
    ui.answers.push_back(UiAnswer::Yes);
    ASSERT_TRUE(program.exportText(u"\\My Documents\\all.txt"));
    const std::string expected = "--Mats" + std::string(26, '-') + "R\r\n{1,2|3,4}\r\n" +
                                 "    \t 1.0000\t 2.0000\r\n    \t 3.0000\t 4.0000\r\n\r\n" +
                                 "--" + Dashes + "D\r\n\"hi\"\r\n\thi\r\n\r\n" +
                                 "--" + Dashes + "R\r\n\r\n\r\n";
    EXPECT_EQ(exported("all.txt"), expected);
}

TEST_F(ExportFile, TextBeyondLatin1IsWrittenWhole) {
    // Every character counts once when padding the header; UTF-8 keeps them
    // all, each whole, however many bytes it takes.
    type(u"\"Fläche 面積\"");
    program.blockList().at(0)->name = u"Fläche面";
    const std::string bytes = exportFileBytes(program.formats(), program.blockList(), true);
    const std::string header = "--" + toUtf8(u"Fläche面") + std::string(23, '-') + "R\r\n";
    EXPECT_EQ(bytes.substr(0, header.size()), header);
    const std::string body = toUtf8(u"\"Fläche 面積\"") + "\r\n\t" + toUtf8(u"Fläche 面積") + "\r\n\r\n";
    EXPECT_EQ(bytes.substr(header.size(), body.size()), body);
    EXPECT_EQ(fromUtf8(bytes).find(u'\uFFFD'), std::u16string::npos);
}

TEST_F(ExportFile, AFileThatCannotBeMadeFailsSilently) {
    type(u"1");
    EXPECT_FALSE(program.exportText(u"\\My Documents\\no folder\\x.txt"));
    EXPECT_FALSE(program.exportText(u"\\My Documents\\..\\x.txt"));
    EXPECT_EQ(ui.boxes.size(), 2u);  // only the two questions
    EXPECT_FALSE(std::filesystem::exists(root.path() / "x.txt"));
}

TEST_F(ExportFile, ReplacesAnOldFile) {
    root.write("My Documents/old.txt", "something much longer than the export");
    type(u"5");
    ui.answers.push_back(UiAnswer::No);
    ASSERT_TRUE(program.exportText(u"\\My Documents\\old.txt"));
    EXPECT_EQ(exported("old.txt"), "5\r\n\r\n");
}

}  // namespace
