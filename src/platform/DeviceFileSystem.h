// The handheld's file system, mapped onto host folders.
//
// Every path the program handles is a device path (DevicePath.h). A small
// mount table maps it onto the host:
//   \My Documents, \Storage\My Documents  -> <documents>       (both the same folder)
//   \Program Files\Sumora                 -> <program folder>  unioned, read only, with
//                                            the folder of the bundled Libraries
//                                            (bundledLibraryFolder(), Executable.h)
//   everything else under \               -> <device folder>
// By default <documents> is $XDG_DOCUMENTS_DIR/Sumora (~/Documents/Sumora),
// <program folder> $XDG_DATA_HOME/sumora (~/.local/share/sumora) and <device
// folder> its sub-folder "device". With a root DIR (--root or SUMORA_ROOT),
// device \A\B is host DIR/A/B for every path; the program folder is then
// DIR/Program Files/Sumora, still unioned with the bundled Libraries' folder.
//
// The union: lookups, reads and finds in the program directory see the user's
// program folder first and the bundled Libraries' folder second; writes, deletes
// and attribute changes only ever touch the user's folder.
//
// Mount points and the folders above them ("\Storage", "\Program Files")
// always exist as folders; writing under one creates its host folder.
//
// Safety: a device path never reaches outside its mount. Relative paths, ".."
// and "." (any all-dot name), empty components, "/", NUL and the other
// characters the handheld forbade are refused by the parser; a symlink whose
// target lies outside the mount's folder (with a root: outside the root) or
// dangles is refused; and a path that would reach another mount's folder from
// inside this one (the device folder lies inside the program folder) is
// refused. Refused paths give nullopt / false / an empty find; in a union a
// bundled entry that is refused is simply not seen.
//
// Names are matched exactly, with case, as Linux does. The handheld matched
// without case, but a fallback search would make two host files that differ
// only in case ambiguous and could write a second one beside the first; exact
// names keep every device path naming at most one host file.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DevicePath.h"
#include "platform/File.h"
#include "platform/FileAttributes.h"

class DeviceFileSystem {
public:
    // One row of the mount table, for reports.
    struct MountInfo {
        std::u16string devicePath;               // "\My Documents", "\" for the root
        std::filesystem::path host;              // the writable host folder
        std::filesystem::path readOnlyLayer;     // empty unless the mount is a union
    };

    // The mapping the program uses: `rootOption` (from --root; nullable, empty
    // counts as absent), else $SUMORA_ROOT, else the XDG defaults above.
    static DeviceFileSystem fromEnvironment(const char* rootOption);
    // Device \A\B is host root/A/B; the program directory is unioned with the
    // bundled Libraries' folder.
    static DeviceFileSystem withRoot(std::filesystem::path root);
    // The same with the read-only Library folder given (tests).
    static DeviceFileSystem withRoot(std::filesystem::path root, std::filesystem::path bundledFolder);
    // The default table with the three host folders given.
    static DeviceFileSystem withFolders(std::filesystem::path documents, std::filesystem::path programFolder,
                                        std::filesystem::path deviceFolder, std::filesystem::path bundledFolder);

    // "\Program Files\Sumora\" and "\My Documents\".
    std::u16string programDirectory() const { return u"\\Program Files\\Sumora\\"; }
    std::u16string documentsDirectory() const { return u"\\My Documents\\"; }

    const std::vector<MountInfo>& mounts() const { return info_; }

    // The host path a device path names: in a union the user's copy when it
    // exists, else the bundled one when that exists, else the user's (where a
    // new file would go). nullopt when the path is refused.
    std::optional<std::filesystem::path> hostPath(std::u16string_view devicePath) const;

    bool exists(std::u16string_view devicePath) const;
    bool isFolder(std::u16string_view devicePath) const;
    // fileattr bits, nullopt when the path does not exist or is refused.
    // Files seen through the read-only layer report ReadOnly.
    std::optional<uint32_t> attributes(std::u16string_view devicePath) const;

