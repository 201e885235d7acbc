/*
 * Turns device paths into host paths through a table of mounts and carries out file operations on
 * the result. The factories add the mounts and then call finishTable, which sorts them and derives
 * the reserved and virtual folders that later lookups rely on, so no mount may be added
 * afterwards. An operation first resolves its path, which either refuses it or yields a Resolved.
 * Reads then ask chosen to pick between the user's folder and the read-only layer, while changes
 * work on `primary` alone.
 */
#include "platform/DeviceFileSystem.h"

#include <algorithm>
#include <cstdlib>
#include <pwd.h>
#include <set>
#include <unistd.h>

#include "platform/AtomicWrite.h"
#include "platform/Executable.h"
#include "platform/HostContainment.h"
#include "platform/Text.h"
#include "platform/WholeFile.h"
#include "platform/Wildcard.h"

namespace fs = std::filesystem;

namespace {

// An XDG variable counts only when it holds an absolute path, as the XDG
// rules say; anything else falls back to the default.
std::optional<fs::path> absoluteEnv(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v || v[0] != '/') return std::nullopt;
    return fs::path(v);
}

fs::path homeFolder() {
    if (auto h = absoluteEnv("HOME")) return *h;
    // Without a usable HOME the password database is asked, and the temporary folder is the last
    // resort, so the result is never empty-handed for want of a variable.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
        return pw->pw_dir;
    return fs::temp_directory_path();
}

std::vector<std::string> utf8Names(const DevicePathParts& parts) {
    std::vector<std::string> out;
    out.reserve(parts.size());
    for (const auto& p : parts) out.push_back(toUtf8(p));
    return out;
}

bool startsWith(const DevicePathParts& parts, const DevicePathParts& prefix) {
    // Whole names are compared, so "\My Documents2" does not fall under "\My Documents". The size
    // test comes first because std::equal would otherwise read past the end of `parts`.
    return prefix.size() <= parts.size() && std::equal(prefix.begin(), prefix.end(), parts.begin());
}

bool hostExists(const fs::path& p) {
    std::error_code ec;
    // symlink_status does not follow links, so a link counts as present even when its target is
    // gone.
    return fs::exists(fs::symlink_status(p, ec));
}

bool ownerWritable(const fs::file_status& st) {
    // Only the owner's bit decides: a file of mode 0464 is read-only here although its group may
    // write it.
    return (st.permissions() & fs::perms::owner_write) != fs::perms::none;
}

// The attributes of host path p, where a device path was found; `primary` is
// where that path is written. A file shown from the layer below is read-only.
// nullopt when p does not exist.
std::optional<uint32_t> hostAttributes(const fs::path& p, const fs::path& primary) {
    std::error_code ec;
    fs::file_status st = fs::status(p, ec);
    if (ec || !fs::exists(st)) return std::nullopt;
    uint32_t a = 0;
    if (fs::is_directory(st)) a |= fileattr::Folder;
    // A path that differs from `primary` can only have come from the layer, so a bundled file of
    // mode 0644 still reports ReadOnly.
    if (!ownerWritable(st) || p != primary) a |= fileattr::ReadOnly;
    // Normal stands alone: it is reported only when no other bit is set.
    return a ? a : fileattr::Normal;
}

// A pattern is a name in which '*' and '?' stand for characters.
bool validPattern(std::u16string_view pattern) {
    // Each wildcard becomes an ordinary letter so that the name rules can judge the rest: "*.suw"
    // is checked as "x.suw".
    std::u16string probe(pattern);
    for (auto& c : probe)
        if (c == u'*' || c == u'?') c = u'x';
    return isValidDeviceName(probe);
}

} // namespace

DeviceFileSystem DeviceFileSystem::fromEnvironment(const char* rootOption) {
    if (rootOption && *rootOption) return withRoot(rootOption);
    // An empty variable counts as absent, like an empty option.
    if (const char* root = std::getenv("SUMORA_ROOT"); root && *root) return withRoot(root);
    fs::path documents = absoluteEnv("XDG_DOCUMENTS_DIR").value_or(homeFolder() / "Documents");
    fs::path data = absoluteEnv("XDG_DATA_HOME").value_or(homeFolder() / ".local" / "share");
    fs::path program = data / "sumora";
    // The device folder lies inside the program folder, which is why finishTable has to reserve it
    // there.
    return withFolders(documents / "Sumora", program, program / "device", bundledLibraryFolder());
}

