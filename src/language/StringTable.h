// The program's string tables as data: rows of a number and its text.
#pragma once
#include <span>

struct StringEntry {
    unsigned id;
    const char16_t* text;
};

// The text of `id` in the table, or null when it has none.
inline const char16_t* findString(std::span<const StringEntry> table, unsigned id) {
    for (const StringEntry& e : table)
        if (e.id == id) return e.text;
    return nullptr;
}
