// Finding and loading Libraries through the device file system.
#include "LibraryFixture.h"

namespace libtest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Loads Library files from temporary folders and checks which ones join the set, in what order,
// and what the log says of the rest. Files are put in place first; load() then scans the folders,
// and names(), codeOf() and run() query the same LibrarySet, so a claimed name can be followed
// from file to evaluated line. load() empties the log before it scans, so log.str() holds the
// messages of the latest load alone.
TEST_F(LibraryTest, LoadsTheExampleByItsFileNameWithoutExtension) {
    install("Example.dll");
    EXPECT_EQ(load(), 1);
    EXPECT_THAT(names(), ElementsAre("Example"));
    EXPECT_EQ(libraries.current(), 0);
    EXPECT_EQ(log.str(), "");
    EXPECT_EQ(run("twice(21)"), "42");
}

// The program has no meaning of its own for "^" or "sin": code 0 says that nobody claims the name,
// and the line ends in error 1.
TEST_F(LibraryTest, NoLibraryFilesGiveAnEmptySet) {
    EXPECT_EQ(load(), 0);
    EXPECT_EQ(libraries.count(), 0);
    EXPECT_EQ(codeOf("^"), 0u);
    EXPECT_EQ(codeOf("sin"), 0u);
    EXPECT_EQ(run("2^2"), "error 1");
}

TEST_F(LibraryTest, LoadsTheBundledLibrariesInNameOrder) {
    // Installed in reverse, so the expected order cannot come from the order of copying.
    install("Scientific.dll");
    install("Programmer.dll");
    install("Example.dll");
    EXPECT_EQ(load(), 3);
    EXPECT_THAT(names(), ElementsAre("Example", "Programmer", "Scientific"));
    EXPECT_EQ(libraries.indexOf(u"Scientific"), 2);
    EXPECT_EQ(libraries.indexOf(u"scientific"), -1);
}

// Completion lists what a Library claims; one without GetClaimedName lists nothing.
TEST_F(LibraryTest, ListsTheNamesABundledLibraryClaims) {
    install("Scientific.dll");
    install("Example.dll");
    ASSERT_EQ(load(), 2);
    EXPECT_THAT(libraries.claimedNames(0), ::testing::IsEmpty());
    const std::vector<std::u16string> listed = libraries.claimedNames(1);
    EXPECT_THAT(listed, ::testing::IsSupersetOf({u"sin", u"cosh", u"sqrt"}));
    // The list and the lookup must agree: a name offered for completion has to resolve to a code.
    for (const std::u16string& name : listed) EXPECT_NE(codeOf(toUtf8(name)), 0u) << toUtf8(name);
    // Index 2 is one past the last Library and yields an empty list.
    EXPECT_THAT(libraries.claimedNames(2), ::testing::IsEmpty());
}

TEST_F(LibraryTest, FindsLibrariesBesideTheProgramAtFirstStart) {
    install("Scientific.dll", "", bundledFolder());
    EXPECT_EQ(load(), 1);
    EXPECT_THAT(names(), ElementsAre("Scientific"));
    EXPECT_EQ(run("sqrt(16)"), "4");
}

TEST_F(LibraryTest, AUserCopyShadowsTheBundledOne) {
    // The two files share the name Lib.dll but differ in content, so the names that work tell
    // which was loaded: twice comes from the user's copy, sin from the bundled one.
    install("Scientific.dll", "Lib.dll", bundledFolder());
    install("Example.dll", "Lib.dll");
    EXPECT_EQ(load(), 1);
    EXPECT_EQ(run("twice(2)"), "4");
    EXPECT_EQ(codeOf("sin"), 0u);
}