DeviceFileSystem DeviceFileSystem::withRoot(fs::path root) {
    return withRoot(std::move(root), bundledLibraryFolder());
}

DeviceFileSystem DeviceFileSystem::withRoot(fs::path root, fs::path bundledFolder) {
    // The documents folders are mounts of their own only so that they always
    // exist as folders, as on the handheld; they map by the plain rule.
    DeviceFileSystem d;
    // All four mounts share `root` as fence, so a link may lead from one into another, and
    // finishTable reserves nothing between them.
    d.addMount(u"\\My Documents", root / "My Documents", {}, root);
    d.addMount(u"\\Storage\\My Documents", root / "Storage" / "My Documents", {}, root);
    d.addMount(u"\\Program Files\\Sumora", root / "Program Files" / "Sumora", std::move(bundledFolder), root);
    d.addMount(u"\\", root);
    d.finishTable();
    return d;
}

DeviceFileSystem DeviceFileSystem::withFolders(fs::path documents, fs::path programFolder,
                                               fs::path deviceFolder, fs::path bundledFolder) {
    DeviceFileSystem d;
    d.addMount(u"\\My Documents", documents);
    // Both points lead to one host folder but stay separate mounts, which renameFile tells apart.
    d.addMount(u"\\Storage\\My Documents", documents);
    d.addMount(u"\\Program Files\\Sumora", std::move(programFolder), std::move(bundledFolder));
    d.addMount(u"\\", std::move(deviceFolder));
    d.finishTable();
    return d;
}

void DeviceFileSystem::addMount(std::u16string_view point, fs::path host, fs::path layer, fs::path fence) {
    Mount m;
    // The result is dereferenced unchecked, so `point` must be a path the parser accepts.
    m.point = *parseDevicePath(point);
    m.host = normalFolder(host);
    m.fence = fence.empty() ? m.host : normalFolder(fence);
    if (!layer.empty()) m.layer = normalFolder(layer);
    // `info_` keeps the order of the calls, while `mounts_` is sorted later; the two must not be
    // matched by index.
    info_.push_back({joinDevicePath(m.point), m.host, m.layer});
    mounts_.push_back(std::move(m));
}

void DeviceFileSystem::finishTable() {
    // Longest mount point first, so the first match is the most specific.
    std::stable_sort(mounts_.begin(), mounts_.end(),
                     [](const Mount& a, const Mount& b) { return a.point.size() > b.point.size(); });
    for (auto& m : mounts_) {
        // With the default folders the mount of "\Program Files\Sumora" reserves the "device"
        // folder inside it, so those files are reached through "\" only. Mounts with equal fences
        // are skipped, or the two documents mounts would block each other.
        for (const auto& other : mounts_)
            if (other.fence != m.fence && isWithinFolder(other.host, m.fence)) m.reserved.push_back(other.host);
        // "\Storage\My Documents" yields "\Storage" and itself. The root mount has no parts and
        // yields nothing, so isVirtualFolder tests for the empty path separately.
        for (size_t k = 1; k <= m.point.size(); ++k) {
            DevicePathParts prefix(m.point.begin(), m.point.begin() + static_cast<long>(k));
            if (std::find(virtualFolders_.begin(), virtualFolders_.end(), prefix) == virtualFolders_.end())
                virtualFolders_.push_back(prefix);
        }
    }
}

bool DeviceFileSystem::isVirtualFolder(const DevicePathParts& parts) const {
    return parts.empty() || std::find(virtualFolders_.begin(), virtualFolders_.end(), parts) != virtualFolders_.end();
}

std::optional<DeviceFileSystem::Resolved> DeviceFileSystem::resolve(std::u16string_view devicePath) const {
    auto parts = parseDevicePath(devicePath);
    if (!parts) return std::nullopt;
    return resolveParts(*parts);
}

