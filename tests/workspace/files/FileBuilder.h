// Builds expected and hand-made file bytes field by field for the codec
// tests, written independently of the codec's own writer.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

struct FileBuilder {
    std::vector<uint8_t> bytes;

    FileBuilder& u8(unsigned v) {
        bytes.push_back(uint8_t(v));
        return *this;
    }
    FileBuilder& u16(unsigned v) { return u8(v & 0xFF).u8((v >> 8) & 0xFF); }
    FileBuilder& u32(uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
    FileBuilder& f64(double d) {
        uint64_t raw;
        std::memcpy(&raw, &d, 8);
        for (int i = 0; i < 8; ++i) u8(unsigned(raw >> (8 * i)) & 0xFF);
        return *this;
    }
    FileBuilder& zeros(size_t n) {
        bytes.insert(bytes.end(), n, 0);
        return *this;
    }
    // UTF-16 units, with the terminator unless told otherwise.
    FileBuilder& text(std::u16string_view s, bool terminator = true) {
        for (char16_t c : s) u16(c);
        if (terminator) u16(0);
        return *this;
    }
    FileBuilder& append(const std::vector<uint8_t>& more) {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
    // A 24-byte variable name slot.
    FileBuilder& nameSlot(std::u16string_view name) {
        text(name, false);
        return zeros(24 - 2 * name.size());
    }

    // Workspace file pieces, as the layout table gives them.
    FileBuilder& header(unsigned version, unsigned spare, unsigned round, unsigned polar,
                        std::u16string_view description) {
        u16(version).u16(0).u16(0).u16(0).u16(spare).u16(0).u16(round).u16(polar);
        u16(unsigned(description.size() + 1));
        return text(description);
    }
    // A number record: version 1-3 have a u16 byte count.
    FileBuilder& number(unsigned version, double re, double im, unsigned type = 1) {
        u16(1).u16(1).u16(type);
        version < 4 ? u16(8) : u32(8);
        return f64(re).f64(im);
    }
    FileBuilder& emptyValue(unsigned version) {
        u16(0).u16(0).u16(0);
        return version < 4 ? u16(0) : u32(0);
    }
    // A string record of `s`: S = 8 * (len/4 + 1), filler and second array zero.
    FileBuilder& string(unsigned version, std::u16string_view s) {
        size_t size = 8 * (s.size() / 4 + 1);
        u16(1).u16(1).u16(3);
        version < 4 ? u16(unsigned(size)) : u32(uint32_t(size));
        text(s);
        zeros(size - 2 * (s.size() + 1));
        return zeros(size);
    }
    FileBuilder& block(const char16_t* text16, const char16_t* name, uint32_t flags) {
        if (text16) {
            std::u16string_view t(text16);
            u16(unsigned(2 * (t.size() + 1))).text(t);
        } else {
            u16(0);
        }
        if (name) {
            std::u16string_view n(name);
            u16(unsigned(2 * (n.size() + 1))).text(n);
        } else {
            u16(0);
        }
        return u32(flags);
    }

    size_t size() const { return bytes.size(); }
    std::string str() const { return std::string(bytes.begin(), bytes.end()); }
};
