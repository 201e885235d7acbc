/*
 * Appends values to a byte vector, lowest byte first whatever the machine's own byte order.
 */
#include "workspace/files/ByteWriter.h"

#include <bit>

void ByteWriter::u16(uint16_t v) {
    out_.push_back(static_cast<uint8_t>(v));
    out_.push_back(static_cast<uint8_t>(v >> 8));
}

void ByteWriter::u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteWriter::f64(double v) {
    // The double's bit pattern is written unchanged, so ByteReader::f64 restores exactly the same
    // bits.
    auto raw = std::bit_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i) out_.push_back(static_cast<uint8_t>(raw >> (8 * i)));
}

void ByteWriter::bytes(const void* data, size_t count) {
    auto* p = static_cast<const uint8_t*>(data);
    out_.insert(out_.end(), p, p + count);
}

void ByteWriter::units(std::u16string_view text) {
    for (char16_t c : text) u16(static_cast<uint16_t>(c));
}
