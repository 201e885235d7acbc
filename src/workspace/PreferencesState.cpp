/*
 * Translates between the preferences file and the live settings. Libraries are stored by name in
 * the file and by index in memory, so each direction goes through the list of loaded names. At
 * start-up defaults go in first and the file's values overwrite them; at exit the same settings
 * are gathered into a record.
 */
#include "workspace/PreferencesState.h"

#include <algorithm>

#include "workspace/files/PreferencesCodec.h"

namespace {
constexpr size_t FilledWithoutFile = 4;  // slot 4 is always emptied
}

std::u16string withFinalSeparator(std::u16string directory) {
    if (!directory.empty() && directory.back() != u'\\') directory += u'\\';
    return directory;
}

void applyPreferences(const std::optional<std::string>& bytes,
                      const std::vector<std::u16string>& libraryNames, FormatSettings& formats,
                      std::u16string& scriptDirectory, PreferencesState& state) {
    formats.slots[1] = FormatSlot{};
    formats.slots[2] = FormatSlot{};
    // Reset before anything is read, so that a missing file or an incomplete options block still
    // leaves a whole state.
    state = PreferencesState{};

    if (!bytes) {
        // Two loaded Libraries give the slots 0, 1, -1, -1, -1.
        const size_t n = std::min(libraryNames.size(), FilledWithoutFile);
        for (size_t i = 0; i < n; ++i) state.quickSelect[i] = int16_t(i);
    } else {
        const PreferencesRecord p = decodePreferences(std::string_view(*bytes));
        if (p.optionsRead) {
            for (size_t i = 0; i < p.libraryRecordsRead && i < state.quickSelect.size(); ++i) {
                // A slot without a name, or whose Library is not loaded, keeps its default from
                // the reset above.
                if (!p.libraries[i]) continue;
                auto found = std::find(libraryNames.begin(), libraryNames.end(), *p.libraries[i]);
                if (found != libraryNames.end())
                    state.quickSelect[i] = int16_t(found - libraryNames.begin());
            }
            if (p.scriptDirectory && !p.scriptDirectory->empty())
                scriptDirectory = withFinalSeparator(*p.scriptDirectory);
            state.rpnMode = p.rpnMode;
            if (p.presetsRead) {
                // The two presets belong to slots 1 and 2; slot 0 stays as the caller had it.
                formats.slots[1] = p.presets[0];
                formats.slots[2] = p.presets[1];
                formats.current = p.currentSlot;
            }
        }
    }
    state.quickSelect[prefsfile::LibrarySlots - 1] = -1;
    for (int16_t index : state.quickSelect) {
        // The upper bound matters when no Library is loaded: slot 0 still holds its default 0, and
        // currentLibrary must stay -1.
        if (index >= 0 && size_t(index) < libraryNames.size()) {
            state.currentLibrary = index;
            break;
        }
    }
}

PreferencesRecord preferencesRecordOf(const FormatSettings& formats,
                                      const std::u16string& scriptDirectory,
                                      const PreferencesState& state,
                                      const std::vector<std::u16string>& libraryNames) {
    PreferencesRecord p;
    p.rpnMode = state.rpnMode;
    p.presets = {formats.slots[1], formats.slots[2]};
    // Clamped before the narrowing to a byte, where -1 would otherwise become 255.
    p.currentSlot = uint8_t(std::clamp(formats.current, 0, 2));
    for (size_t i = 0; i < state.quickSelect.size(); ++i) {
        const int16_t index = state.quickSelect[i];
        if (index >= 0 && size_t(index) < libraryNames.size()) p.libraries[i] = libraryNames[size_t(index)];
    }
    p.scriptDirectory = scriptDirectory;
    return p;
}

std::optional<std::u16string> preferredScriptDirectory(const DeviceFileSystem& files) {
    const auto bytes = files.readFile(files.programDirectory() + u"prefs.prf", prefsfile::FileBytes);
    if (!bytes) return std::nullopt;
    const PreferencesRecord p = decodePreferences(std::string_view(*bytes));
    if (!p.optionsRead || !p.scriptDirectory || p.scriptDirectory->empty()) return std::nullopt;
    return withFinalSeparator(*p.scriptDirectory);
}
