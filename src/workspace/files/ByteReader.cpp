/*
 * Reads little-endian values from a byte buffer with a moving position. The fixed-size reads go
 * through take, which checks the length once and hands out a view, and any shortage ends in fail.
 * The short flag is never cleared, not even by a later seek that succeeds.
 */
#include "workspace/files/ByteReader.h"

#include <bit>
#include <cstring>

bool ByteReader::fail() {
    pos_ = data_.size();
    short_ = true;
    return false;
}

bool ByteReader::seek(size_t offset) {
    if (offset > data_.size()) return fail();
    pos_ = offset;
    return true;
}

bool ByteReader::skip(size_t count) {
    // Comparing with what remains, instead of adding count to the position, cannot overflow for a
    // huge count.
    if (count > remaining()) return fail();
    pos_ += count;
    return true;
}

std::span<const uint8_t> ByteReader::take(size_t count) {
    if (count > remaining()) {
        fail();
        return {};
    }
    auto view = data_.subspan(pos_, count);
    pos_ += count;
    return view;
}

bool ByteReader::bytes(void* out, size_t count) {
    auto view = take(count);
    // The size is compared because an empty view is also the correct result of a zero-byte read.
    if (view.size() != count) return false;
    if (count) std::memcpy(out, view.data(), count);
    return true;
}

bool ByteReader::u8(uint8_t& out) {
    auto v = take(1);
    if (v.empty()) return false;
    out = v[0];
    return true;
}

bool ByteReader::u16(uint16_t& out) {
    auto v = take(2);
    if (v.size() != 2) return false;
    out = static_cast<uint16_t>(v[0] | (v[1] << 8));
    return true;
}

bool ByteReader::i16(int16_t& out) {
    uint16_t raw;
    if (!u16(raw)) return false;
    out = static_cast<int16_t>(raw);
    return true;
}

bool ByteReader::u32(uint32_t& out) {
    auto v = take(4);
    if (v.size() != 4) return false;
    out = uint32_t(v[0]) | (uint32_t(v[1]) << 8) | (uint32_t(v[2]) << 16) | (uint32_t(v[3]) << 24);
    return true;
}

bool ByteReader::f64(double& out) {
    auto v = take(8);
    if (v.size() != 8) return false;
    uint64_t raw = 0;
    // Goes from the last byte to the first, so the byte stored first ends up lowest.
    for (int i = 7; i >= 0; --i) raw = (raw << 8) | v[size_t(i)];
    out = std::bit_cast<double>(raw);
    return true;
}

std::u16string textFromUnits(std::span<const uint8_t> units, size_t keep) {
    std::u16string result;
    // An odd byte at the end is half a unit and is dropped.
    size_t n = units.size() / 2;
    for (size_t i = 0; i < n && result.size() < keep; ++i) {
        auto c = static_cast<char16_t>(units[2 * i] | (units[2 * i + 1] << 8));
        if (c == 0) break;
        result.push_back(c);
    }
    return result;
}
