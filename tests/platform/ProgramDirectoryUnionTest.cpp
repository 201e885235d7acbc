/*
 * Checks that the device path \Program Files\Sumora shows two host folders as one: a user folder,
 * which is looked in first and takes the writes, and a bundled folder behind it. The fixture lays
 * both out on disk in a temporary root; tests act through device paths and then look at the host
 * files to see which layer was touched. At the start defvars.txt is in both layers, so the search
 * order shows, while Trig.dll and Extras are in the bundled layer alone. The last two tests set up
 * folders of their own, for the default bundled folder and for a device folder nested in the
 * program folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/DeviceFileSystem.h"
#include "platform/Text.h"
#include "support/TempRoot.h"

namespace fs = std::filesystem;

namespace {

// Keeps the order of the entries, so a comparison with a list checks the sorting of find() as well
// as its contents.
std::vector<std::string> names(const std::vector<FindEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(toUtf8(e.name));
    return out;
}

// The result points into the vector, so pass one that outlives the use of the pointer, not the
// temporary that find() returns. The name must match exactly, case included.
const FindEntry* entry(const std::vector<FindEntry>& entries, const char16_t* name) {
    for (const auto& e : entries)
        if (e.name == name) return &e;
    return nullptr;
}

// A root with a user program folder and a bundled Library folder beside it.
class ProgramDirectoryUnion : public ::testing::Test {
protected:
    void SetUp() override {
        tmp.write("bundled/Trig.dll", "trig");
        tmp.write("bundled/defvars.txt", "bundled names");
        tmp.write("bundled/Extras/More.dll", "more");
        tmp.write("root/Program Files/Sumora/defvars.txt", "user names");
        tmp.write("root/Program Files/Sumora/prefs.prf", "prefs");
    }
    // The root is a subfolder, so that the bundled folder lies beside it and can be seen only
    // through the union.
    DeviceFileSystem files() const { return DeviceFileSystem::withRoot(tmp.path() / "root", tmp.path() / "bundled"); }

    TempRoot tmp;
};

TEST_F(ProgramDirectoryUnion, LookupsSeeTheUserFolderFirst) {
    auto fsys = files();
    // A failed read gives "-", which no fixture file holds, so it shows up as a plain mismatch.
    EXPECT_EQ(fsys.readFile(u"\\Program Files\\Sumora\\defvars.txt", 1 << 20).value_or("-"), "user names");
    EXPECT_EQ(fsys.readFile(u"\\Program Files\\Sumora\\Trig.dll", 1 << 20).value_or("-"), "trig");
    EXPECT_EQ(fsys.readFile(u"\\Program Files\\Sumora\\Extras\\More.dll", 1 << 20).value_or("-"), "more");
    EXPECT_EQ(fsys.hostPath(u"\\Program Files\\Sumora\\Trig.dll"), tmp.path() / "bundled/Trig.dll");
    EXPECT_EQ(fsys.hostPath(u"\\Program Files\\Sumora\\defvars.txt"),
              tmp.path() / "root/Program Files/Sumora/defvars.txt");
    // A file in neither goes where a new one would be made.
    EXPECT_EQ(fsys.hostPath(u"\\Program Files\\Sumora\\startup.suw"),
              tmp.path() / "root/Program Files/Sumora/startup.suw");
    EXPECT_TRUE(fsys.exists(u"\\Program Files\\Sumora\\Trig.dll"));
    EXPECT_TRUE(fsys.isFolder(u"\\Program Files\\Sumora\\Extras"));
    EXPECT_FALSE(fsys.exists(u"\\Program Files\\Sumora\\startup.suw"));
}

TEST_F(ProgramDirectoryUnion, FindMergesBothWithoutDuplicates) {
    auto found = files().find(u"\\Program Files\\Sumora\\*.*");
    // Capitals sort before small letters, which puts Trig.dll ahead of defvars.txt. The name
    // defvars.txt comes once although both folders have it.
    EXPECT_EQ(names(found), (std::vector<std::string>{"Extras", "Trig.dll", "defvars.txt", "prefs.prf"}));
    ASSERT_NE(entry(found, u"Trig.dll"), nullptr);
    EXPECT_TRUE(entry(found, u"Trig.dll")->isReadOnly()) << "bundled files cannot be changed";
    EXPECT_EQ(entry(found, u"Trig.dll")->size, 4u);
    EXPECT_FALSE(entry(found, u"defvars.txt")->isReadOnly()) << "the user's copy shadows the bundled one";
    EXPECT_TRUE(entry(found, u"Extras")->isFolder());
    // More.dll also ends in .dll but lies in Extras, so this shows that a search does not go down
    // into subfolders.
    EXPECT_EQ(names(files().find(u"\\Program Files\\Sumora\\*.dll")), (std::vector<std::string>{"Trig.dll"}));
}

TEST_F(ProgramDirectoryUnion, WritesGoToTheUserFolderOnly) {
    auto fsys = files();
    // Trig.dll exists only in the bundled layer here. Writing it makes a user copy that hides the
    // bundled file from then on.
    ASSERT_TRUE(fsys.writeFileAtomic(u"\\Program Files\\Sumora\\Trig.dll", "mine"));
    EXPECT_EQ(tmp.read("bundled/Trig.dll"), "trig");
    EXPECT_EQ(tmp.read("root/Program Files/Sumora/Trig.dll"), "mine");
    EXPECT_EQ(fsys.readFile(u"\\Program Files\\Sumora\\Trig.dll", 1 << 20).value_or("-"), "mine");

    // A folder seen only in the bundled layer is made in the user folder on write.
    ASSERT_TRUE(fsys.writeFileAtomic(u"\\Program Files\\Sumora\\Extras\\note.txt", "n"));
    EXPECT_EQ(tmp.read("root/Program Files/Sumora/Extras/note.txt"), "n");
    EXPECT_FALSE(fs::exists(tmp.path() / "bundled/Extras/note.txt"));
}

TEST_F(ProgramDirectoryUnion, BundledFilesCannotBeChanged) {
    auto fsys = files();
    const char16_t* bundledOnly[] = {u"\\Program Files\\Sumora\\Extras\\More.dll"};
    for (const char16_t* p : bundledOnly) {
        EXPECT_FALSE(fsys.deleteFile(p)) << toUtf8(p);
        EXPECT_FALSE(fsys.clearAttributes(p)) << toUtf8(p);
        EXPECT_FALSE(fsys.setReadOnly(p, true)) << toUtf8(p);
        EXPECT_FALSE(fsys.open(p, OpenMode::ReadWrite).isOpen()) << toUtf8(p);
        // Missing attributes become 0 and fail the comparison, so the file has to be both found
        // and marked read-only.
        EXPECT_EQ(fsys.attributes(p).value_or(0) & fileattr::ReadOnly, fileattr::ReadOnly) << toUtf8(p);
    }
    EXPECT_FALSE(fsys.removeFolder(u"\\Program Files\\Sumora\\Extras"));
    EXPECT_EQ(tmp.read("bundled/Extras/More.dll"), "more");
    EXPECT_TRUE(fs::is_directory(tmp.path() / "bundled/Extras"));
}

TEST_F(ProgramDirectoryUnion, FirstStartMakesTheUserFolder) {
    // A root of its own is needed because the fixture has already written files into its user
    // folder.
    TempRoot fresh;
    fresh.write("bundled/Trig.dll", "trig");
    auto fsys = DeviceFileSystem::withRoot(fresh.path() / "root", fresh.path() / "bundled");
    EXPECT_TRUE(fsys.isFolder(fsys.programDirectory()));
    EXPECT_EQ(fsys.hostPath(fsys.programDirectory()), fresh.path() / "root/Program Files/Sumora");
    EXPECT_FALSE(fsys.exists(u"\\Program Files\\Sumora\\prefs.prf"));
    ASSERT_TRUE(fsys.writeFileAtomic(u"\\Program Files\\Sumora\\prefs.prf", "p"));
    EXPECT_EQ(fresh.read("root/Program Files/Sumora/prefs.prf"), "p");
}

TEST(ProgramDirectoryUnionDefault, BundledFolderIsTheExecutablesFolder) {
    // The test program is built beside the matrix library, as sumora is.
    TempRoot tmp;
    auto fsys = DeviceFileSystem::withRoot(tmp.path());
    // The build folder may hold other libraries, so the test looks for one name and does not
    // compare the whole list.
    auto found = names(fsys.find(u"\\Program Files\\Sumora\\*.so"));
    EXPECT_NE(std::find(found.begin(), found.end(), "libsumora_matrix.so"), found.end());
    EXPECT_EQ(fsys.hostPath(u"\\Program Files\\Sumora\\libsumora_matrix.so"),
              fs::path(SUMORA_BUILD_DIR) / "libsumora_matrix.so");
}

TEST(ProgramDirectoryUnionDefault, DeviceFolderInsideTheProgramFolderStaysHidden) {
    // By default the device folder lives inside the program folder; it must not
    // be reachable a second time through the program directory.
    TempRoot tmp;
    tmp.write("prog/prefs.prf", "p");
    tmp.write("prog/device/secret.txt", "s");
    auto fsys = DeviceFileSystem::withFolders(tmp.path() / "docs", tmp.path() / "prog",
                                              tmp.path() / "prog/device", tmp.path() / "bundled");
    EXPECT_EQ(names(fsys.find(u"\\Program Files\\Sumora\\*.*")), (std::vector<std::string>{"prefs.prf"}));
    // A name that is merely absent still gets a host path, as for startup.suw in the first test.
    // The hidden folder gets none, which is why the write below has nowhere to go.
    EXPECT_FALSE(fsys.hostPath(u"\\Program Files\\Sumora\\device\\secret.txt").has_value());
    EXPECT_FALSE(fsys.writeFileAtomic(u"\\Program Files\\Sumora\\device\\x", "x"));
    // The same file is reached by its proper path, since prog/device is the root of the device.
    EXPECT_EQ(fsys.readFile(u"\\secret.txt", 1 << 20).value_or("-"), "s");
}

} // namespace
