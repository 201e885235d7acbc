/*
 * Deletes a device folder recursively once it has been checked against the mount points. The
 * checks run only at the top, and the recursion relies on them. Results of deleting single entries
 * are dropped, so the final removeFolder alone decides what is reported.
 */
#include "platform/FolderTree.h"

#include <algorithm>
#include <string>

namespace {

std::u16string child(std::u16string_view folder, std::u16string_view name) {
    std::u16string path(folder);
    // The root already ends in "\"; adding another would give "\\a", which parseDevicePath
    // refuses.
    if (path.empty() || path.back() != u'\\') path += u'\\';
    path += name;
    return path;
}

bool deleteTree(const DeviceFileSystem& files, const std::u16string& folder) {
    if (files.removeLink(folder)) return true;
    for (const FindEntry& e : files.find(child(folder, u"*.*"))) {
        const std::u16string path = child(folder, e.name);
        // Must come before the folder test, or a link to a folder would be walked into.
        if (files.removeLink(path)) continue;
        if (e.isFolder()) {
            deleteTree(files, path);
        } else {
            files.clearAttributes(path);
            files.deleteFile(path);
        }
    }
    return files.removeFolder(folder);
}

}  // namespace

bool isProtectedFolder(const DeviceFileSystem& files, std::u16string_view devicePath) {
    const auto parts = parseDevicePath(devicePath);
    if (!parts) return false;
    return std::any_of(files.mounts().begin(), files.mounts().end(), [&](const DeviceFileSystem::MountInfo& m) {
        const auto point = parseDevicePath(m.devicePath);
        // A prefix test: "\Storage" matches the mount "\Storage\My Documents", and the root, with
        // no parts, matches any valid mount. The size test keeps std::equal inside the shorter
        // list.
        return point && point->size() >= parts->size() && std::equal(parts->begin(), parts->end(), point->begin());
    });
}

bool deleteFolderTree(const DeviceFileSystem& files, std::u16string_view devicePath) {
    if (!parseDevicePath(devicePath) || isProtectedFolder(files, devicePath)) return false;
    if (!files.isFolder(devicePath)) return false;
    return deleteTree(files, std::u16string(devicePath));
}
