// The prefs.prf reader on arbitrary bytes: the record keeps its field limits
// and writing it and reading it back is a fixed point.
#include <cstdint>
#include <span>

#include "workspace/files/PreferencesCodec.h"

namespace {
void require(bool ok) {
    if (!ok) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto p = decodePreferences(std::span<const uint8_t>(data, size));
    require(p.currentSlot <= 2);
    require(p.libraryRecordsRead <= prefsfile::LibrarySlots);
    for (const auto& slot : p.presets) require(slot.answerRows >= 0 && slot.answerRows <= 3 && slot.layoutWord == 1);
    for (const auto& name : p.libraries) require(!name || name->size() <= prefsfile::LibraryNameChars);
    require(!p.scriptDirectory || p.scriptDirectory->size() <= prefsfile::DirectoryChars);
    require(p.optionsRead || (!p.rpnMode && !p.scriptDirectory && p.libraryRecordsRead == 0));

    auto first = encodePreferences(p);
    require(first.size() == prefsfile::FileBytes);
    auto again = decodePreferences(first);
    require(again.optionsRead && again.presetsRead && again.libraryRecordsRead == prefsfile::LibrarySlots);
    require(encodePreferences(again) == first);
    return 0;
}
