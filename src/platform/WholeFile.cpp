/*
 * Both entry points check the descriptor with fstat before the first read, refusing folders and
 * regular files over the limit, and pass what remains to one loop that runs until read returns 0.
 * The size from fstat only picks the first buffer; the loop finds the real end and applies the
 * limit itself. System errors are translated from errno at once, before another call such as close
 * can overwrite it.
 */
#include "platform/WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

WholeFile failed(ReadFailure failure) {
    WholeFile out;
    out.failure = failure;
    return out;
}

ReadFailure failureOf(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR: return ReadFailure::Missing;
    case EACCES:
    case EPERM: return ReadFailure::NoPermission;
    case EISDIR: return ReadFailure::Folder;
    case ENXIO:
    case ENODEV: return ReadFailure::NotRegular;
    case EBADF: return ReadFailure::NotOpen;
    case EFBIG:
    case EOVERFLOW: return ReadFailure::TooLarge;
    case ENOMEM: return ReadFailure::NoMemory;
    default: return ReadFailure::Io;
    }
}

// One read; waits on a descriptor that was left non-blocking. -1 with errno.
ssize_t readSome(int fd, char* into, size_t size) {
    // A signal just repeats the read. When a non-blocking descriptor has nothing yet, poll waits
    // without a timeout, so a silent pipe or terminal holds the caller here.
    for (;;) {
        ssize_t n = ::read(fd, into, size);
        if (n >= 0) return n;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, -1) < 0 && errno != EINTR) return -1;
    }
}

// Reads to the end, `expected` bytes being the size the file claims. The
// buffer grows only by fresh allocations of a known size (never past
// `maxBytes`), and only once a read has shown there is more to hold.
WholeFile readToEnd(int fd, size_t expected, size_t maxBytes) {
    WholeFile out;
    try {
        // With an expected size of 0, as for a pipe, this stays empty and the first bytes arrive
        // through the chunk below.
        std::string buffer(std::min(expected, maxBytes), '\0');
        size_t length = 0;
        for (;;) {
            if (length < buffer.size()) {
                ssize_t n = readSome(fd, buffer.data() + length, buffer.size() - length);
                if (n < 0) return failed(failureOf(errno));
                if (n == 0) break;
                length += size_t(n);
                continue;
            }
            char chunk[65536];
            const size_t room = maxBytes - length;
            // Asking for one byte beyond the room separates a full input from an oversized one: at
            // 900 of 900 bytes it requests 1 byte, where 0 means the end and 1 means TooLarge.
            ssize_t n = readSome(fd, chunk, std::min(sizeof chunk, room + 1));
            if (n < 0) return failed(failureOf(errno));
            if (n == 0) break;
            if (size_t(n) > room) return failed(ReadFailure::TooLarge);
            // Doubling keeps the total copying proportional to the input. A pipe whose first read
            // brings 100 bytes gets 65536, and once that is full, 131072. The cap cannot cut off
            // data, since n is at most the room left.
            const size_t wanted = std::max({2 * buffer.size(), length + size_t(n), sizeof chunk});
            std::string grown(std::min(wanted, maxBytes), '\0');
            std::memcpy(grown.data(), buffer.data(), length);
            std::memcpy(grown.data() + length, chunk, size_t(n));
            length += size_t(n);
            buffer.swap(grown);
        }
        // Drops the unused zero-filled tail, which is also there when the file shrank after fstat.
        buffer.resize(length);
        out.bytes = std::move(buffer);
    } catch (const std::bad_alloc&) {
        return failed(ReadFailure::NoMemory);
    }
    return out;
}

}  // namespace

WholeFile readWholeFile(const std::filesystem::path& host, size_t maxBytes) {
    int fd;
    do {
        // Without O_NONBLOCK, opening a FIFO that has no writer would hang before fstat could
        // refuse it. O_NOCTTY keeps a terminal from becoming the controlling one.
        fd = ::open(host.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return failed(failureOf(errno));
    WholeFile out;
    struct stat st;
    // The outcomes are collected in out instead of returned, so each of them passes the close
    // below.
    if (::fstat(fd, &st) != 0)
        out = failed(failureOf(errno));
    else if (S_ISDIR(st.st_mode))
        out = failed(ReadFailure::Folder);
    else if (!S_ISREG(st.st_mode))
        out = failed(ReadFailure::NotRegular);
    else if (uintmax_t(st.st_size) > maxBytes)
        out = failed(ReadFailure::TooLarge);
    else
        out = readToEnd(fd, size_t(st.st_size), maxBytes);
    ::close(fd);
    return out;
}

WholeFile readWholeDescriptor(int fd, size_t maxBytes) {
    if (fd < 0) return failed(ReadFailure::NotOpen);
    struct stat st;
    if (::fstat(fd, &st) != 0) return failed(failureOf(errno));
    if (S_ISDIR(st.st_mode)) return failed(ReadFailure::Folder);
    size_t expected = 0;
    if (S_ISREG(st.st_mode)) {
        // Only the part after the current position counts: a 1000-byte file at position 400 has
        // 600 left and passes a limit of 900. A failed seek or a position past the end gives 0,
        // and the loop then finds the end by reading.
        const off_t at = ::lseek(fd, 0, SEEK_CUR);
        const uintmax_t left = at >= 0 && at < st.st_size ? uintmax_t(st.st_size - at) : 0;
        if (left > maxBytes) return failed(ReadFailure::TooLarge);
        expected = size_t(left);
    }
    return readToEnd(fd, expected, maxBytes);
}

std::string describe(ReadFailure failure, size_t maxBytes) {
    switch (failure) {
    case ReadFailure::None: return "read";
    case ReadFailure::Missing: return "no such file";
    case ReadFailure::Folder: return "it is a folder";
    case ReadFailure::NotRegular: return "not a regular file";
    case ReadFailure::NoPermission: return "permission denied";
    case ReadFailure::TooLarge: return "larger than " + std::to_string(maxBytes) + " bytes";
    case ReadFailure::NotOpen: return "not open for reading";
    case ReadFailure::NoMemory: return "not enough memory";
    case ReadFailure::Io: return "a read error";
    }
    return "a read error";
}