TEST_F(LibraryTest, SeventeenFilesLoadSixteen) {
    for (int i = 0; i < 17; ++i) {
        char name[16];
        // Two digits keep name order equal to number order, which makes Copy16 the seventeenth
        // file and the one left out.
        std::snprintf(name, sizeof name, "Copy%02d.dll", i);
        install("Example.dll", name);
    }
    EXPECT_EQ(load(), 16);
    EXPECT_EQ(names().front(), "Copy00");
    EXPECT_EQ(names().back(), "Copy15");
    EXPECT_THAT(log.str(), HasSubstr("Copy16.dll skipped"));
    // Every copy is its own module: the name goes to the first.
    EXPECT_EQ(codeOf("twice"), (1u << 16) | 0x0115u);
    EXPECT_EQ(run("twice(twice(1))"), "4");
}

TEST_F(LibraryTest, AFileThatFailsDoesNotTakeAPlace) {
    // A.dll sorts before the sixteen good files. If its failure used up a place, B115 would be
    // left out and load() would return 15.
    root.write("Program Files/Sumora/A.dll", "garbage, not a shared object");
    for (int i = 0; i < 16; ++i) install("Example.dll", "B" + std::to_string(100 + i) + ".dll");
    EXPECT_EQ(load(), 16);
    EXPECT_EQ(names().front(), "B100");
}

TEST_F(LibraryTest, SkipsTheMatrixLibraryByItsExactName) {
    // The comparison is case-sensitive: MatrixDLL.dll is passed over without a message, while
    // matrixdll.dll loads like other files. Both can exist only on a file system that tells case
    // apart.
    install("Example.dll", "MatrixDLL.dll");
    install("Example.dll", "matrixdll.dll");
    EXPECT_EQ(load(), 1);
    EXPECT_THAT(names(), ElementsAre("matrixdll"));
    EXPECT_EQ(log.str(), "");
}

TEST_F(LibraryTest, SkipsABrokenFileWithAMessage) {
    // The literal is split because \x7fE would be read as one longer hex escape. Its 19 characters
    // and the closing null make up the 20 bytes.
    root.write("Program Files/Sumora/X.dll", std::string("\x7f" "ELF but not really", 20));
    install("Example.dll");
    EXPECT_EQ(load(), 1);
    EXPECT_THAT(names(), ElementsAre("Example"));
    const std::string message = log.str();
    EXPECT_THAT(message, HasSubstr("Library X.dll skipped: "));
    // One newline means one message line for the broken file and none for the good one.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
}

TEST_F(LibraryTest, SkipsACutCopyWithItsNameAndWhy) {
    install("Example.dll");
    const uintmax_t size = fs::file_size(builtLibrary("Scientific.dll"));
    // The cuts run from a single missing byte down to a 64-byte stub, so a file that looks nearly
    // whole must be refused too.
    const std::vector<uintmax_t> ends{size - 1, size * 3 / 4, size / 2, size / 8, 5000, 64};
    for (size_t i = 0; i < ends.size(); ++i) {
        const std::string name = "Cut" + std::to_string(i) + ".dll";
        install("Scientific.dll", name);
        // Only the installed copy is shortened; the built file stays whole for other tests.
        fs::resize_file(programFolder() / name, ends[i]);
    }
    EXPECT_EQ(load(), 1);
    EXPECT_THAT(names(), ElementsAre("Example"));
    // Messages come in name order, Cut0 to Cut5, so line i belongs to ends[i]. The failing getline
    // after the loop shows that nothing else was logged.
    std::istringstream lines(log.str());
    std::string line;
    for (size_t i = 0; i < ends.size(); ++i) {
        ASSERT_TRUE(std::getline(lines, line)) << log.str();
        EXPECT_THAT(line, HasSubstr("Library Cut" + std::to_string(i) + ".dll skipped: "));
        EXPECT_THAT(line, HasSubstr("incomplete shared object"));
    }
    EXPECT_FALSE(std::getline(lines, line)) << log.str();
}

