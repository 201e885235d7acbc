/*
 * Checks that deleteFolderTree removes a whole folder without touching anything its links point
 * to, and that mount points are refused. Each test starts from a small tree with a nested folder,
 * a read-only file, a Keep folder inside the root and a folder outside it. Results are checked on
 * the host through there(), not through the file system being tested.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/DeviceFileSystem.h"
#include "platform/FolderTree.h"
#include "platform/Text.h"
#include "support/TempRoot.h"

namespace fs = std::filesystem;

namespace {

class FolderTree : public ::testing::Test {
protected:
    void SetUp() override {
        tmp.write("root/My Documents/Old/a.suw", "a");
        tmp.write("root/My Documents/Old/Deep/b.txt", "b");
        tmp.write("root/My Documents/Old/Deep/locked.suw", "l");
        tmp.makeReadOnly("root/My Documents/Old/Deep/locked.suw");
        tmp.write("root/Keep/k.txt", "k");
        tmp.write("outside/secret.txt", "s");
        fs::create_directories(tmp.path() / "root/Program Files/Sumora");
    }
    DeviceFileSystem files() const { return DeviceFileSystem::withRoot(tmp.path() / "root", tmp.path() / "bundled"); }
    // Uses symlink_status so that a link counts as present by itself. Plain exists() would follow
    // it and report the state of its target.
    bool there(const std::string& relative) const { return fs::exists(fs::symlink_status(tmp.path() / relative)); }

    TempRoot tmp;
};

TEST_F(FolderTree, DeletesEverythingInsideIncludingReadOnlyFiles) {
    // Old/Deep holds a read-only file, which deleteFile on its own refuses, so a true result means
    // that the tree deletion got past the attribute.
    EXPECT_TRUE(deleteFolderTree(files(), u"\\My Documents\\Old"));
    EXPECT_FALSE(there("root/My Documents/Old"));
    EXPECT_TRUE(there("root/My Documents"));
}

TEST_F(FolderTree, RemovesLinksWithoutEnteringThem) {
    fs::create_directory_symlink(tmp.path() / "root/Keep", tmp.path() / "root/My Documents/Old/ToKeep");
    fs::create_symlink(tmp.path() / "root/Keep/k.txt", tmp.path() / "root/My Documents/Old/k.txt");
    fs::create_directory_symlink(tmp.path() / "root/Keep", tmp.path() / "root/My Documents/Alias");

    EXPECT_TRUE(deleteFolderTree(files(), u"\\My Documents\\Old"));
    EXPECT_TRUE(deleteFolderTree(files(), u"\\My Documents\\Alias")) << "a linked folder loses only its link";
    EXPECT_FALSE(there("root/My Documents/Alias"));
    // Three links led to Keep or its file. Had one been entered or followed while deleting, k.txt
    // would be gone.
    EXPECT_TRUE(there("root/Keep/k.txt"));
}

TEST_F(FolderTree, ALinkOutOfTheMountIsNeverFollowedAndTheFolderStays) {
    fs::create_directory_symlink(tmp.path() / "outside", tmp.path() / "root/My Documents/Old/Out");
    // The link is neither followed nor removed, so Old cannot become empty and the result is
    // false. Deletion is not undone on failure: a.suw is gone although the call failed.
    EXPECT_FALSE(deleteFolderTree(files(), u"\\My Documents\\Old"));
    EXPECT_TRUE(there("outside/secret.txt"));
    EXPECT_TRUE(there("root/My Documents/Old/Out"));
    EXPECT_FALSE(there("root/My Documents/Old/a.suw")) << "what could be deleted is";
}

TEST_F(FolderTree, MountPointsAndTheFoldersAboveThemAreProtected) {
    const std::u16string cases[] = {u"", u"\\", u"\\My Documents", u"\\My Documents\\", u"\\Storage",
                                    u"\\Storage\\My Documents", u"\\Program Files", u"\\Program Files\\Sumora"};
    for (const auto& path : cases) {
        // Adds the path to the message of a failure inside this round of the loop.
        SCOPED_TRACE(toUtf8(path));
        EXPECT_TRUE(isProtectedFolder(files(), path));
        EXPECT_FALSE(deleteFolderTree(files(), path));
    }
    EXPECT_TRUE(there("root/My Documents/Old/a.suw"));
    EXPECT_TRUE(there("root/Keep/k.txt"));
    // Protection covers mount points and their parents, not what lies below or beside them.
    // Program Files\Other is unprotected even though it does not exist here.
    EXPECT_FALSE(isProtectedFolder(files(), u"\\My Documents\\Old"));
    EXPECT_FALSE(isProtectedFolder(files(), u"\\Keep"));
    EXPECT_FALSE(isProtectedFolder(files(), u"\\Program Files\\Other"));
}

TEST_F(FolderTree, RefusesFilesAndMissingFolders) {
    EXPECT_FALSE(deleteFolderTree(files(), u"\\My Documents\\Old\\a.suw"));
    EXPECT_FALSE(deleteFolderTree(files(), u"\\Missing"));
    // If the two dots were resolved, this path would lead to My Documents; it must be refused as
    // it is spelled.
    EXPECT_FALSE(deleteFolderTree(files(), u"\\Keep\\..\\My Documents"));
    EXPECT_TRUE(there("root/My Documents/Old/a.suw"));
}

}  // namespace
