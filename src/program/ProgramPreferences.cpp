// The Program's preferences file: read once at start-up, written at exit.
#include "program/Program.h"
#include "workspace/files/PreferencesCodec.h"

namespace {

// Whether a preferences file was read whole: header, options, every
// Library record of its version and the script directory.
bool wholePreferences(const std::optional<std::string>& bytes) {
    // False also stands for a file that could not be read, so a caller must rule out a missing
    // file itself before calling it damaged.
    if (!bytes) return false;
    const PreferencesRecord p = decodePreferences(std::string_view(*bytes));
    // The expected record count follows the file's own version, so a complete version 1 file is
    // not judged by the later layout.
    const size_t records = p.version == 1 ? prefsfile::LibrarySlotsVersion1 : prefsfile::LibrarySlots;
    return p.optionsRead && p.libraryRecordsRead == records && p.scriptDirectory;
}

}  // namespace

void Program::readPreferences(const std::vector<std::u16string>& libraryNames) {
    takePreferences(files_.readFile(preferencesPath(), prefsfile::FileBytes), libraryNames);
}

void Program::readStartupPreferences(const std::vector<std::u16string>& libraryNames) {
    const std::u16string path = preferencesPath();
    std::optional<std::string> bytes = files_.readFile(path, prefsfile::FileBytes);
    // The order matters: a missing file or a folder stops the test before anything is renamed. An
    // existing file that cannot be read counts as damaged, and its bytes are dropped so that no
    // part of it is applied.
    if (files_.exists(path) && !files_.isFolder(path) && setAsideIfDamaged(path, !wholePreferences(bytes)))
        bytes.reset();
    takePreferences(bytes, libraryNames);
}

void Program::takePreferences(const std::optional<std::string>& bytes,
                              const std::vector<std::u16string>& libraryNames) {
    // This writes formats_ and scriptDirectory_ directly, past their usual setters, so the
    // rounding flag and the host table are brought up to date afterwards.
    applyPreferences(bytes, libraryNames, formats_, scriptDirectory_, prefs_);
    applyFormatSettings();
    publishHostContext();
}

std::vector<uint8_t> Program::encodePreferencesFile(const std::vector<std::u16string>& libraryNames) const {
    // prefs_ still holds the RPN mode read at start-up; the copy takes the live one and leaves
    // prefs_ alone.
    PreferencesState state = prefs_;
    state.rpnMode = rpn_.mode;
    return encodePreferences(preferencesRecordOf(formats_, scriptDirectory_, state, libraryNames));
}

bool Program::writePreferences(const std::vector<std::u16string>& libraryNames) const {
    const std::vector<uint8_t> bytes = encodePreferencesFile(libraryNames);
    return files_.writeFileAtomic(preferencesPath(),
                                  std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
