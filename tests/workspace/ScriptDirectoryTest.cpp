// The script directory's rules: what a browser choice makes of it, which
// script names may name its files, and the description reader.
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "support/TempRoot.h"
#include "workspace/ScriptDirectory.h"
#include "workspace/files/ByteWriter.h"

namespace {

TEST(ScriptDirectoryChoice, FilesAreCutAndFoldersGetTheSeparator) {
    struct Case { std::u16string chosen; std::optional<std::u16string> dir; };
    const Case cases[] = {
        {u"\\My Documents\\Scripts\\Area.suw", u"\\My Documents\\Scripts\\"},
        {u"\\Storage", u"\\Storage\\"},
        {u"\\My Documents\\Scripts", u"\\My Documents\\Scripts\\"},
        {u"Area.suw", u"Area.suw\\"},  // a file name without "\" gets "\" appended
        {u"\\notes.txt", u"\\"},
        // The browser closes a chosen folder's path: kept as it is, so a
        // folder named like a file stays the folder chosen.
        {u"\\Work\\Scripts.old\\", u"\\Work\\Scripts.old\\"},
        {u"\\Work\\abc\\", u"\\Work\\abc\\"},
        {u"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scriptDirectoryFromChoice(c.chosen), c.dir) << toUtf8(c.chosen);
}

TEST(ScriptDirectoryNames, OnlyPlainNamesNameItsFiles) {
    struct Case { std::u16string name; bool ok; };
    const Case cases[] = {
        {u"Area", true},        {u"my file", true},   {u"a.b", true},     {u"面積", true},
        {u"", false},           {u"..", false},       {u"..\\x", false},  {u"a..b", false},
        {u"\\x", false},        {u"a\\b", false},     {u"a/b", false},    {u"/x", false},
        {u"C:x", false},        {u"x:", false},       {std::u16string(u"a\0b", 3), false},
    };
    for (const Case& c : cases) EXPECT_EQ(isScriptFileName(c.name), c.ok) << toUtf8(c.name);
    EXPECT_EQ(scriptFilePath(u"\\My Documents\\", u"Area"), u"\\My Documents\\Area.suw");
}

struct Description : ::testing::Test {
    TempRoot root;
    DeviceFileSystem files = DeviceFileSystem::withRoot(root.path(), root.path() / "none");
    void writeFile(uint16_t units, std::u16string_view text, size_t extra = 0) {
        ByteWriter w;
        for (int k = 0; k < 8; ++k) w.u16(k == 0 ? 5 : 0);
        w.u16(units);
        w.units(text);
        w.zeros(extra);
        const auto& d = w.data();
        root.write("My Documents/d.suw", std::string(reinterpret_cast<const char*>(d.data()), d.size()));
    }
    std::optional<std::u16string> read() { return readDescription(files, u"\\My Documents\\d.suw"); }
};

TEST_F(Description, ReadsTheHeaderAndTheText) {
    writeFile(6, std::u16string(u"Area\0", 5), 200);
    EXPECT_EQ(read(), u"Area");
}

TEST_F(Description, EmptyIsNotNone) {
    writeFile(1, std::u16string(u"\0", 1), 100);
    EXPECT_EQ(read(), u"");
}

TEST_F(Description, NoneForNoFileNoHeaderOrNZero) {
    EXPECT_EQ(read(), std::nullopt);
    writeFile(0, u"", 50);
    EXPECT_EQ(read(), std::nullopt);
    root.write("My Documents/d.suw", std::string(17, '\0'));
    EXPECT_EQ(read(), std::nullopt);
    EXPECT_EQ(readDescription(files, u"\\My Documents\\..\\d.suw"), std::nullopt);
}

TEST_F(Description, ALongOrCutTextGivesWhatTheReaderKeeps) {
    writeFile(60000, std::u16string(600, u'd'));  // N far beyond the file
    const auto text = read();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), 499u);
    writeFile(10, u"abc");  // the file ends inside the description
    EXPECT_EQ(read(), u"abc");
}

}  // namespace