std::optional<DeviceFileSystem::Resolved> DeviceFileSystem::resolveParts(const DevicePathParts& parts) const {
    for (const auto& m : mounts_) {
        if (!startsWith(parts, m.point)) continue;
        // What follows the mount point is looked up below the host folder: "\Program
        // Files\Sumora\a.txt" leaves just "a.txt".
        DevicePathParts rest(parts.begin() + static_cast<long>(m.point.size()), parts.end());
        auto names = utf8Names(rest);
        auto primary = containedHostPath(m.host, m.fence, names, m.reserved);
        // A refusal by the most specific mount is final. Going on to "\" would give the same
        // device path a second meaning in another folder.
        if (!primary) return std::nullopt;
        Resolved r;
        // This points into `mounts_`, so a Resolved must not outlive the file system object or a
        // change to its table.
        r.mount = &m;
        r.parts = parts;
        r.primary = *primary;
        // A path refused in the layer merely leaves `layer` empty; the user's side remains usable.
        if (!m.layer.empty()) r.layer = containedHostPath(m.layer, m.layer, names, {});
        r.virtualFolder = isVirtualFolder(parts);
        return r;
    }
    return std::nullopt;
}

fs::path DeviceFileSystem::chosen(const Resolved& r) const {
    // A mount point is always the user's folder, even before it exists.
    if (r.virtualFolder) return r.primary;
    // The layer is used only when the user's folder has no entry of that name, so a user's file
    // hides the bundled one.
    if (!hostExists(r.primary) && r.layer && hostExists(*r.layer)) return *r.layer;
    return r.primary;
}

bool DeviceFileSystem::prepareParent(const Resolved& r) const {
    // The root has no parent, and the `end() - 1` below needs at least one part.
    if (r.parts.empty()) return false;
    fs::path parent = r.primary.parent_path();
    std::error_code ec;
    if (fs::is_directory(parent, ec)) return true;
    // Only a folder the device already shows (a mount point, a folder above
    // one, or one seen through the read-only layer) is made on the host.
    DevicePathParts up(r.parts.begin(), r.parts.end() - 1);
    auto pr = resolveParts(up);
    if (!pr) return false;
    // With a root, writing "\Storage\a.txt" creates the missing "Storage" because it is a virtual
    // folder, but "\New\a.txt" fails when "New" does not exist.
    bool shown = pr->virtualFolder || (pr->layer && fs::is_directory(*pr->layer, ec));
    if (!shown) return false;
    fs::create_directories(parent, ec);
    // The folder is tested again because create_directories also returns false when the folder
    // already exists, for instance when another process has just made it.
    return fs::is_directory(parent, ec);
}

std::optional<fs::path> DeviceFileSystem::hostPath(std::u16string_view devicePath) const {
    auto r = resolve(devicePath);
    if (!r) return std::nullopt;
    return chosen(*r);
}

bool DeviceFileSystem::exists(std::u16string_view devicePath) const {
    auto r = resolve(devicePath);
    if (!r) return false;
    std::error_code ec;
    // A virtual folder exists without the host being asked, since its host folder may not have
    // been created yet.
    return r->virtualFolder || fs::exists(chosen(*r), ec);
}

bool DeviceFileSystem::isFolder(std::u16string_view devicePath) const {
    auto r = resolve(devicePath);
    if (!r) return false;
    std::error_code ec;
    return r->virtualFolder || fs::is_directory(chosen(*r), ec);
}

std::optional<uint32_t> DeviceFileSystem::attributes(std::u16string_view devicePath) const {
    auto r = resolve(devicePath);
    if (!r) return std::nullopt;
    if (r->virtualFolder) return fileattr::Folder;
    return hostAttributes(chosen(*r), r->primary);
}

File DeviceFileSystem::open(std::u16string_view devicePath, OpenMode mode) const {
    auto r = resolve(devicePath);
    if (!r || r->virtualFolder) return File();
    if (mode == OpenMode::Read) return File::openHost(chosen(*r), mode);
    std::error_code ec;
    // Links are followed, so the permission bits tested are those of the file that would be
    // written. `primary` is used even when a bundled file is visible, which keeps the layer out of
    // every writing mode.
    fs::file_status st = fs::status(r->primary, ec);
    if (fs::exists(st)) {
        // Root ignores permission bits, so the attribute is checked here.
        if (!ownerWritable(st)) return File();
    } else if (mode == OpenMode::ReadWrite || !prepareParent(*r)) {
        return File();
    }
    return File::openHost(r->primary, mode);
}

