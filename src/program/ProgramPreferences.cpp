// The Program's preferences file: read once at start-up, written at exit.
#include "program/Program.h"
#include "workspace/files/PreferencesCodec.h"

void Program::readPreferences(const std::vector<std::u16string>& libraryNames) {
    applyPreferences(files_.readFile(preferencesPath(), prefsfile::FileBytes), libraryNames, formats_,
                     scriptDirectory_, prefs_);
    applyFormatSettings();
    publishHostContext();
}

bool Program::writePreferences(const std::vector<std::u16string>& libraryNames) const {
    PreferencesState state = prefs_;
    state.rpnMode = rpnMode_;
    const std::vector<uint8_t> bytes =
        encodePreferences(preferencesRecordOf(formats_, scriptDirectory_, state, libraryNames));
    return files_.writeFileAtomic(preferencesPath(),
                           std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
