/*
 * Exercises reading, writing, creating, renaming and deleting through DeviceFileSystem and its
 * File handles, on a temporary root. Tests make changes through device paths and often confirm
 * them on the host through tmp, so that a fault in the mapping cannot hide itself. Many checks
 * come in pairs: a refused call, then proof that the refusal left nothing behind. ASSERT is used
 * where later steps depend on the earlier one, EXPECT elsewhere.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

#include "platform/DeviceFileSystem.h"
#include "platform/Text.h"
#include "support/TempRoot.h"

namespace fs = std::filesystem;

namespace {

// The fixture lays out no files of its own; each test writes what it needs, and device folders
// such as My Documents may have no host folder when a test begins.
class FileOperations : public ::testing::Test {
protected:
    DeviceFileSystem files() const { return DeviceFileSystem::withRoot(tmp.path() / "root", tmp.path() / "bundled"); }
    // Takes away just the three write bits and leaves the others, which is the state attributes()
    // reports as fileattr::ReadOnly.
    void makeReadOnly(const std::string& relative) const {
        fs::permissions(tmp.path() / relative, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }

    TempRoot tmp;
};

TEST_F(FileOperations, FileReadsWritesSeeksAndTruncates) {
    auto fsys = files();
    File f = fsys.open(u"\\My Documents\\data.bin", OpenMode::CreateAlways);
    ASSERT_TRUE(f.isOpen());
    ASSERT_TRUE(f.write("0123456789", 10));
    EXPECT_EQ(f.position(), 10);
    EXPECT_EQ(f.size(), 10);
    ASSERT_TRUE(f.seek(4));
    char buf[16] = {};
    EXPECT_EQ(f.read(buf, 3), 3u);
    EXPECT_EQ(std::string(buf, 3), "456");
    // Two back from the end of ten bytes is position 8, so readExact finds 8 and 9 and must fail
    // instead of returning a short read.
    ASSERT_TRUE(f.seek(-2, SeekFrom::End));
    EXPECT_FALSE(f.readExact(buf, 3)) << "only two bytes are left";
    // Starts from the beginning again, so the result does not depend on where the failed readExact
    // left the position. Then 2 plus 1 gives 3, and truncate cuts the file at the current
    // position.
    ASSERT_TRUE(f.seek(2, SeekFrom::Begin));
    ASSERT_TRUE(f.seek(1, SeekFrom::Current));
    ASSERT_TRUE(f.truncate());
    EXPECT_EQ(f.size(), 3);
    EXPECT_FALSE(f.seek(-1, SeekFrom::Begin));
    EXPECT_TRUE(f.sync());
    f.close();
    EXPECT_FALSE(f.isOpen());
    // A closed handle answers with 0 or false, so using one late is harmless to the file.
    EXPECT_EQ(f.read(buf, 1), 0u);
    EXPECT_FALSE(f.write("x", 1));
    EXPECT_EQ(tmp.read("root/My Documents/data.bin"), "012");
}

TEST_F(FileOperations, OpenModesFollowTheHandheld) {
    auto fsys = files();
    EXPECT_FALSE(fsys.open(u"\\My Documents\\none", OpenMode::Read).isOpen());
    EXPECT_FALSE(fsys.open(u"\\My Documents\\none", OpenMode::ReadWrite).isOpen());
    // A failed open in these two modes must not leave an empty file behind.
    EXPECT_FALSE(fsys.exists(u"\\My Documents\\none"));
    {
        // Each handle has its own scope, so it is gone before the next open looks at the file.
        File f = fsys.open(u"\\My Documents\\made", OpenMode::OpenAlways);
        ASSERT_TRUE(f.isOpen());
        f.write("abc", 3);
    }
    {
        File f = fsys.open(u"\\My Documents\\made", OpenMode::OpenAlways);
        EXPECT_EQ(f.size(), 3) << "OpenAlways keeps the contents";
    }
    {
        File f = fsys.open(u"\\My Documents\\made", OpenMode::ReadWrite);
        ASSERT_TRUE(f.isOpen());
        // A new handle starts at position 0 and ReadWrite keeps the contents, so X replaces only
        // the first byte and abc becomes Xbc.
        f.write("X", 1);
    }
    EXPECT_EQ(fsys.readFile(u"\\My Documents\\made", 1 << 20).value_or("-"), "Xbc");
    // CreateAlways empties a file that exists already, so the size drops from 3 to 0.
    EXPECT_EQ(fsys.open(u"\\My Documents\\made", OpenMode::CreateAlways).size(), 0);
    // Folders are no files.
    EXPECT_FALSE(fsys.open(u"\\My Documents", OpenMode::Read).isOpen());
    EXPECT_FALSE(fsys.open(u"\\", OpenMode::Read).isOpen());
    EXPECT_FALSE(fsys.readFile(u"\\My Documents", 1 << 20).has_value());
    // A missing folder is not made for an ordinary path.
    EXPECT_FALSE(fsys.open(u"\\Nowhere\\x", OpenMode::CreateAlways).isOpen());
    EXPECT_FALSE(fs::exists(tmp.path() / "root/Nowhere"));
}

TEST_F(FileOperations, FifoIsRefusedWithoutHanging) {
    fs::create_directories(tmp.path() / "root/My Documents");
    // On POSIX systems, opening a pipe for reading normally waits until a writer appears. If the
    // refusal broke, this test could hang instead of failing. The pipe must really exist, hence
    // ASSERT, because a missing file would be refused too.
    ASSERT_EQ(::mkfifo((tmp.path() / "root/My Documents/pipe.suw").c_str(), 0666), 0);
    auto fsys = files();
    EXPECT_FALSE(fsys.open(u"\\My Documents\\pipe.suw", OpenMode::Read).isOpen());
    EXPECT_FALSE(fsys.readFile(u"\\My Documents\\pipe.suw", 1 << 20).has_value());
    EXPECT_FALSE(fsys.writeFileAtomic(u"\\My Documents\\pipe.suw", "x"));
}

TEST_F(FileOperations, ReadOnlyFilesResistUntilTheAttributeIsCleared) {
    // The checks are our own: as root the host would allow all of this.
    tmp.write("root/My Documents/keep.suw", "old");
    makeReadOnly("root/My Documents/keep.suw");
    auto fsys = files();
    const char16_t* p = u"\\My Documents\\keep.suw";
    EXPECT_EQ(fsys.attributes(p), fileattr::ReadOnly);
    EXPECT_FALSE(fsys.open(p, OpenMode::ReadWrite).isOpen());
    EXPECT_FALSE(fsys.open(p, OpenMode::CreateAlways).isOpen());
    EXPECT_FALSE(fsys.open(p, OpenMode::OpenAlways).isOpen());
    EXPECT_FALSE(fsys.writeFileAtomic(p, "new"));
    // On POSIX hosts deleting depends on the folder's permissions, not the file's, so the host
    // alone would let a read-only file go.
    EXPECT_FALSE(fsys.deleteFile(p));
    // CreateAlways and writeFileAtomic would have changed the contents, so the old text shows that
    // they were refused before touching the file.
    EXPECT_EQ(fsys.readFile(p, 1 << 20).value_or("-"), "old");

    ASSERT_TRUE(fsys.clearAttributes(p));
    EXPECT_EQ(fsys.attributes(p), fileattr::Normal);
    EXPECT_TRUE(fsys.writeFileAtomic(p, "new"));
    EXPECT_EQ(fsys.readFile(p, 1 << 20).value_or("-"), "new");
    ASSERT_TRUE(fsys.setReadOnly(p, true));
    EXPECT_EQ(fsys.attributes(p), fileattr::ReadOnly);
    // The attribute was set again just above, and deleteFile refuses while it is there.
    ASSERT_TRUE(fsys.clearAttributes(p));
    EXPECT_TRUE(fsys.deleteFile(p));
    EXPECT_FALSE(fsys.exists(p));
    EXPECT_FALSE(fsys.clearAttributes(p)) << "nothing left to change";
}

TEST_F(FileOperations, FoldersAreMadeAndRemovedOneAtATime) {
    auto fsys = files();
    EXPECT_TRUE(fsys.createFolder(u"\\My Documents\\Scripts"));
    EXPECT_TRUE(fsys.isFolder(u"\\My Documents\\Scripts"));
    EXPECT_EQ(fsys.attributes(u"\\My Documents\\Scripts"), fileattr::Folder);
    EXPECT_FALSE(fsys.createFolder(u"\\My Documents\\Scripts")) << "exists already";
    EXPECT_FALSE(fsys.createFolder(u"\\My Documents\\A\\B")) << "parent missing";
    EXPECT_FALSE(fsys.createFolder(u"\\My Documents")) << "a mount point exists always";
    // Puts a file into the folder so that the next removal has something to fail on. Once f.suw is
    // deleted, the same removal succeeds.
    ASSERT_TRUE(fsys.writeFileAtomic(u"\\My Documents\\Scripts\\f.suw", "f"));
    EXPECT_FALSE(fsys.removeFolder(u"\\My Documents\\Scripts")) << "not empty";
    EXPECT_FALSE(fsys.deleteFile(u"\\My Documents\\Scripts")) << "a folder is no file";
    EXPECT_FALSE(fsys.removeFolder(u"\\My Documents\\Scripts\\f.suw")) << "a file is no folder";
    EXPECT_TRUE(fsys.deleteFile(u"\\My Documents\\Scripts\\f.suw"));
    EXPECT_FALSE(fsys.deleteFile(u"\\My Documents\\Scripts\\f.suw")) << "gone already";
    EXPECT_TRUE(fsys.removeFolder(u"\\My Documents\\Scripts"));
    EXPECT_FALSE(fsys.exists(u"\\My Documents\\Scripts"));

    // Mount points and the folders above them, with the empty path standing for the root. They
    // count as folders even without a host folder, and can be neither removed nor overwritten.
    const char16_t* fixed[] = {u"\\", u"", u"\\My Documents", u"\\Storage", u"\\Storage\\My Documents",
                               u"\\Program Files", u"\\Program Files\\Sumora"};
    for (const char16_t* f : fixed) {
        EXPECT_FALSE(fsys.removeFolder(f)) << toUtf8(f);
        EXPECT_FALSE(fsys.deleteFile(f)) << toUtf8(f);
        EXPECT_FALSE(fsys.writeFileAtomic(f, "x")) << toUtf8(f);
        // Comes last in the loop, so it also shows that the refused calls left the folder in
        // place.
        EXPECT_TRUE(fsys.isFolder(f)) << toUtf8(f);
    }
}

TEST_F(FileOperations, WritingUnderTheHandheldsFoldersMakesTheirHostFolders) {
    auto fsys = files();
    // Neither host folder was made by this test. The missing ones are created because they belong
    // to a mount point, while Deep below is an ordinary folder and its absence makes the write
    // fail.
    EXPECT_TRUE(fsys.writeFileAtomic(u"\\Storage\\My Documents\\s.suw", "s"));
    EXPECT_EQ(tmp.read("root/Storage/My Documents/s.suw"), "s");
    EXPECT_TRUE(fsys.createFolder(u"\\Program Files\\Other"));
    EXPECT_TRUE(fs::is_directory(tmp.path() / "root/Program Files/Other"));
    EXPECT_FALSE(fsys.writeFileAtomic(u"\\Program Files\\Other\\Deep\\x", "x"));
}

} // namespace

TEST_F(FileOperations, RenameNeverReplacesAndLeavesBundledFilesAlone) {
    auto fsys = files();
    tmp.write("root/My Documents/a.suw", "A");
    tmp.write("root/My Documents/b.suw", "B");
    tmp.write("bundled/lib.dll", "L");
    // The target exists, so the rename is refused; the host's own rename would silently replace it
    // on POSIX systems.
    EXPECT_FALSE(fsys.renameFile(u"\\My Documents\\a.suw", u"\\My Documents\\b.suw"));
    EXPECT_FALSE(fsys.renameFile(u"\\My Documents\\a.suw", u"\\Program Files\\Sumora\\a.suw"))
        << "another mount";
    // lib.dll shows up in this folder but lies on the bundled side, which a rename must not
    // change.
    EXPECT_FALSE(fsys.renameFile(u"\\Program Files\\Sumora\\lib.dll", u"\\Program Files\\Sumora\\x.dll"));
    EXPECT_FALSE(fsys.renameFile(u"\\My Documents\\none", u"\\My Documents\\c.suw"));
    ASSERT_TRUE(fsys.renameFile(u"\\My Documents\\a.suw", u"\\My Documents\\a.suw.damaged"));
    EXPECT_FALSE(fsys.exists(u"\\My Documents\\a.suw"));
    EXPECT_EQ(tmp.read("root/My Documents/a.suw.damaged"), "A");
    EXPECT_EQ(tmp.read("root/My Documents/b.suw"), "B");
    EXPECT_EQ(tmp.read("bundled/lib.dll"), "L");

    EXPECT_FALSE(fsys.lastWriteTime(u"\\My Documents\\a.suw"));
    const auto before = fsys.lastWriteTime(u"\\My Documents\\b.suw");
    ASSERT_TRUE(before);
    // Sets the time on the host instead of writing again, since two quick writes could get the
    // same time stamp on a coarse clock.
    fs::last_write_time(tmp.path() / "root/My Documents/b.suw", *before + std::chrono::seconds(5));
    EXPECT_GT(*fsys.lastWriteTime(u"\\My Documents\\b.suw"), *before);
}
