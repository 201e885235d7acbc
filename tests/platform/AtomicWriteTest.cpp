#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/DeviceFileSystem.h"
#include "platform/Text.h"
#include "support/TempRoot.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> hostNames(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

class AtomicWrite : public ::testing::Test {
protected:
    void SetUp() override { tmp.write("root/My Documents/work.suw", oldBytes); }
    DeviceFileSystem files() const { return DeviceFileSystem::withRoot(tmp.path() / "root", tmp.path() / "bundled"); }
    fs::path documents() const { return tmp.path() / "root/My Documents"; }

    TempRoot tmp;
    const std::string oldBytes = std::string(5000, 'o');
};

TEST_F(AtomicWrite, FailureAtAnyPointLeavesTheOldFileWhole) {
    const std::string newBytes(20000, 'n');
    const size_t failPoints[] = {0, 1, 4999, 5000, 10000, 19999};
    for (size_t at : failPoints) {
        auto fsys = files();
        fsys.setWriteFailureForTesting(at);
        EXPECT_FALSE(fsys.writeFileAtomic(u"\\My Documents\\work.suw", newBytes)) << "failing after " << at;
        EXPECT_EQ(tmp.read("root/My Documents/work.suw"), oldBytes) << "failing after " << at;
        EXPECT_EQ(hostNames(documents()), std::vector<std::string>{"work.suw"})
            << "no temporary is left after failing at " << at;
    }
    auto fsys = files();
    fsys.setWriteFailureForTesting(std::nullopt);
    ASSERT_TRUE(fsys.writeFileAtomic(u"\\My Documents\\work.suw", newBytes));
    EXPECT_EQ(tmp.read("root/My Documents/work.suw"), newBytes);
}

TEST_F(AtomicWrite, FailedFirstSaveLeavesNoFile) {
    auto fsys = files();
    fsys.setWriteFailureForTesting(3);
    EXPECT_FALSE(fsys.writeFileAtomic(u"\\My Documents\\new.suw", "abcdef"));
    EXPECT_FALSE(fsys.exists(u"\\My Documents\\new.suw"));
    EXPECT_EQ(hostNames(documents()), std::vector<std::string>{"work.suw"});
}

TEST_F(AtomicWrite, AnUnfinishedTemporaryIsNeverListed) {
    // What a crash between writing and renaming leaves behind.
    tmp.write("root/My Documents/.sumora-tmp-Zx81ab", "half");
    auto found = files().find(u"\\My Documents\\*.*");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, u"work.suw");
}

TEST_F(AtomicWrite, ReplaceKeepsPermissionsAndLinks) {
    fs::permissions(documents() / "work.suw", fs::perms(0640));
    tmp.write("root/My Documents/real.suw", "real");
    fs::create_symlink("real.suw", documents() / "link.suw");
    auto fsys = files();
    ASSERT_TRUE(fsys.writeFileAtomic(u"\\My Documents\\work.suw", "w"));
    EXPECT_EQ(fs::status(documents() / "work.suw").permissions() & fs::perms::all, fs::perms(0640));
    ASSERT_TRUE(fsys.writeFileAtomic(u"\\My Documents\\link.suw", "through the link"));
    EXPECT_TRUE(fs::is_symlink(documents() / "link.suw"));
    EXPECT_EQ(tmp.read("root/My Documents/real.suw"), "through the link");
}

TEST_F(AtomicWrite, EmptyAndLargeContentsRoundTrip) {
    auto fsys = files();
    std::string big(3 * 65536 + 17, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    const std::string contents[] = {"", "x", big};
    for (const auto& c : contents) {
        ASSERT_TRUE(fsys.writeFileAtomic(u"\\My Documents\\work.suw", c)) << c.size();
        EXPECT_EQ(fsys.readFile(u"\\My Documents\\work.suw", 1 << 20).value_or("-"), c) << c.size();
    }
}

} // namespace
