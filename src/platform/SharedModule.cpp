#include "platform/SharedModule.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/DeviceFileSystem.h"
#include "platform/Text.h"

namespace {

std::string lastLoaderError(const std::string& fallback) {
    const char* e = ::dlerror();
    return e ? std::string(e) : fallback;
}

// This machine's ELF class and byte order: a file of another cannot load
// here, and its header fields would be read wrongly.
constexpr unsigned char NativeClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char NativeData = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

// Closes the descriptor when it goes.
struct OpenFile {
    int fd;
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
};

bool readAt(int fd, void* out, size_t size, uint64_t offset) {
    auto* p = static_cast<char*>(out);
    while (size > 0) {
        ssize_t n = ::pread(fd, p, size, off_t(offset));
        if (n <= 0) return false;
        p += n;
        size -= size_t(n);
        offset += uint64_t(n);
    }
    return true;
}

// offset + bytes, saturated so that a header naming absurd sizes reads as a
// part past any real end.
uint64_t endOf(uint64_t offset, uint64_t bytes) { return offset > UINT64_MAX - bytes ? UINT64_MAX : offset + bytes; }

std::string incomplete(uint64_t size, uint64_t needed, const std::string& part) {
    std::string where = needed == UINT64_MAX ? " lies outside the file, which has "
                                             : " needs " + std::to_string(needed) + " bytes, the file has ";
    return "it is an incomplete shared object (an interrupted copy?): its " + part + where + std::to_string(size);
}

// Why the file at `path` is not a whole shared object of this machine, or
// "" when it is one. dlopen maps segments without checking them against the
// file's size, and touching a page past the end kills the process (SIGBUS);
// so every part the loader will read must lie inside the file.
std::string shapeProblem(const std::filesystem::path& path) {
    // Non-blocking, so that a FIFO named like a Library cannot hang the start.
    OpenFile file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0) return "";  // dlopen says why it cannot be opened
    struct stat st{};
    if (::fstat(file.fd, &st) != 0) return std::string("cannot be read: ") + std::strerror(errno);
    if (!S_ISREG(st.st_mode)) return "it is not a regular file";
    const uint64_t size = uint64_t(st.st_size);

    ElfW(Ehdr) header{};
    if (size < SELFMAG || !readAt(file.fd, header.e_ident, SELFMAG, 0) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return "it is not a shared object (no ELF header)";
    if (size < sizeof header) return incomplete(size, sizeof header, "ELF header");
    if (!readAt(file.fd, &header, sizeof header, 0)) return "its ELF header cannot be read";
    if (header.e_ident[EI_CLASS] != NativeClass) return "it is a shared object of another word size";
    if (header.e_ident[EI_DATA] != NativeData) return "it is a shared object of another byte order";
    if (header.e_ident[EI_VERSION] != EV_CURRENT || header.e_version != EV_CURRENT)
        return "its ELF header is of an unknown version";
    if (header.e_type != ET_DYN) return "it is an ELF file but not a shared object";
    if (header.e_phnum == 0 || header.e_phentsize != sizeof(ElfW(Phdr)))
        return "its ELF header gives no usable program header table";

    const uint64_t headersEnd = endOf(header.e_phoff, uint64_t(header.e_phnum) * header.e_phentsize);
    if (headersEnd > size) return incomplete(size, headersEnd, "program header table");
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment{};
        if (!readAt(file.fd, &segment, sizeof segment, header.e_phoff + uint64_t(i) * sizeof segment))
            return "its program header table cannot be read";
        const uint64_t end = endOf(segment.p_offset, segment.p_filesz);
        if (segment.p_filesz > 0 && end > size)
            return incomplete(size, end, "segment " + std::to_string(i));
    }
    // The section header table usually comes last, so it shows a file cut
    // anywhere after the segments too.
    if (header.e_shoff != 0) {
        // With 0 entries the count is kept in the first entry, which is there.
        const uint64_t entries = header.e_shnum ? header.e_shnum : 1;
        const uint64_t sectionsEnd = endOf(header.e_shoff, entries * sizeof(ElfW(Shdr)));
        if (sectionsEnd > size) return incomplete(size, sectionsEnd, "section header table");
    }
    return "";
}

} // namespace

SharedModule::SharedModule(SharedModule&& other) noexcept : handle_(other.handle_), error_(std::move(other.error_)) {
    other.handle_ = nullptr;
}

SharedModule& SharedModule::operator=(SharedModule&& other) noexcept {
    if (this != &other) {
        unload();
        handle_ = other.handle_;
        error_ = std::move(other.error_);
        other.handle_ = nullptr;
    }
    return *this;
}

SharedModule SharedModule::load(const std::filesystem::path& hostPath) {
    SharedModule m;
    if (hostPath.empty()) {
        m.error_ = "no module file named";
        return m;
    }
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(hostPath, ec);
    if (ec) full = hostPath;
    if (std::string problem = shapeProblem(full); !problem.empty()) {
        m.error_ = full.string() + ": " + problem;
        return m;
    }
    ::dlerror();
    m.handle_ = ::dlopen(full.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m.handle_) m.error_ = lastLoaderError(full.string() + ": cannot be loaded");
    return m;
}

SharedModule SharedModule::load(const DeviceFileSystem& files, std::u16string_view devicePath) {
    auto host = files.hostPath(devicePath);
    if (!host) {
        SharedModule m;
        m.error_ = toUtf8(devicePath) + ": not a valid device path";
        return m;
    }
    return load(*host);
}

void* SharedModule::symbol(const char* name) {
    if (!handle_) {
        error_ = std::string(name ? name : "") + ": no module loaded";
        return nullptr;
    }
    ::dlerror();
    void* address = ::dlsym(handle_, name);
    if (!address) {
        error_ = lastLoaderError(std::string(name) + ": symbol not found");
        return nullptr;
    }
    error_.clear();
    return address;
}

void SharedModule::unload() {
    if (handle_) {
        ::dlclose(handle_);
        handle_ = nullptr;
    }
}
