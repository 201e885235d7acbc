// What prefs.prf means to the program: the entry mode, the two preset
// format slots and the current slot, the quick-select Libraries and the
// script directory. The bytes are PreferencesCodec's; this applies a decoded
// file to the program's settings and builds the record written at exit.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "format/FormatSettings.h"
#include "platform/DeviceFileSystem.h"
#include "workspace/files/PreferencesRecord.h"

// The settings prefs.prf carries besides the formats and the directory.
struct PreferencesState {
    bool rpnMode = false;
    // Library indexes of the quick-select slots; -1 empty.
    std::array<int16_t, prefsfile::LibrarySlots> quickSelect{0, -1, -1, -1, -1};
    int currentLibrary = -1;  // the first non-empty slot's Library; -1 none
};

// The preferences at start-up from the file's bytes (nullopt: no file).
// `libraryNames` are the loaded Libraries in order. Defaults first (presets
// as a fresh slot, slot 0 Library 0, the others empty); without a file the
// first Libraries (at most 4) fill the slots; a file with a whole options
// block gives the entry mode, the Libraries it names that are loaded, the
// directory and, from version 3 on, the presets and the current slot. Then
// slot 4 is emptied and the current Library chosen.
//
// The directory: a file's directory that is empty is not taken (an empty
// directory would make every script file path relative, which the device
// file system refuses); one without its final "\" gets it.
void applyPreferences(const std::optional<std::string>& bytes,
                      const std::vector<std::u16string>& libraryNames, FormatSettings& formats,
                      std::u16string& scriptDirectory, PreferencesState& state);

// The record written at exit: version 3, the current state, each slot's
// Library name (an index that names no loaded Library is an empty slot).
PreferencesRecord preferencesRecordOf(const FormatSettings& formats,
                                      const std::u16string& scriptDirectory,
                                      const PreferencesState& state,
                                      const std::vector<std::u16string>& libraryNames);

// The script directory of the root's prefs.prf (programDirectory +
// "prefs.prf"), read only: nullopt without a file or with one that gives
// none. For tools that take nothing else of the preferences.
std::optional<std::u16string> preferredScriptDirectory(const DeviceFileSystem& files);

// A directory as the program keeps it: "\" appended when missing; empty
// stays empty.
std::u16string withFinalSeparator(std::u16string directory);
