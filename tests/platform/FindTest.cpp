/*
 * Checks which names find() returns for a device pattern, in what order and with which attributes.
 * The fixture fills a root with ordinary, read-only and oddly named entries, and listing()
 * flattens a result into one string so that a whole listing is compared at once. Further tests
 * cover folders that are listed without existing on the host, characters outside the basic plane,
 * and the layout with separate folders in place of one root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/DeviceFileSystem.h"
#include "platform/Text.h"
#include "support/TempRoot.h"

namespace fs = std::filesystem;

namespace {

// "name:attributes" for every entry, in the order found.
std::string listing(const std::vector<FindEntry>& entries) {
    std::string out;
    for (const auto& e : entries) {
        out += toUtf8(e.name);
        // The folder mark wins over the read-only one, so a read-only folder shows as :DR, a
        // read-only file as :R and a plain file as :N.
        out += e.isFolder() ? ":D" : e.isReadOnly() ? ":R" : ":N";
        if (e.isFolder() && e.isReadOnly()) out += "R";
        // The space follows each entry, the last one too, so expected strings end in a space and
        // an empty result stays an empty string.
        out += " ";
    }
    return out;
}

struct FindCase {
    std::u16string pattern;
    std::string expected;
};

class Find : public ::testing::Test {
protected:
    void SetUp() override {
        // Five bytes, which the size check further down relies on.
        tmp.write("root/My Documents/Area.suw", "12345");
        tmp.write("root/My Documents/alpha2.suw", "");
        tmp.write("root/My Documents/report.txt", "r");
        tmp.write("root/My Documents/README", "no dot");
        // The two bytes are the UTF-8 form of U+00E9, a single UTF-16 unit in the device name.
        tmp.write("root/My Documents/caf\xC3\xA9.suw", "");
        tmp.write("root/My Documents/Scripts/Inner.suw", "");
        // Writing x makes a folder whose own name ends in .suw, to show that patterns select
        // folders as well as files.
        tmp.write("root/My Documents/folder.suw/x", "");
        tmp.write("root/My Documents/locked.suw", "");
        fs::permissions(tmp.path() / "root/My Documents/locked.suw", fs::perms::owner_write | fs::perms::group_write |
                        fs::perms::others_write, fs::perm_options::remove);
        // Host names that no device path can name are left out.
        tmp.write("root/My Documents/bad\xFF.suw", "");
        // On the host this backslash is part of a single name, but in a device path it would split
        // the name in two.
        tmp.write("root/My Documents/back\\slash.suw", "");
        tmp.write("root/My Documents/colon:.suw", "");
        // This name has no character that the path rules refuse, yet the *.* listing must leave it
        // out.
        tmp.write("root/My Documents/.sumora-tmp-ab12cd", "half");
        tmp.write("root/Notes/n.txt", "");
    }
    DeviceFileSystem files() const { return DeviceFileSystem::withRoot(tmp.path() / "root", tmp.path() / "bundled"); }

    TempRoot tmp;
};

TEST_F(Find, PatternsSelectNamesAndReportAttributes) {
    const FindCase cases[] = {
        {u"\\My Documents\\*.suw", "Area.suw:N alpha2.suw:N caf\xC3\xA9.suw:N folder.suw:D locked.suw:R "},
        {u"\\My Documents\\*.*",
         "Area.suw:N README:N Scripts:D alpha2.suw:N caf\xC3\xA9.suw:N folder.suw:D locked.suw:R report.txt:N "},
        {u"\\My Documents\\*", "Area.suw:N README:N Scripts:D alpha2.suw:N caf\xC3\xA9.suw:N folder.suw:D "
                               "locked.suw:R report.txt:N "},
        {u"\\My Documents\\*.txt", "report.txt:N "},
        {u"\\My Documents\\??????.suw", "alpha2.suw:N folder.suw:D locked.suw:R "},
        {u"\\My Documents\\????.suw", "Area.suw:N caf\xC3\xA9.suw:N "},
        {u"\\My Documents\\a*.*", "alpha2.suw:N "},
        {u"\\My Documents\\Area.suw", "Area.suw:N "},
        {u"\\My Documents\\area.suw", ""},                // names keep their case
        {u"\\My Documents\\Scripts\\*.suw", "Inner.suw:N "},
        {u"\\Storage\\My Documents\\*.txt", ""},           // with a root, its own folder
        {u"\\My Documents\\*.dll", ""},
        {u"\\Missing\\*.*", ""},
        {u"\\My Documents\\report.txt\\*.*", ""},         // a file is no folder
        {u"*.suw", ""},                                     // no folder at all
        {u"\\My Documents\\", ""},                         // no pattern
        {u"\\My Documents\\a/b", ""},
        {u"\\My Documents\\..", ""},
        {u"\\My Documents\\caf\u00E9*", "caf\xC3\xA9.suw:N "},
        {u"\\My Documents\\*\xD800", ""},
        {u"\\..\\*.*", ""},
    };
    auto fsys = files();
    for (const auto& c : cases) EXPECT_EQ(listing(fsys.find(c.pattern)), c.expected) << toUtf8(c.pattern);
}

TEST_F(Find, RootListsTheHandheldsFoldersEvenBeforeTheyExist) {
    auto fsys = files();
    // Only My Documents and Notes were written by SetUp; Program Files and Storage come from the
    // mounts. My Documents comes from both sides and must appear once.
    EXPECT_EQ(listing(fsys.find(u"\\*.*")), "My Documents:D Notes:D Program Files:D Storage:D ");
    EXPECT_EQ(listing(fsys.find(u"\\Storage\\*.*")), "My Documents:D ");
    EXPECT_EQ(listing(fsys.find(u"\\Program Files\\*.*")), "Sumora:D ");
    EXPECT_EQ(listing(fsys.find(u"\\S*")), "Storage:D ");
    // The pattern applies to the folders supplied by mounts too, otherwise they would turn up
    // here.
    EXPECT_EQ(listing(fsys.find(u"\\*.suw")), "");
    // Covers the empty path and a trailing backslash as well, which must name the same folders as
    // the plain spelling.
    const char16_t* folders[] = {u"", u"\\", u"\\Storage", u"\\Storage\\My Documents", u"\\Program Files",
                                 u"\\Program Files\\Sumora\\", u"\\My Documents"};
    for (const char16_t* f : folders) {
        EXPECT_TRUE(fsys.isFolder(f)) << toUtf8(f);
        EXPECT_TRUE(fsys.exists(f)) << toUtf8(f);
        EXPECT_EQ(fsys.attributes(f), fileattr::Folder) << toUtf8(f);
    }
}

TEST_F(Find, SizesAndNamesComeBackAsStored) {
    auto found = files().find(u"\\My Documents\\*.suw");
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0].name, u"Area.suw");
    EXPECT_EQ(found[0].size, 5u);
    // Index 2 follows from the sorted order Area, alpha2, then the accented name. The UTF-8 host
    // name comes back as UTF-16.
    EXPECT_EQ(found[2].name, u"caf\u00E9.suw");
    // A found name opens as it is.
    EXPECT_TRUE(files().readFile(u"\\My Documents\\" + found[2].name, 1 << 20).has_value());
}

TEST(FindPattern, CharactersBeyondTheBasicPlaneMatch) {
    TempRoot tmp;
    // The character U+1D11E takes four bytes on the host and two UTF-16 units in a device name, so
    // the second pattern needs two question marks for it.
    tmp.write("root/clef\xF0\x9D\x84\x9E.suw", "");
    auto fsys = DeviceFileSystem::withRoot(tmp.path() / "root", tmp.path() / "bundled");
    EXPECT_EQ(listing(fsys.find(u"\\*\U0001D11E.suw")), "clef\xF0\x9D\x84\x9E.suw:N ");
    EXPECT_EQ(listing(fsys.find(u"\\clef??.suw")), "clef\xF0\x9D\x84\x9E.suw:N ");
}

TEST(FindDefault, DocumentsShowUnderBothNames) {
    TempRoot tmp;
    tmp.write("docs/w.suw", "");
    auto fsys = DeviceFileSystem::withFolders(tmp.path() / "docs", tmp.path() / "prog", tmp.path() / "device",
                                              tmp.path() / "bundled");
    EXPECT_EQ(listing(fsys.find(u"\\My Documents\\*.suw")), "w.suw:N ");
    // With separate folders both device names lead to docs. Under a single root, \Storage\My
    // Documents has a host folder of its own instead.
    EXPECT_EQ(listing(fsys.find(u"\\Storage\\My Documents\\*.suw")), "w.suw:N ");
    EXPECT_EQ(listing(fsys.find(u"\\*.*")), "My Documents:D Program Files:D Storage:D ");
}

} // namespace
