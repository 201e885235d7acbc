// The defvars.txt reader on arbitrary bytes: every entry is a non-empty line
// of at most 100 characters with no control character, and what the New
// Variable field would take from it is a name of at most 10 characters.
#include <cstdint>
#include <string_view>

#include "workspace/VariablesPage.h"

namespace {
void require(bool ok) {
    if (!ok) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    size_t characters = 0;
    for (const std::u16string& entry : defvarsEntries(bytes)) {
        require(!entry.empty() && entry.size() <= 100);
        for (char16_t c : entry) require(c >= 32);
        characters += entry.size();
        if (const auto name = nameFromDefvarsEntry(entry)) require(!name->empty() && name->size() <= NewVariableNameChars);
    }
    require(characters <= size);
    return 0;
}