    // Opens a file. Read sees the union. The writing modes use the user's
    // folder only and refuse a read-only file: a bundled file is never
    // changed; ReadWrite on it fails, CreateAlways and OpenAlways make the
    // user's own (empty) file in front of it, as writeFileAtomic does.
    // Check File::isOpen().
    File open(std::u16string_view devicePath, OpenMode mode) const;
    // The whole file (WholeFile.h: regular files only), nullopt when it cannot
    // be read or holds more than `maxBytes`, the largest file of its format.
    std::optional<std::string> readFile(std::u16string_view devicePath, size_t maxBytes) const;
    // Replaces (or creates) the file so that a failure at any point leaves
    // the old contents whole, by the rule of replaceHostFileAsSave
    // (AtomicWrite.h): folders and read-only files are refused, a symlink is
    // written through.
    bool writeFileAtomic(std::u16string_view devicePath, std::string_view bytes) const;
    // Deletes what killed saves left in a folder (the user's side of a
    // union only); the temporaries of running saves stay (AtomicWrite.h).
    void removeAbandonedSaves(std::u16string_view deviceFolder) const;

    // The entries of a folder matching a pattern: "\My Documents\*.suw",
    // "\*.*" (Wildcard.h). The part after the last "\" is the pattern; the
    // rest must name a folder. Union folders list the user's entries first
    // and bundled ones not shadowed by them; mount points show as folders.
    // Sorted by name (code units) so every run sees the same order. Host
    // names that cannot be device names (not UTF-8, holding "\" and the
    // like), unfinished-save temporaries and refused entries are left out.
    std::vector<FindEntry> find(std::u16string_view pattern) const;

    // Deletes a file; refuses folders and read-only files (clear the attribute
    // first, as on the handheld).
    bool deleteFile(std::u16string_view devicePath) const;
    // Gives a file of the user's folder a new path in the same mount. Refuses
    // folders, read-only files, files of the read-only layer and a target
    // that exists: nothing is ever replaced.
    bool renameFile(std::u16string_view from, std::u16string_view to) const;
    // When the file was last written; nullopt when it does not exist or is
    // refused.
    std::optional<std::filesystem::file_time_type> lastWriteTime(std::u16string_view devicePath) const;
    // Creates one folder; its parent must exist. False when it exists already.
    bool createFolder(std::u16string_view devicePath) const;
    // Removes an empty folder; mount points and the folders above them cannot go.
    bool removeFolder(std::u16string_view devicePath) const;
    // Removes a symbolic link itself, never what it points at (the user's
    // folder only). False when the path is no link or is refused.
    bool removeLink(std::u16string_view devicePath) const;
    // Makes a file or folder writable (the handheld's "normal" attribute).
    bool clearAttributes(std::u16string_view devicePath) const;
    // Sets or clears the read-only attribute.
    bool setReadOnly(std::u16string_view devicePath, bool readOnly) const;

    // Tests only: every later writeFileAtomic fails after this many bytes
    // (nullopt: writes work again).
    void setWriteFailureForTesting(std::optional<size_t> afterBytes) { failWriteAfter_ = afterBytes; }

private:
    struct Mount {
        DevicePathParts point;
        std::filesystem::path host;
        std::filesystem::path layer;                 // read-only union layer or empty
        std::filesystem::path fence;                 // symlinks must stay inside this folder
        std::vector<std::filesystem::path> reserved; // other mounts' folders inside `fence`
    };
    // A checked device path: where it lives in the user's folder, and in the
    // read-only layer when the mount has one and the path is sound there.
    struct Resolved {
        const Mount* mount = nullptr;
        DevicePathParts parts;
        std::filesystem::path primary;
        std::optional<std::filesystem::path> layer;
        bool virtualFolder = false;  // a mount point or a folder above one
    };

    DeviceFileSystem() = default;
    // `fence` defaults to `host`; with a root every mount is fenced by the root.
    void addMount(std::u16string_view point, std::filesystem::path host, std::filesystem::path layer = {},
                  std::filesystem::path fence = {});
    void finishTable();

    std::optional<Resolved> resolve(std::u16string_view devicePath) const;
    std::optional<Resolved> resolveParts(const DevicePathParts& parts) const;
    std::filesystem::path chosen(const Resolved& r) const;
    bool isVirtualFolder(const DevicePathParts& parts) const;
    // Creates the host folder of a mount point or of a folder above one when a
    // write goes into it.
    bool prepareParent(const Resolved& r) const;

    std::vector<Mount> mounts_;
    std::vector<MountInfo> info_;
    std::vector<DevicePathParts> virtualFolders_;
    std::optional<size_t> failWriteAfter_;
};
