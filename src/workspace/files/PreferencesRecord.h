// The content of prefs.prf as a plain record.
//
// Layout (900 bytes when written, little-endian):
//   0    16   header: byte 0 the version (3 when written), bytes 1-15 zero
//   16   64   options: 0 RPN mode (1 on), 1 zero, 2-8 format slot 1,
//             9-15 format slot 2, 16-22 zero, 23 the current format slot,
//             24-63 zero
//   80   300  five 60-byte quick-select records: the chosen Library's name
//             (30 units), or for an empty slot a copy of the first 60 bytes of
//             the options block; version 1 files hold only four
//   380  520  the script directory, UTF-16 with its terminator (260 units)
// A format slot record is 7 bytes: digits, mode, roundResults, polarForm,
// answerRows, layoutWord, spareFlag.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "format/FormatSettings.h"

namespace prefsfile {
constexpr uint8_t WrittenVersion = 3;
// The written record, also the largest file the reader takes: nothing after
// it is read, and a larger file is refused unread.
constexpr size_t FileBytes = 900;
constexpr size_t HeaderBytes = 16;
constexpr size_t OptionsBytes = 64;
constexpr size_t LibraryRecordBytes = 60;
constexpr size_t LibrarySlots = 5;
constexpr size_t LibrarySlotsVersion1 = 4;
constexpr size_t DirectoryBytes = 520;
constexpr size_t LibraryNameChars = 29;  // a Library name of 30 with its terminator
constexpr size_t DirectoryChars = 259;   // a path of 260 with its terminator
}  // namespace prefsfile

struct PreferencesRecord {
    uint8_t version = prefsfile::WrittenVersion;  // as read; always written as 3
    bool rpnMode = false;
    std::array<FormatSlot, 2> presets{};  // format slots 1 and 2
    uint8_t currentSlot = 0;              // 0..2
    // Library names of the quick-select slots; nullopt for an empty slot.
    std::array<std::optional<std::u16string>, prefsfile::LibrarySlots> libraries{};
    // nullopt: the file gave none (and the program keeps its own).
    std::optional<std::u16string> scriptDirectory;

    // Filled by the decoder. Without a whole header and options block nothing
    // of the file applies and the defaults stand. Presets and the current
    // slot apply only from version 3 on. libraryRecordsRead counts the whole
    // quick-select records (4 in a version-1 file, else 5, or fewer when cut).
    bool optionsRead = false;
    bool presetsRead = false;
    size_t libraryRecordsRead = 0;
};
