/*
 * Wraps POSIX descriptor calls in a move-only owner, where a negative fd_ means closed and calls
 * on a closed file return without touching a descriptor. Reading, writing, seeking and truncating
 * share the kernel's file position, so their order matters. Interrupted opens, reads and writes
 * are retried.
 */
#include "platform/File.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

File::~File() { close(); }

// The source is left at -1, so its destructor cannot close the descriptor that now belongs here.
File::File(File&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        // Overwriting fd_ without this would leak the descriptor already held.
        close();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

File File::openHost(const std::filesystem::path& host, OpenMode mode) {
    // Non-blocking only while opening, so a FIFO planted in a folder cannot
    // hang the program; it is then refused as not a regular file.
    int flags = O_CLOEXEC | O_NONBLOCK;
    switch (mode) {
    case OpenMode::Read: flags |= O_RDONLY; break;
    case OpenMode::ReadWrite: flags |= O_RDWR; break;
    case OpenMode::CreateAlways: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
    case OpenMode::OpenAlways: flags |= O_RDWR | O_CREAT; break;
    }
    int fd;
    do {
        fd = ::open(host.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return File();
    struct stat st;
    // Checks the open descriptor rather than the path, so the file judged is the file used. A
    // folder opens without error in Read mode and is refused only here.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return File();
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return File(fd);
}

size_t File::read(void* buffer, size_t size) {
    if (fd_ < 0) return 0;
    size_t done = 0;
    auto* out = static_cast<char*>(buffer);
    while (done < size) {
        ssize_t n = ::read(fd_, out + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        // End of file (0) and errors both stop the loop; bytes already read still count.
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    return done;
}

bool File::readExact(void* buffer, size_t size) { return read(buffer, size) == size; }

bool writeAll(int fd, const void* data, size_t size) {
    size_t done = 0;
    const auto* in = static_cast<const char*>(data);
    while (done < size) {
        ssize_t n = ::write(fd, in + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure too, since retrying without progress could loop forever.
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool File::write(const void* data, size_t size) { return fd_ >= 0 && writeAll(fd_, data, size); }

bool File::seek(int64_t offset, SeekFrom from) {
    if (fd_ < 0) return false;
    int whence = from == SeekFrom::Begin ? SEEK_SET : from == SeekFrom::Current ? SEEK_CUR : SEEK_END;
    return ::lseek(fd_, static_cast<off_t>(offset), whence) >= 0;
}

int64_t File::position() const {
    if (fd_ < 0) return -1;
    return ::lseek(fd_, 0, SEEK_CUR);
}

int64_t File::size() const {
    if (fd_ < 0) return -1;
    struct stat st;
    if (::fstat(fd_, &st) != 0) return -1;
    return st.st_size;
}

bool File::truncate() {
    int64_t at = position();
    // The position becomes the new length: at 10 in a 30-byte file the last 20 bytes go, while a
    // position past the end extends the file.
    return at >= 0 && ::ftruncate(fd_, static_cast<off_t>(at)) == 0;
}

bool File::sync() { return fd_ >= 0 && ::fsync(fd_) == 0; }

void File::close() {
    if (fd_ >= 0) {
        ::close(fd_);
        // Makes a second close, such as the destructor's, do nothing; the old number may by then
        // belong to another file.
        fd_ = -1;
    }
}
