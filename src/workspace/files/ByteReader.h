// Little-endian reading of a byte buffer, the way the workspace and
// preferences readers consume a file: every read either delivers all its
// bytes or comes up short. A short read leaves the position at the end (as a
// file read would after consuming what was left), leaves its output
// untouched and returns false; every later read is short as well.
// The reader never allocates and never reads outside the buffer it was given,
// which must outlive it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

    size_t position() const { return pos_; }
    size_t size() const { return data_.size(); }
    size_t remaining() const { return data_.size() - pos_; }
    // True once any read, skip or seek came up short.
    bool cameUpShort() const { return short_; }

    // Moves to `offset`; past the end: position at the end, false.
    bool seek(size_t offset);
    // Reads past `count` bytes; fewer left: position at the end, false.
    bool skip(size_t count);
    // Gives up on the rest, as a read that came up short: position at the end.
    void endShort() { fail(); }

    bool u8(uint8_t& out);
    bool u16(uint16_t& out);
    bool u32(uint32_t& out);
    bool i16(int16_t& out);
    bool f64(double& out);
    // `count` raw bytes into `out`.
    bool bytes(void* out, size_t count);
    // The next `count` bytes without copying; empty (and short) when fewer are left.
    std::span<const uint8_t> take(size_t count);

private:
    bool fail();
    std::span<const uint8_t> data_;
    size_t pos_ = 0;
    bool short_ = false;
};

// The text of a run of little-endian UTF-16 units: up to the first 0, at most
// `keep` characters.
std::u16string textFromUnits(std::span<const uint8_t> units, size_t keep);
