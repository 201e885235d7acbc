// Encoding and decoding of prefs.prf, byte buffers in and out.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "workspace/files/PreferencesRecord.h"

// Decodes a preferences file of any version (1: four quick-select records,
// the script directory right after them; 3 and above: presets and the current
// slot taken). Never fails; what a short file lacks is flagged in the record:
//   - header or options block short: optionsRead false, nothing else taken;
//   - options whole but the script directory short: the directory is
//     "\My Documents\".
// Values are delivered as the program takes them: flags as bool, answerRows
// above 3 as 3, layoutWord as 1, a current slot above 2 as 0. A quick-select
// record equal to the options block's first 60 bytes is an empty slot;
// otherwise its name is the text before its first 0 (at most 29 characters).
PreferencesRecord decodePreferences(std::span<const uint8_t> bytes);
PreferencesRecord decodePreferences(std::string_view bytes);

// Encodes the 900-byte version-3 file. Names are cut to 29 characters and
// the directory to 259, each zero-filled to its field; an empty slot is
// written as the copy of the options block.
std::vector<uint8_t> encodePreferences(const PreferencesRecord& prefs);
