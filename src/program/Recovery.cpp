/*
 * Decides when changed work is written to disk and whether a start finds a recovery file to use.
 * Each tick compares a new snapshot with seen_, which dates the last change, and then with safe_,
 * which stands for what is already on disk. Workspace and preferences are written and marked safe
 * separately, so one failing does not hold back the other.
 */
#include "program/Recovery.h"

#include <string_view>

const char16_t* const RecoveredCaption = u"Sumora";
const char16_t* const RecoveredText =
    u"Sumora did not end cleanly last time. The work as it was then has been restored.";
const char16_t* const RecoveredBesideText =
    u"Sumora did not end cleanly last time. The work as it was then is kept as ";

namespace {
std::string_view asChars(const std::vector<uint8_t>& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}
}  // namespace

bool recoveryLeftByCrash(const Program& program) {
    const DeviceFileSystem& files = program.files();
    const auto recovery = files.lastWriteTime(program.recoveryWorkspacePath());
    if (!recovery || files.isFolder(program.recoveryWorkspacePath())) return false;
    const auto saved = files.lastWriteTime(program.defaultWorkspacePath());
    // Equal times count as a clean end; only a strictly newer recovery file is taken.
    return !saved || *recovery > *saved;
}

Recovery::Snapshot Recovery::current() const {
    return Snapshot{program_.encodeWorkspaceFile(false), program_.encodePreferencesFile(program_.libraryNames())};
}

void Recovery::arm(uint32_t now) {
    seen_ = current();
    safe_ = seen_;
    changedAt_ = now;
    armed_ = true;
}

void Recovery::tick(uint32_t now) {
    if (!armed_) return;
    Snapshot polled = current();
    if (!(polled == seen_)) {
        seen_ = std::move(polled);
        changedAt_ = now;
        // Every change restarts the wait, so continuous work is not written until it pauses.
        return;
    }
    // Unsigned subtraction survives the clock's wrap: changed at 4294967000 and polled at 1704
    // gives 2000, which is long enough to write.
    if (seen_ == safe_ || now - changedAt_ < QuietMs) return;
    if (seen_.workspace != safe_.workspace && writeWorkspace(seen_.workspace)) safe_.workspace = seen_.workspace;
    if (seen_.preferences != safe_.preferences &&
        program_.files().writeFileAtomic(program_.preferencesPath(), asChars(seen_.preferences)))
        safe_.preferences = seen_.preferences;
    // Some write failed, so the wait starts over instead of retrying on every tick.
    if (!(seen_ == safe_)) changedAt_ = now;
}

bool Recovery::writeNow() { return writeWorkspace(program_.encodeWorkspaceFile(false)); }

bool Recovery::writeWorkspace(const std::vector<uint8_t>& bytes) {
    return program_.files().writeFileAtomic(program_.recoveryWorkspacePath(), asChars(bytes));
}

void Recovery::discard() {
    const std::u16string path = program_.recoveryWorkspacePath();
    if (program_.files().exists(path)) program_.files().deleteFile(path);
}
