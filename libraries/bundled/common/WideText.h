// UTF-16 helpers for the bundled Libraries: name comparison and the
// entries of string tables (error messages by id).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace bundled {

// True when the zero-terminated name equals text exactly.
bool sameName(const uint16_t* name, std::u16string_view text);

inline const uint16_t* units(const char16_t* text) { return reinterpret_cast<const uint16_t*>(text); }

struct StringEntry {
    unsigned id;
    const char16_t* text;
};

}  // namespace bundled
