/*
 * Converts between the preferences file's fixed layout and PreferencesRecord. Decoding takes the
 * blocks in file order from one ByteReader; after a short read the position is at the end, so the
 * blocks that follow come up short as well and keep or get their defaults. Encoding writes the
 * same blocks in the same order, and the options block has to be complete before the quick-select
 * records because empty slots copy it.
 */
#include "workspace/files/PreferencesCodec.h"

#include <algorithm>
#include <cstring>

#include "workspace/files/ByteReader.h"
#include "workspace/files/ByteWriter.h"

namespace {

constexpr size_t Slot1At = 2, Slot2At = 9, CurrentSlotAt = 23;

FormatSlot slotFromBytes(const uint8_t* b) {
    FormatSlot slot;
    // The file stores digits before mode, while make takes the mode first.
    slot.formatCode = fmtcode::make(b[1], b[0]);
    slot.roundResults = b[2] != 0;
    slot.polarForm = b[3] != 0;
    slot.answerRows = std::min<int16_t>(b[4], 3);
    // The stored byte 5 is not used here, although slotToBytes writes the field out.
    slot.layoutWord = 1;
    slot.spareFlag = b[6] != 0;
    return slot;
}

void slotToBytes(const FormatSlot& slot, uint8_t* b) {
    b[0] = static_cast<uint8_t>(fmtcode::digits(slot.formatCode));
    b[1] = static_cast<uint8_t>(fmtcode::mode(slot.formatCode));
    b[2] = slot.roundResults ? 1 : 0;
    b[3] = slot.polarForm ? 1 : 0;
    b[4] = static_cast<uint8_t>(slot.answerRows);
    b[5] = static_cast<uint8_t>(slot.layoutWord);
    b[6] = slot.spareFlag ? 1 : 0;
}

// A text zero-filled into a field of `bytes` bytes, cut to `keep` units.
void fixedText(ByteWriter& w, std::u16string_view text, size_t keep, size_t bytes) {
    // Cutting at the first 0 and then at keep leaves room for a terminator: 29 units take 58 of 60
    // bytes, 259 take 518 of 520. The zero count below therefore cannot go negative.
    text = text.substr(0, text.find(u'\0')).substr(0, keep);
    w.units(text);
    w.zeros(bytes - 2 * text.size());
}

}  // namespace

PreferencesRecord decodePreferences(std::span<const uint8_t> bytes) {
    PreferencesRecord p;
    ByteReader in(bytes);
    auto header = in.take(prefsfile::HeaderBytes);
    auto options = in.take(prefsfile::OptionsBytes);
    // A short header also makes the options short, so this one test covers both.
    if (options.empty()) {
        if (!header.empty()) p.version = header[0];
        return p;
    }
    p.version = header[0];
    p.optionsRead = true;
    p.rpnMode = options[0] == 1;
    if (p.version >= 3) {
        p.presetsRead = true;
        p.presets[0] = slotFromBytes(options.data() + Slot1At);
        p.presets[1] = slotFromBytes(options.data() + Slot2At);
        // Only slots 0 to 2 exist.
        p.currentSlot = options[CurrentSlotAt] <= 2 ? options[CurrentSlotAt] : 0;
    }
    // With four records the directory starts at 80 + 4 * 60 = 320 instead of 380, so a wrong count
    // here would misplace it.
    size_t records = p.version == 1 ? prefsfile::LibrarySlotsVersion1 : prefsfile::LibrarySlots;
    for (size_t i = 0; i < records; ++i) {
        auto r = in.take(prefsfile::LibraryRecordBytes);
        if (r.empty()) break;
        ++p.libraryRecordsRead;
        // Compares all 60 bytes of the record with the start of the options block; on a match the
        // slot stays nullopt.
        if (!std::equal(r.begin(), r.end(), options.begin()))
            p.libraries[i] = textFromUnits(r, prefsfile::LibraryNameChars);
    }
    auto dir = in.take(prefsfile::DirectoryBytes);
    p.scriptDirectory = dir.empty() ? std::u16string(u"\\My Documents\\")
                                    : textFromUnits(dir, prefsfile::DirectoryChars);
    return p;
}

PreferencesRecord decodePreferences(std::string_view bytes) {
    return decodePreferences({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

std::vector<uint8_t> encodePreferences(const PreferencesRecord& p) {
    ByteWriter w;
    w.u8(prefsfile::WrittenVersion);
    w.zeros(prefsfile::HeaderBytes - 1);

    uint8_t options[prefsfile::OptionsBytes] = {};
    options[0] = p.rpnMode ? 1 : 0;
    slotToBytes(p.presets[0], options + Slot1At);
    slotToBytes(p.presets[1], options + Slot2At);
    options[CurrentSlotAt] = p.currentSlot;
    w.bytes(options, sizeof options);

    for (const auto& name : p.libraries) {
        if (name)
            fixedText(w, *name, prefsfile::LibraryNameChars, prefsfile::LibraryRecordBytes);
        else
            w.bytes(options, prefsfile::LibraryRecordBytes);
    }
    // This completes the fixed size: 16 + 64 + 5 * 60 + 520 = 900 bytes.
    fixedText(w, p.scriptDirectory.value_or(u""), prefsfile::DirectoryChars, prefsfile::DirectoryBytes);
    return w.take();
}