// A missing export rejects the whole file at load time, not when the first key is pressed.
TEST_F(LibraryTest, SkipsALibraryLackingAnEntryPointTheProgramCalls) {
    install("Incomplete.dll");
    EXPECT_EQ(load(), 0);
    EXPECT_THAT(log.str(), HasSubstr("Library Incomplete.dll skipped: it does not export MapKeyboard"));
    EXPECT_EQ(codeOf("~"), 0u);
}

TEST_F(LibraryTest, SkipsFileNamesLongerThanTheNameSlot) {
    const std::string fits(25, 'a');      // 29 with ".dll"
    const std::string tooLong(26, 'b');   // 30 with ".dll"
    install("Example.dll", fits + ".dll");
    install("Example.dll", tooLong + ".dll");
    EXPECT_EQ(load(), 1);
    // The limit of 29 counts the extension, which leaves 25 characters for the name listed here.
    EXPECT_THAT(names(), ElementsAre(fits));
    EXPECT_THAT(log.str(), HasSubstr(tooLong + ".dll skipped: its file name is longer than 29 characters"));
}

TEST_F(LibraryTest, IgnoresFoldersAndOtherFiles) {
    fs::create_directories(programFolder() / "Folder.dll");
    install("Example.dll", "Example.DLL");
    install("Example.dll", "Example.so");
    root.write("Program Files/Sumora/prefs.prf", "x");
    EXPECT_EQ(load(), 0);
    // Ignored entries leave no message, unlike files that are tried and skipped. The .DLL copy
    // shows that the extension must match in case.
    EXPECT_EQ(log.str(), "");
}

TEST_F(LibraryTest, ReadsTheNamePicture) {
    install("Scientific.dll");
    install("Example.dll");
    ASSERT_EQ(load(), 2);
    const LibraryBitmap& none = libraries.library(0)->nameBitmap;  // Example has none
    EXPECT_TRUE(none.empty());
    const LibraryBitmap& name = libraries.library(1)->nameBitmap;
    ASSERT_FALSE(name.empty());
    // Rows are stored without padding, so the pixel count is exactly width times height.
    EXPECT_EQ(size_t(name.width) * name.height, name.pixels.size());
    EXPECT_NE(std::count(name.pixels.begin(), name.pixels.end(), 0x000000u), 0);
}

// The limit holds for each side, not for the area: 256x256 is kept but 257x1 is not. A refused
// picture does not refuse its Library, so load() returns 1 in every case.
TEST_F(LibraryTest, TakesANamePictureOfUpTo256PixelsASide) {
    install("Probe.dll");
    const struct {
        const char* size;
        bool kept;
    } cases[] = {{"256x256", true}, {"256x1", true}, {"1x256", true}, {"257x1", false},
                 {"1x257", false},  {"0x5", false},  {"5x0", false}};
    for (const auto& c : cases) {
        setenv("SUMORA_PROBE_NAME_SIZE", c.size, 1);
        // Unloaded first, so that the next load() takes the picture again with the new size.
        libraries.unloadAll();
        ASSERT_EQ(load(), 1) << log.str();
        const LibraryBitmap& picture = libraries.library(0)->nameBitmap;
        EXPECT_EQ(!picture.empty(), c.kept) << c.size;
        if (c.kept) {
            EXPECT_EQ(size_t(picture.width) * size_t(picture.height), picture.pixels.size()) << c.size;
        }
    }
    // The environment belongs to the process, so a size left set would reach later tests that load
    // the probe.
    unsetenv("SUMORA_PROBE_NAME_SIZE");
}

TEST_F(LibraryTest, UnloadingEmptiesTheSet) {
    install("Example.dll");
    ASSERT_EQ(load(), 1);
    libraries.unloadAll();
    EXPECT_EQ(libraries.count(), 0);
    EXPECT_EQ(codeOf("twice"), 0u);
    // The interpreter stays usable after unloading: the line fails just as it does when no Library
    // was ever found.
    EXPECT_EQ(run("twice(1)"), "error 1");
}

}  // namespace
}  // namespace libtest
