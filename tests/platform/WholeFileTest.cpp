// The one whole-file reader: what it takes, what it refuses, and that a
// refusal costs neither time nor memory.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/WholeFile.h"
#include "support/TempRoot.h"

namespace fs = std::filesystem;

namespace {

// For a failure the expected bytes are empty: a refused file must not hand back the part that was
// read.
struct Case {
    const char* name;
    size_t maxBytes;
    ReadFailure failure;
    const char* bytes;
};

class WholeFileRead : public ::testing::Test {
protected:
    WholeFileRead() {
        tmp.write("four", "four");
        tmp.write("empty", "");
        fs::create_directory(tmp.path() / "folder");
        // The link target is relative, so it is resolved from the folder the link is in, whatever
        // the working directory.
        fs::create_symlink("four", tmp.path() / "link");
        ::mkfifo((tmp.path() / "fifo").c_str(), 0666);
        // Sparse: 30 GB that take no room; a reader that reserves the size dies.
        tmp.write("huge", "");
        // The shift is done in unsigned long long because 30 << 30 does not fit an int.
        fs::resize_file(tmp.path() / "huge", 30ull << 30);
    }
    WholeFile read(const char* name, size_t maxBytes) const { return readWholeFile(tmp.path() / name, maxBytes); }

    TempRoot tmp;
};

// The limit is inclusive: "four" has 4 bytes and passes at 4 but not at 3. A path that goes
// through a regular file, such as four/under, counts as missing. The link is followed and judged
// by its target.
TEST_F(WholeFileRead, TakesRegularFilesUpToTheLimitAndRefusesTheRest) {
    const Case cases[] = {
        {"four", 4, ReadFailure::None, "four"},
        {"four", 1 << 20, ReadFailure::None, "four"},
        {"link", 4, ReadFailure::None, "four"},
        {"empty", 0, ReadFailure::None, ""},
        {"four", 3, ReadFailure::TooLarge, ""},
        {"huge", 1 << 20, ReadFailure::TooLarge, ""},
        {"missing", 4, ReadFailure::Missing, ""},
        {"four/under", 4, ReadFailure::Missing, ""},
        {"folder", 4, ReadFailure::Folder, ""},
        {"fifo", 4, ReadFailure::NotRegular, ""},  // no writer: a blocking open would hang here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at most " + std::to_string(c.maxBytes));
        const WholeFile f = read(c.name, c.maxBytes);
        EXPECT_EQ(f.failure, c.failure);
        // Checks that ok() agrees with the failure code in every row.
        EXPECT_EQ(f.ok(), c.failure == ReadFailure::None);
        EXPECT_EQ(f.bytes, c.bytes);
    }
    // By path a device is refused for its kind. The descriptor test further down reads the same
    // device and stops at the limit instead.
    EXPECT_EQ(readWholeFile("/dev/zero", 1 << 20).failure, ReadFailure::NotRegular);
}

TEST_F(WholeFileRead, UnreadableFileIsNoPermission) {
    // Permission bits do not stop root, so the read below would succeed.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
    fs::permissions(tmp.path() / "four", fs::perms::none);
    EXPECT_EQ(read("four", 4).failure, ReadFailure::NoPermission);
}

TEST_F(WholeFileRead, FileLargerThanItsClaimedSizeIsReadToItsEndWithinTheLimit) {
    // /proc files claim size 0 and hold more.
    const WholeFile whole = readWholeFile("/proc/self/status", 1 << 20);
    ASSERT_TRUE(whole.ok());
    EXPECT_NE(whole.bytes.find("Pid:"), std::string::npos);
    // The claimed size of 0 is below the limit of 16, so the excess can only be noticed while
    // reading.
    EXPECT_EQ(readWholeFile("/proc/self/status", 16).failure, ReadFailure::TooLarge);
}

// A pipe fed by a thread, as standard input would be.
struct Pipe {
    // fds[0] is the reading end, for the test to use. fds[1] belongs to the thread, and its
    // closing is what gives the reader an end of input.
    int fds[2] = {-1, -1};
    std::thread writer;
    explicit Pipe(std::string bytes) {
        if (::pipe(fds) != 0) return;
        // A thread is needed because a large text does not fit the pipe's buffer: writing it here
        // would block before the test starts to read. The bytes are moved into the lambda since
        // the constructor's parameter is gone by the time they are written.
        writer = std::thread([this, bytes = std::move(bytes)] {
            size_t done = 0;
            while (done < bytes.size()) {
                // A write to a pipe may take only part of the data, so the rest is sent from where
                // it stopped.
                ssize_t n = ::write(fds[1], bytes.data() + done, bytes.size() - done);
                if (n <= 0) break;
                done += size_t(n);
            }
            ::close(fds[1]);
        });
    }
    ~Pipe() {
        ::close(fds[0]);  // a reader that gave up early unblocks the writer
        // Joining comes after the closing above. The other way round, a writer stuck on a full
        // pipe would never finish and the join would hang.
        writer.join();
    }
};

TEST(WholeDescriptorRead, PipesAreReadToTheirEndWithinTheLimit) {
    // The text is far longer than one pipe read returns, so the reader has to join many pieces.
    // The bytes vary, so a lost or doubled byte shifts the rest and breaks the comparison.
    std::string big(300000, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = char(i * 13);
    {
        Pipe p(big);
        const WholeFile f = readWholeDescriptor(p.fds[0], big.size());
        ASSERT_TRUE(f.ok());
        EXPECT_EQ(f.bytes, big);
    }
    {
        Pipe p(big);
        EXPECT_EQ(readWholeDescriptor(p.fds[0], big.size() - 1).failure, ReadFailure::TooLarge);
    }
    {
        // A pipe closed without data is a valid empty input, unlike the descriptors in the next
        // test.
        Pipe p("");
        const WholeFile f = readWholeDescriptor(p.fds[0], 10);
        EXPECT_TRUE(f.ok());
        EXPECT_EQ(f.bytes, "");
    }
}

TEST(WholeDescriptorRead, FoldersClosedAndWriteOnlyDescriptorsAreFailuresNotEmptyInput) {
    TempRoot tmp;
    tmp.write("data", "0123456789");
    const int folder = ::open(tmp.path().c_str(), O_RDONLY | O_DIRECTORY);
    EXPECT_EQ(readWholeDescriptor(folder, 100).failure, ReadFailure::Folder);
    ::close(folder);
    // The number is used again after the close and before anything else is opened, so it refers to
    // no open descriptor.
    EXPECT_EQ(readWholeDescriptor(folder, 100).failure, ReadFailure::NotOpen);
    EXPECT_EQ(readWholeDescriptor(-1, 100).failure, ReadFailure::NotOpen);

    const int writeOnly = ::open((tmp.path() / "data").c_str(), O_WRONLY);
    // The descriptor is open but not for reading, and this gives the same failure as a closed one.
    EXPECT_EQ(readWholeDescriptor(writeOnly, 100).failure, ReadFailure::NotOpen);
    ::close(writeOnly);

    const int file = ::open((tmp.path() / "data").c_str(), O_RDONLY);
    ASSERT_EQ(::lseek(file, 4, SEEK_SET), 4);
    // From position 4 six of the ten bytes are left, which just meets the limit of 6. The limit
    // counts the bytes read, not the size of the file.
    EXPECT_EQ(readWholeDescriptor(file, 6).bytes, "456789") << "from the position on";
    ASSERT_EQ(::lseek(file, 0, SEEK_SET), 0);
    // Back at the start there are ten bytes against a limit of 9.
    EXPECT_EQ(readWholeDescriptor(file, 9).failure, ReadFailure::TooLarge);
    ::close(file);

    const int zero = ::open("/dev/zero", O_RDONLY);
    EXPECT_EQ(readWholeDescriptor(zero, 100000).failure, ReadFailure::TooLarge) << "endless input stops";
    ::close(zero);
}

TEST(WholeFileReasons, SayWhatWentWrongInPlainWords) {
    const std::pair<ReadFailure, const char*> cases[] = {
        {ReadFailure::Missing, "no such file"},
        {ReadFailure::Folder, "it is a folder"},
        {ReadFailure::NotRegular, "not a regular file"},
        {ReadFailure::NoPermission, "permission denied"},
        {ReadFailure::TooLarge, "larger than 900 bytes"},
        {ReadFailure::NotOpen, "not open for reading"},
        {ReadFailure::NoMemory, "not enough memory"},
        {ReadFailure::Io, "a read error"},
    };
    // The limit of 900 is passed for every failure but appears only in the text for TooLarge.
    for (const auto& [failure, text] : cases) EXPECT_EQ(describe(failure, 900), text);
}

}  // namespace