std::optional<std::string> DeviceFileSystem::readFile(std::u16string_view devicePath, size_t maxBytes) const {
    auto r = resolve(devicePath);
    if (!r || r->virtualFolder) return std::nullopt;
    WholeFile file = readWholeFile(chosen(*r), maxBytes);
    if (!file.ok()) return std::nullopt;
    return std::move(file.bytes);
}

bool DeviceFileSystem::writeFileAtomic(std::u16string_view devicePath, std::string_view bytes) const {
    auto r = resolve(devicePath);
    if (!r || r->virtualFolder) return false;
    // A symlink here was checked to stay inside its mount when resolved.
    if (!hostExists(r->primary) && !prepareParent(*r)) return false;
    // The reason is dropped, so callers learn only that the write failed.
    return replaceHostFileAsSave(r->primary, bytes, nullptr, failWriteAfter_);
}

void DeviceFileSystem::removeAbandonedSaves(std::u16string_view deviceFolder) const {
    if (auto r = resolve(deviceFolder)) removeAbandonedTemporaries(r->primary);
}

std::vector<FindEntry> DeviceFileSystem::find(std::u16string_view pattern) const {
    std::vector<FindEntry> out;
    // "\My Documents\*.suw" splits into the folder "\My Documents" and the pattern "*.suw";
    // wildcards in the folder part are not expanded.
    size_t cut = pattern.rfind(u'\\');
    if (cut == std::u16string_view::npos) return out;
    std::u16string_view namePattern = pattern.substr(cut + 1);
    if (!validPattern(namePattern)) return out;
    auto folder = resolve(pattern.substr(0, cut));
    if (!folder) return out;

    std::set<std::u16string> seen;
    // Only the name is passed in, not the folder it was found in. Resolving it again applies the
    // same containment and layer choice as a direct lookup, so a listed entry agrees with what
    // attributes and open would see.
    auto consider = [&](const std::u16string& name) {
        if (seen.count(name) || !matchesWildcard(namePattern, name)) return;
        // Noted before the checks below, so a name that is refused is not tried again when the
        // layer lists it too.
        seen.insert(name);
        DevicePathParts child = folder->parts;
        child.push_back(name);
        auto r = resolveParts(child);
        if (!r) return;
        FindEntry e;
        e.name = name;
        if (r->virtualFolder) {
            e.attributes = fileattr::Folder;
        } else {
            fs::path p = chosen(*r);
            const std::optional<uint32_t> a = hostAttributes(p, r->primary);
            // An entry that vanished after it was listed is dropped.
            if (!a) return;
            e.attributes = *a;
            if (!e.isFolder()) {
                std::error_code ec;
                e.size = fs::file_size(p, ec);
                // On error file_size returns the largest possible value, which must not show up as
                // a size.
                if (ec) e.size = 0;
            }
        }
        out.push_back(std::move(e));
    };
    auto list = [&](const fs::path& dir) {
        std::error_code ec;
        fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec);
        // An error ends this listing quietly and keeps the names already found.
        for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
            std::string bytes = it->path().filename().string();
            if (bytes.starts_with(kAtomicTempPrefix)) continue;
            std::u16string name = fromUtf8(bytes);
            // Bytes that are not UTF-8 do not survive the round trip; listing them would give a
            // name that leads back to no file.
            if (toUtf8(name) != bytes || !isValidDeviceName(name)) continue;
            consider(name);
        }
    };

    std::error_code ec;
    if (fs::is_directory(folder->primary, ec)) list(folder->primary);
    if (folder->layer && fs::is_directory(*folder->layer, ec)) list(*folder->layer);
    // A virtual folder may have no host folder to be listed from, so direct children are added
    // here: for the root, "\Storage" has 0 + 1 parts and qualifies, while "\Storage\My Documents"
    // does not.
    for (const auto& v : virtualFolders_)
        if (v.size() == folder->parts.size() + 1 && startsWith(v, folder->parts)) consider(v.back());

    // This also merges user, bundled and virtual entries into one order, since they were collected
    // one group after another.
    std::sort(out.begin(), out.end(), [](const FindEntry& a, const FindEntry& b) { return a.name < b.name; });
    return out;
}

