// Little-endian writing into a growing byte vector, the counterpart of
// ByteReader. Never fails (short of running out of memory).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class ByteWriter {
public:
    void u8(uint8_t v) { out_.push_back(v); }
    void u16(uint16_t v);
    void u32(uint32_t v);
    void f64(double v);
    void zeros(size_t count) { out_.insert(out_.end(), count, 0); }
    void bytes(const void* data, size_t count);
    // The UTF-16 units of `text`, little-endian, no terminator.
    void units(std::u16string_view text);

    size_t size() const { return out_.size(); }
    const std::vector<uint8_t>& data() const { return out_; }
    std::vector<uint8_t> take() { return std::move(out_); }

private:
    std::vector<uint8_t> out_;
};
