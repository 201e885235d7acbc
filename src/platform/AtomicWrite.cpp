/*
 * Replaces a file by filling a locked temporary, renaming it over the target and then flushing the
 * folder. replaceHostFileAsSave follows a link and applies the refusals, then hands the real path
 * to writeHostFileAtomic, which sweeps old temporaries before it makes its own. Sweep and writer
 * share one protocol: the name is compared with the open file after locking, because either side
 * may have lost a race before it got the lock. Failures travel up through errno, which becomes the
 * reason text.
 */
#include "platform/AtomicWrite.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/File.h"

namespace {

// The rename is only durable once the folder itself is flushed.
void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// An inode number is unique only within one device, so both values must match.
bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// True while `name` is still the file open as `fd`.
bool stillNamed(int fd, const std::string& name) {
    struct stat open, named;
    // lstat looks at the name itself, so a symbolic link put there does not pass for the open
    // file.
    return ::fstat(fd, &open) == 0 && ::lstat(name.c_str(), &named) == 0 && sameFile(open, named);
}

// Creates a temporary beside the target and locks it. A cleaner may remove
// the file between its creation and the lock; then another one is made.
int createLockedTemporary(const std::filesystem::path& folder, std::string& name) {
    // Only a lost race is tried again; a mkostemp that fails ends the search at once.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // mkostemp overwrites the six X in place, so the template is rebuilt in each round and
        // `name` ends up holding the real name.
        name = (folder / (std::string(kAtomicTempPrefix) + "XXXXXX")).string();
        int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) return -1;
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        if (stillNamed(fd, name)) return fd;
        ::close(fd);
    }
    return -1;
}

std::string systemReason(int error) {
    std::string text = std::strerror(error);
    // Lower case lets the text stand beside the fixed reasons: "Permission denied" becomes
    // "permission denied". The cast matters because tolower is undefined for negative char values.
    if (!text.empty()) text[0] = char(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

} // namespace

void removeAbandonedTemporaries(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (!it->path().filename().string().starts_with(kAtomicTempPrefix)) continue;
        const std::string name = it->path().string();
        // O_NONBLOCK keeps a FIFO that bears the prefix from stalling the sweep, and O_NOFOLLOW
        // makes a symbolic link fail to open.
        int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st;
        // Locked, it is the temporary of a running save; once it holds the
        // lock the name can only go away, not be reused.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            stillNamed(fd, name))
            ::unlink(name.c_str());
        ::close(fd);
    }
}

bool writeHostFileAtomic(const std::filesystem::path& target, std::string_view bytes,
                         std::optional<size_t> failAfter) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";

    // The umask can only be read by setting it, so it is set to 0 and put straight back. With a
    // umask of 022 a new file gets 0644, where mkostemp alone would leave it 0600.
    mode_t mode = 0666 & ~[] { mode_t m = ::umask(0); ::umask(m); return m; }();
    struct stat old;
    if (::stat(target.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode)) return false;
        mode = old.st_mode & 07777;
    }

    removeAbandonedTemporaries(folder);
    std::string temp;
    int fd = createLockedTemporary(folder, temp);
    if (fd < 0) return false;

    bool ok;
    // For 10 bytes, a `failAfter` of 4 writes 4 and fails, while 10 or more writes everything
    // normally.
    if (failAfter && *failAfter < bytes.size()) {
        writeAll(fd, bytes.data(), *failAfter);
        ok = false;
    } else {
        ok = writeAll(fd, bytes.data(), bytes.size());
    }
    // The flush must come before the rename, or a crash could leave the target's name on contents
    // that never reached the disk.
    ok = ok && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    // Renamed and removed while still locked, so no cleaner takes it first.
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    // unlink and close may overwrite errno, and the caller builds its reason from it.
    const int error = errno;
    if (!ok) ::unlink(temp.c_str());
    ::close(fd);
    if (!ok) {
        errno = error;
        return false;
    }
    syncFolder(folder);
    return true;
}

bool replaceHostFileAsSave(const std::filesystem::path& target, std::string_view bytes, std::string* reason,
                           std::optional<size_t> failAfter) {
    auto refuse = [reason](std::string why) {
        if (reason) *reason = std::move(why);
        return false;
    };
    std::filesystem::path file = target;
    std::error_code ec;
    // A rename replaces a name, not what it points at, so without this step the link itself would
    // be lost.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(target, ec))) {
        file = std::filesystem::canonical(target, ec);
        if (ec) return refuse("the symbolic link names no file");
    }
    struct stat st;
    if (::stat(file.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return refuse("it is a folder");
        if (!S_ISREG(st.st_mode)) return refuse("not a regular file");
        // Renaming needs write permission on the folder only, so a read-only target would be
        // replaced if the file itself were not checked here.
        if (!(st.st_mode & S_IWUSR)) return refuse("it is read-only");
        if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) return refuse(systemReason(errno));
    } else if (errno != ENOENT) {
        return refuse(systemReason(errno));
    }
    errno = 0;
    if (writeHostFileAtomic(file, bytes, failAfter)) return true;
    return refuse(errno ? systemReason(errno) : "the write failed");
}