bool DeviceFileSystem::deleteFile(std::u16string_view devicePath) const {
    auto r = resolve(devicePath);
    if (!r || r->virtualFolder) return false;
    std::error_code ec;
    fs::file_status link = fs::symlink_status(r->primary, ec);
    if (!fs::exists(link)) return false;
    fs::file_status st = fs::status(r->primary, ec);
    // The status follows links, so a link to a folder is refused here and needs removeLink.
    if (fs::is_directory(st)) return false;
    // Deleting a link leaves its target alone, so the target's read-only bit does not protect the
    // link.
    if (!fs::is_symlink(link) && !ownerWritable(st)) return false;
    return fs::remove(r->primary, ec) && !ec;
}

bool DeviceFileSystem::renameFile(std::u16string_view from, std::u16string_view to) const {
    auto a = resolve(from);
    auto b = resolve(to);
    // Mounts are compared by identity: a move from "\My Documents" to "\Storage\My Documents" is
    // refused even where both map to the same host folder.
    if (!a || !b || a->virtualFolder || b->virtualFolder || a->mount != b->mount) return false;
    std::error_code ec;
    fs::file_status st = fs::symlink_status(a->primary, ec);
    // The target must be tested first, because a POSIX rename silently replaces an existing file.
    // A link as the source is no regular file and is refused too.
    if (!fs::is_regular_file(st) || !ownerWritable(st) || hostExists(b->primary)) return false;
    // Unlike a write, a rename does not create the missing folder of a mount point.
    if (!hostExists(b->primary.parent_path())) return false;
    fs::rename(a->primary, b->primary, ec);
    return !ec;
}

std::optional<fs::file_time_type> DeviceFileSystem::lastWriteTime(std::u16string_view devicePath) const {
    auto r = resolve(devicePath);
    if (!r || r->virtualFolder) return std::nullopt;
    std::error_code ec;
    // The time comes from the bundled file when the user has none of that name.
    const fs::file_time_type t = fs::last_write_time(chosen(*r), ec);
    if (ec) return std::nullopt;
    return t;
}

bool DeviceFileSystem::createFolder(std::u16string_view devicePath) const {
    auto r = resolve(devicePath);
    if (!r || r->virtualFolder) return false;
    // A folder seen only through the layer counts as existing, so it cannot be created a second
    // time in front of itself.
    if (hostExists(r->primary) || (r->layer && hostExists(*r->layer))) return false;
    if (!prepareParent(*r)) return false;
    std::error_code ec;
    return fs::create_directory(r->primary, ec) && !ec;
}

bool DeviceFileSystem::removeFolder(std::u16string_view devicePath) const {
    auto r = resolve(devicePath);
    if (!r || r->virtualFolder) return false;
    std::error_code ec;
    // A link to a folder is not itself a folder here, so it is left in place. The remove below
    // fails on a folder that still has entries.
    if (!fs::is_directory(fs::symlink_status(r->primary, ec))) return false;
    return fs::remove(r->primary, ec) && !ec;
}

bool DeviceFileSystem::removeLink(std::u16string_view devicePath) const {
    auto r = resolve(devicePath);
    if (!r || r->virtualFolder) return false;
    std::error_code ec;
    // The link is examined without being followed, so an ordinary file or folder is never removed
    // by this method.
    if (!fs::is_symlink(fs::symlink_status(r->primary, ec))) return false;
    return fs::remove(r->primary, ec) && !ec;
}

bool DeviceFileSystem::setReadOnly(std::u16string_view devicePath, bool readOnly) const {
    auto r = resolve(devicePath);
    if (!r || r->virtualFolder) return false;
    std::error_code ec;
    // A file present only in the layer fails this test, as there is no user's copy to change.
    if (!fs::exists(fs::status(r->primary, ec))) return false;
    // Setting takes away all three write bits but clearing gives back only the owner's: 0664
    // becomes 0444 and then 0644, so the group's write permission is not restored.
    if (readOnly)
        fs::permissions(r->primary, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove, ec);
    else
        fs::permissions(r->primary, fs::perms::owner_write, fs::perm_options::add, ec);
    return !ec;
}

bool DeviceFileSystem::clearAttributes(std::u16string_view devicePath) const {
    return setReadOnly(devicePath, false);
}
