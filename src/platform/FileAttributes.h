// File attributes as the handheld's find and attribute services reported
// them (the same bit values), and one entry of a find.
#pragma once
#include <cstdint>
#include <string>

namespace fileattr {
constexpr uint32_t ReadOnly = 0x01;
constexpr uint32_t Folder = 0x10;
constexpr uint32_t Normal = 0x80;   // set alone when no other bit applies
} // namespace fileattr

struct FindEntry {
    std::u16string name;      // the name inside the folder searched, UTF-16
    uint32_t attributes = fileattr::Normal;
    uint64_t size = 0;        // bytes; 0 for folders

    bool isFolder() const { return (attributes & fileattr::Folder) != 0; }
    bool isReadOnly() const { return (attributes & fileattr::ReadOnly) != 0; }
};
