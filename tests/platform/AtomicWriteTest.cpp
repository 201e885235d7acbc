/*
 * Pins down what a save promises: the file is replaced whole or stays as it was, and no temporary
 * is left behind by a failure. The fixture's tests start from one known file and work through
 * device paths with an injected write failure, or through the host-path functions directly. Forked
 * children stand in where a real process is needed, for a save killed halfway and for a user
 * without write permission. Temporaries are recognised by the prefix kAtomicTempPrefix, and a lock
 * on the open file marks one that is still in use.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/AtomicWrite.h"
#include "platform/DeviceFileSystem.h"
#include "platform/Text.h"
#include "support/TempRoot.h"

namespace fs = std::filesystem;

namespace {

// Lists the host folder itself, dot files included, so a leftover temporary shows up here even
// though the device listing hides it. Sorted, because directory_iterator promises no order and the
// tests compare whole lists.
std::vector<std::string> hostNames(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

class AtomicWrite : public ::testing::Test {
protected:
    // Googletest builds a new fixture for each test, so each one starts with work.suw holding 5000
    // bytes of 'o' and nothing else in the folder.
    void SetUp() override { tmp.write("root/My Documents/work.suw", oldBytes); }
    // Gives a new object on every call, so a test that injects a write failure must keep the
    // result in a local and save through that same one.
    DeviceFileSystem files() const { return DeviceFileSystem::withRoot(tmp.path() / "root", tmp.path() / "bundled"); }
    fs::path documents() const { return tmp.path() / "root/My Documents"; }

    TempRoot tmp;
    const std::string oldBytes = std::string(5000, 'o');
};

TEST_F(AtomicWrite, FailureAtAnyPointLeavesTheOldFileWhole) {
    const std::string newBytes(20000, 'n');
    // Chosen around the edges: nothing written, one byte, just below and at the old file's 5000
    // bytes, halfway, and one byte short of the new 20000.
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
    // Clearing the failure shows that the same write succeeds otherwise, so the refusals above
    // came from the injected fault and not from the path or the contents.
    fsys.setWriteFailureForTesting(std::nullopt);
    ASSERT_TRUE(fsys.writeFileAtomic(u"\\My Documents\\work.suw", newBytes));
    EXPECT_EQ(tmp.read("root/My Documents/work.suw"), newBytes);
}

TEST_F(AtomicWrite, FailedFirstSaveLeavesNoFile) {
    auto fsys = files();
    // Stops after 3 of the 6 bytes. With no older file to fall back on, the name must not appear
    // at all, not even with a partial "abc".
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
    // A replacement made as a new file would get default permissions; the old 0640 has to be
    // carried over to it.
    ASSERT_TRUE(fsys.writeFileAtomic(u"\\My Documents\\work.suw", "w"));
    EXPECT_EQ(fs::status(documents() / "work.suw").permissions() & fs::perms::all, fs::perms(0640));
    // Renaming over the link itself would turn it into a regular file and leave real.suw with its
    // old bytes, so the save has to resolve the link first.
    ASSERT_TRUE(fsys.writeFileAtomic(u"\\My Documents\\link.suw", "through the link"));
    EXPECT_TRUE(fs::is_symlink(documents() / "link.suw"));
    EXPECT_EQ(tmp.read("root/My Documents/real.suw"), "through the link");
}

TEST_F(AtomicWrite, EmptyAndLargeContentsRoundTrip) {
    auto fsys = files();
    // 196625 bytes, 17 past a multiple of 64 KiB, so a copy in blocks ends on a short one; still
    // under the 1 MiB limit given to readFile below. As 7 is odd, i * 7 runs through all 256 byte
    // values, zero included.
    std::string big(3 * 65536 + 17, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    const std::string contents[] = {"", "x", big};
    for (const auto& c : contents) {
        ASSERT_TRUE(fsys.writeFileAtomic(u"\\My Documents\\work.suw", c)) << c.size();
        // The "-" keeps a failed read apart from a file that is rightly empty.
        EXPECT_EQ(fsys.readFile(u"\\My Documents\\work.suw", 1 << 20).value_or("-"), c) << c.size();
    }
}

std::vector<std::string> temporaries(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& name : hostNames(folder))
        if (name.starts_with(kAtomicTempPrefix)) out.push_back(name);
    return out;
}

// A save in a child process, stopped in the middle of writing its temporary:
// the file size limit raises SIGXFSZ after `pauseAt` bytes, and the handler
// reports over the pipe and waits there for ever, holding everything the save
// holds. Returns the child's pid once it is waiting.
int doPausedSave(const fs::path& target, size_t pauseAt) {
    // Static because the signal handler must be a lambda without captures to convert to a plain
    // function pointer, so it can't reach fds.
    static int report = -1;
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const int pid = ::fork();
    if (pid == 0) {
        report = fds[1];
        struct sigaction sa {};
        // Uses just write and pause, which may be called from a signal handler. Never returning
        // keeps the interrupted save from seeing an error and cleaning up after itself.
        sa.sa_handler = [](int) {
            (void)!::write(report, "p", 1);
            for (;;) ::pause();
        };
        ::sigaction(SIGXFSZ, &sa, nullptr);
        // Set after the fork, so it binds the child alone. With pauseAt 8192 the save wants 32768
        // bytes and hits the limit a quarter of the way in.
        const rlimit limit{pauseAt, pauseAt};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        writeHostFileAtomic(target, std::string(4 * pauseAt, 'k'));
        ::_exit(0);
    }
    ::close(fds[1]);
    char c = 0;
    // The parent has closed its own copy of the write end, so a child that exits without reporting
    // gives end of file here, and the result is -1 instead of an endless wait.
    const bool paused = ::read(fds[0], &c, 1) == 1;
    ::close(fds[0]);
    return paused ? pid : -1;
}

TEST_F(AtomicWrite, AKilledSaveIsCleanedUpByTheNextButARunningOneIsLeftAlone) {
    const fs::path target = documents() / "work.suw";
    const int pid = doPausedSave(target, 8192);
    ASSERT_GT(pid, 0);
    ASSERT_EQ(temporaries(documents()).size(), 1u) << "the child is writing its temporary";

    // Another save into the folder while the child's save runs.
    ASSERT_TRUE(writeHostFileAtomic(documents() / "other.suw", "other"));
    // The save just above and this direct call are both given the chance to remove the child's
    // temporary; its lock must hold off both.
    removeAbandonedTemporaries(documents());
    EXPECT_EQ(temporaries(documents()).size(), 1u) << "a running save's temporary is kept";

    ::kill(pid, SIGKILL);
    // Waiting for the child's end makes sure its descriptors are closed, and the locks on them
    // gone, before the next save looks at the folder.
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(temporaries(documents()).size(), 1u) << "killed, it left its temporary";
    EXPECT_EQ(tmp.read("root/My Documents/work.suw"), oldBytes);

    // No explicit clean-up this time: the save itself has to remove what the dead child left in
    // the same folder.
    ASSERT_TRUE(writeHostFileAtomic(documents() / "other.suw", "again"));
    EXPECT_EQ(hostNames(documents()), (std::vector<std::string>{"other.suw", "work.suw"}));
}

TEST_F(AtomicWrite, OnlyUnlockedRegularTemporariesAreRemoved) {
    const std::string dead = std::string(kAtomicTempPrefix) + "dead01";
    const std::string held = std::string(kAtomicTempPrefix) + "held01";
    const std::string folder = std::string(kAtomicTempPrefix) + "dir001";
    tmp.write("root/My Documents/" + dead, "half");
    tmp.write("root/My Documents/" + held, "half");
    fs::create_directory(documents() / folder);
    fs::create_symlink("work.suw", documents() / (std::string(kAtomicTempPrefix) + "link01"));
    // A lock of this process on its own open file stands for another save.
    const int fd = ::open((documents() / held).c_str(), O_RDONLY);
    // flock belongs to the open file description, not to the process, so the clean-up's own open
    // of this file meets the lock even within one process.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);

    files().removeAbandonedSaves(u"\\My Documents");
    // Only dead01 goes. The folder and the link carry the prefix but are not regular files, and
    // held01 is locked.
    EXPECT_EQ(hostNames(documents()), (std::vector<std::string>{std::string(kAtomicTempPrefix) + "dir001",
                                                                 std::string(kAtomicTempPrefix) + "held01",
                                                                 std::string(kAtomicTempPrefix) + "link01",
                                                                 "work.suw"}));
    ::close(fd);
    removeAbandonedTemporaries(documents());
    EXPECT_FALSE(fs::exists(documents() / held)) << "released, it is abandoned";
    EXPECT_EQ(tmp.read("root/My Documents/work.suw"), oldBytes) << "a link's target is never touched";
}

// The save rule on host paths, as `--save` uses it. Run as root in CI, where
// only the mode bits can refuse.
TEST(ReplaceAsSave, FollowsLinksAndRefusesWhatSaveRefuses) {
    TempRoot tmp;
    const fs::path d = tmp.path();
    auto plant = [&](const std::string& name, fs::perms mode) {
        tmp.write(name, "old");
        // Set explicitly, since the umask would otherwise trim the mode a new file gets.
        fs::permissions(d / name, mode);
    };
    plant("plain", fs::perms(0640));
    plant("readonly", fs::perms(0444));
    // Writable for group and others but not for the owner: a test for just any write bit would let
    // it through.
    plant("ownerreadonly", fs::perms(0466));
    plant("linked", fs::perms(0604));
    plant("linkedreadonly", fs::perms(0400));
    fs::create_symlink("linked", d / "link");
    fs::create_symlink("linkedreadonly", d / "linkreadonly");
    fs::create_symlink("nowhere", d / "dangling");
    fs::create_directory(d / "folder");
    ::mkfifo((d / "fifo").c_str(), 0666);

    // The umask can be read only by setting it, so it is put back at once. The "fresh" case needs
    // it: with a mask of 022 a new file is expected as 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct Case {
        const char* name;
        const char* reason;      // empty: replaced
        const char* file;        // the host file that then holds the bytes
        fs::perms mode;
    };
    const Case cases[] = {
        {"plain", "", "plain", fs::perms(0640)},
        {"fresh", "", "fresh", fs::perms(0666 & ~mask)},
        {"link", "", "linked", fs::perms(0604)},
        {"readonly", "it is read-only", "readonly", fs::perms(0444)},
        {"ownerreadonly", "it is read-only", "ownerreadonly", fs::perms(0466)},
        {"linkreadonly", "it is read-only", "linkedreadonly", fs::perms(0400)},
        {"dangling", "the symbolic link names no file", nullptr, {}},
        {"folder", "it is a folder", nullptr, {}},
        {"fifo", "not a regular file", nullptr, {}},
        {"missing/inside", "no such file or directory", nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A marker that must survive a successful replacement: the reason is written only on
        // refusal.
        std::string reason = "-";
        const bool replaced = replaceHostFileAsSave(d / c.name, "new", &reason);
        EXPECT_EQ(replaced, !*c.reason);
        EXPECT_EQ(reason, *c.reason ? c.reason : "-");
        if (c.file) {
            EXPECT_EQ(tmp.read(c.file), replaced ? "new" : "old");
            EXPECT_EQ(fs::status(d / c.file).permissions() & fs::perms::all, c.mode);
        }
    }
    EXPECT_TRUE(fs::is_symlink(d / "link")) << "the link stays a link";
    EXPECT_TRUE(fs::is_symlink(d / "dangling"));
    // Looks at the whole folder after all cases, so refusals as well as replacements must have
    // cleaned up.
    EXPECT_TRUE(temporaries(d).empty());
}

TEST(ReplaceAsSave, AFileTheUserMayNotWriteIsRefusedThoughItsOwnerMay) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs another user's file";
    TempRoot tmp;
    tmp.write("theirs", "old");
    fs::permissions(tmp.path(), fs::perms::all);  // anyone could rename over it
    const int pid = ::fork();
    if (pid == 0) {
        // The group goes first, because once the user id is no longer root the process may not
        // change it. Exit code 2 tells a failed set-up from a wrong answer, 1.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        std::string reason;
        const bool replaced = replaceHostFileAsSave(tmp.path() / "theirs", "new", &reason);
        ::_exit(!replaced && reason == "permission denied" ? 0 : 1);
    }
    // If waitpid fails, -1 stays here, and WIFEXITED does not take that for a normal exit, so the
    // test fails.
    int status = -1;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(tmp.read("theirs"), "old");
}

} // namespace
