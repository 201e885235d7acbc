// An open host file: a thin owner of a descriptor with the handheld's file
// calls (read, write, seek, set end of file). Made by DeviceFileSystem::open;
// never throws, every call reports success as bool or a count.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>

enum class OpenMode {
    Read,          // existing file, read only
    ReadWrite,     // existing file, read and write
    CreateAlways,  // create or truncate, read and write
    OpenAlways,    // open, or create when missing; read and write
};

enum class SeekFrom { Begin, Current, End };

// Writes all `size` bytes to descriptor fd, going on after an interruption or
// a short write; false on any failure. Calls write(2) only, so a signal
// handler may use it.
bool writeAll(int fd, const void* data, size_t size);

class File {
public:
    File() = default;
    ~File();
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Opens a host path directly (the device file system has already mapped
    // and checked it). Folders are refused.
    static File openHost(const std::filesystem::path& host, OpenMode mode);

    bool isOpen() const { return fd_ >= 0; }
    // Reads up to `size` bytes; returns how many were read (0 at the end or on error).
    size_t read(void* buffer, size_t size);
    // True only when exactly `size` bytes were read.
    bool readExact(void* buffer, size_t size);
    // Writes all `size` bytes; false on any failure.
    bool write(const void* data, size_t size);
    // Moves the position; false when the result would be negative or on error.
    bool seek(int64_t offset, SeekFrom from = SeekFrom::Begin);
    // The current position, or -1 when not open.
    int64_t position() const;
    // The file's size in bytes, or -1 when not open.
    int64_t size() const;
    // Makes the current position the end of the file.
    bool truncate();
    // Pushes the written data to the disk.
    bool sync();
    void close();

private:
    explicit File(int fd) : fd_(fd) {}
    int fd_ = -1;
};
