/*
 * Checks that a device path cannot reach host files beyond the folders it is mapped to, whether by
 * its spelling or through symbolic links. The fixture builds a root, a bundled folder and an
 * outside folder side by side, then plants links between them. One test sends a list of escaping
 * paths through the file system calls and the module loader, and afterwards looks at the outside
 * folder on the host for damage. Others cover listings, bundled links and separate mounts, and the
 * last shows that links staying inside still work.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/DeviceFileSystem.h"
#include "platform/SharedModule.h"
#include "platform/Text.h"
#include "support/TempRoot.h"

namespace fs = std::filesystem;

namespace {

// A root beside a folder that must never be reached through it.
class EscapeRefusal : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so this tree is laid out again each
    // time and one test's writes do not carry over to the next.
    void SetUp() override {
        tmp.write("outside/secret.txt", "secret");
        tmp.write("root/My Documents/a.suw", "a");
        tmp.write("root/inner/b.txt", "b");
        tmp.write("bundled/Trig.dll", "t");
        fs::create_directories(tmp.path() / "root/Program Files/Sumora");
        fs::create_directory_symlink(tmp.path() / "outside", tmp.path() / "root/My Documents/out");
        fs::create_symlink(tmp.path() / "outside/secret.txt", tmp.path() / "root/My Documents/secret.txt");
        // Taken from root/inner, the two steps up lead to the folder holding root, and from there
        // into outside.
        fs::create_symlink("../../outside/secret.txt", tmp.path() / "root/inner/relative.txt");
        // The target does not exist, so plain reads would fail anyway. The danger is a creating
        // call, which would follow the link and make new.txt outside.
        fs::create_symlink(tmp.path() / "outside/new.txt", tmp.path() / "root/dangling.txt");
        // The link names itself, so resolving it can never finish and must end as a refusal.
        fs::create_symlink("loop", tmp.path() / "root/loop");
        fs::create_symlink("/etc", tmp.path() / "root/etc");
        fs::create_directory_symlink(tmp.path() / "outside", tmp.path() / "bundled/Out");
        // Inside links are fine.
        fs::create_directory_symlink(tmp.path() / "root/inner", tmp.path() / "root/My Documents/inner");
    }
    DeviceFileSystem files() const { return DeviceFileSystem::withRoot(tmp.path() / "root", tmp.path() / "bundled"); }

    TempRoot tmp;
};

TEST_F(EscapeRefusal, EscapingPathsAreRefusedByEveryService) {
    // The case with a NUL passes its length, 17, to keep the part after the NUL. A host call given
    // that text as a C string would stop at \inner\b.txt, which exists, so the refusal has to come
    // from the whole string.
    const std::u16string cases[] = {
        u"\\..\\outside\\secret.txt",
        u"\\My Documents\\..\\..\\outside\\secret.txt",
        u"\\My Documents\\.\\a.suw",
        u"\\...\\x",
        u"/etc/passwd",
        (tmp.path() / "outside/secret.txt").u16string(),
        u"outside\\secret.txt",
        u"\\inner/../../outside/secret.txt",
        u"\\\\outside\\secret.txt",
        u"\\inner\\\\b.txt",
        std::u16string(u"\\inner\\b.txt\0.suw", 17),
        u"\\My Documents\\out\\secret.txt",    // directory symlink to outside
        u"\\My Documents\\out",
        u"\\My Documents\\secret.txt",         // file symlink to outside
        u"\\inner\\relative.txt",              // relative symlink climbing out
        u"\\dangling.txt",                     // would create a file outside
        u"\\loop",
        u"\\etc\\passwd",
    };
    auto fsys = files();
    // The expectations are non-fatal, so a call that wrongly succeeds does not stop the later
    // ones, and the checks after the loop still see the total effect.
    for (const auto& p : cases) {
        std::string shown = "path \"" + toUtf8(p) + "\"";
        EXPECT_FALSE(fsys.hostPath(p).has_value()) << shown;
        EXPECT_FALSE(fsys.exists(p)) << shown;
        EXPECT_FALSE(fsys.isFolder(p)) << shown;
        EXPECT_FALSE(fsys.attributes(p).has_value()) << shown;
        EXPECT_FALSE(fsys.readFile(p, 1 << 20).has_value()) << shown;
        EXPECT_FALSE(fsys.open(p, OpenMode::Read).isOpen()) << shown;
        EXPECT_FALSE(fsys.open(p, OpenMode::OpenAlways).isOpen()) << shown;
        EXPECT_FALSE(fsys.writeFileAtomic(p, "overwritten")) << shown;
        EXPECT_FALSE(fsys.deleteFile(p)) << shown;
        EXPECT_FALSE(fsys.createFolder(p)) << shown;
        EXPECT_FALSE(fsys.removeFolder(p)) << shown;
        EXPECT_FALSE(fsys.setReadOnly(p, true)) << shown;
        // A listing has no failure value; a refused folder gives an empty list, just like one
        // without matches.
        EXPECT_TRUE(fsys.find(p + u"\\*.*").empty()) << shown;
        EXPECT_FALSE(SharedModule::load(fsys, p).isLoaded()) << shown;
    }
    // Looks at the host directly: the contents show that no write or delete got through, the
    // absent new.txt that no open followed the dangling link, and the write permission that
    // setReadOnly did not reach the target.
    EXPECT_EQ(tmp.read("outside/secret.txt"), "secret");
    EXPECT_FALSE(fs::exists(tmp.path() / "outside/new.txt"));
    EXPECT_EQ(fs::status(tmp.path() / "outside/secret.txt").permissions() & fs::perms::owner_write,
              fs::perms::owner_write);
}

TEST_F(EscapeRefusal, FindLeavesOutLinksThatLeadOutside) {
    auto fsys = files();
    std::vector<std::string> listed;
    for (const auto& e : fsys.find(u"\\My Documents\\*.*")) listed.push_back(toUtf8(e.name));
    // My Documents also holds out and secret.txt, which lead outside and must be missing, while
    // inner leads to another folder under the root and stays.
    EXPECT_EQ(listed, (std::vector<std::string>{"a.suw", "inner"}));
    listed.clear();
    for (const auto& e : fsys.find(u"\\Program Files\\Sumora\\*.*")) listed.push_back(toUtf8(e.name));
    EXPECT_EQ(listed, (std::vector<std::string>{"Trig.dll"}));
}

TEST_F(EscapeRefusal, BundledLinkOutsideIsNotSeen) {
    // The user's side of the union stays usable: the path names a new user file.
    auto fsys = files();
    const char16_t* p = u"\\Program Files\\Sumora\\Out\\secret.txt";
    EXPECT_FALSE(fsys.exists(p));
    EXPECT_FALSE(fsys.readFile(p, 1 << 20).has_value());
    EXPECT_FALSE(fsys.isFolder(u"\\Program Files\\Sumora\\Out"));
    // The bundled link is passed over, so the path maps to the user's side, where nothing exists
    // yet.
    EXPECT_EQ(fsys.hostPath(p), tmp.path() / "root/Program Files/Sumora/Out/secret.txt");
}

TEST(EscapeRefusalDefault, LinksBetweenMountsAreRefused) {
    // Without a root each mount is fenced by its own folder.
    TempRoot tmp;
    tmp.write("prog/device/d.txt", "d");
    tmp.write("docs/a.suw", "a");
    fs::create_directory_symlink(tmp.path() / "prog/device", tmp.path() / "docs/dev");
    // Through this link \prog\device\d.txt leaves the device folder and comes back to its own
    // d.txt. It must still be refused, so looking at the final target alone is not enough.
    fs::create_directory_symlink(tmp.path() / "prog", tmp.path() / "prog/device/prog");
    auto fsys = DeviceFileSystem::withFolders(tmp.path() / "docs", tmp.path() / "prog",
                                              tmp.path() / "prog/device", tmp.path() / "bundled");
    EXPECT_FALSE(fsys.readFile(u"\\My Documents\\dev\\d.txt", 1 << 20).has_value());
    EXPECT_FALSE(fsys.exists(u"\\prog\\device\\d.txt"));
    // The same file opens by its direct path, so the refusals above come from the links and not
    // from a missing file.
    EXPECT_EQ(fsys.readFile(u"\\d.txt", 1 << 20).value_or("-"), "d");
}

TEST_F(EscapeRefusal, LinksThatStayInsideWork) {
    auto fsys = files();
    EXPECT_EQ(fsys.readFile(u"\\My Documents\\inner\\b.txt", 1 << 20).value_or("-"), "b");
    EXPECT_TRUE(fsys.isFolder(u"\\My Documents\\inner"));
    EXPECT_TRUE(fsys.writeFileAtomic(u"\\My Documents\\inner\\c.txt", "c"));
    // Read through the real folder, which proves that the write went through the link and did not
    // replace it.
    EXPECT_EQ(tmp.read("root/inner/c.txt"), "c");
}

} // namespace
