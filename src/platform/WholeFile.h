// The program's one way of reading a file whole: a regular host file, or an
// open descriptor such as standard input. Every reader names the largest
// input its format can hold, so a huge, sparse or endless file is refused
// before memory is spent on it. Never throws.
#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

enum class ReadFailure {
    None,
    Missing,       // no such file, or a folder on the way is missing
    Folder,
    NotRegular,    // a FIFO, device, socket (files only)
    NoPermission,
    TooLarge,      // holds more than the reader's limit
    NotOpen,       // the descriptor is closed (descriptors only)
    NoMemory,      // the bytes did not fit in memory
    Io,            // any other error of the system
};

struct WholeFile {
    std::string bytes;  // empty unless ok()
    ReadFailure failure = ReadFailure::None;
    bool ok() const { return failure == ReadFailure::None; }
};

// Reads a regular host file (a symbolic link is followed) whole. Anything
// else is refused without blocking: the file is opened non-blocking and
// checked before a byte is read. A file of more than `maxBytes` bytes is
// TooLarge, also when it grows while read; no more than `maxBytes` bytes are
// ever reserved.
WholeFile readWholeFile(const std::filesystem::path& host, size_t maxBytes);

// Reads an open descriptor from its position to its end: a pipe, a terminal,
// a regular file, a character device (bounded by `maxBytes` like the rest).
// A folder, a closed descriptor or a read error is a failure, never empty
// input. The descriptor stays open.
WholeFile readWholeDescriptor(int fd, size_t maxBytes);

// The reason in plain words, for messages: "no such file", "it is a folder",
// "larger than 900 bytes" (`maxBytes` is the limit that was applied).
std::string describe(ReadFailure failure, size_t maxBytes);
