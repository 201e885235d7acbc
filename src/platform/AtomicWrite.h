// Replacing a host file so that a crash or a failed write never leaves a
// half-written file: the bytes go to a temporary file in the same folder,
// are flushed to the disk, and the temporary is renamed over the target.
//
// A writer holds an exclusive flock on its temporary from creating it until
// it is renamed or removed. A temporary nobody holds belongs to a save that
// was killed; the next save into that folder, or removeAbandonedTemporaries,
// deletes it. The lock is released by the kernel however the writer ends, so
// a live save in another process is never touched.
#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Temporary files of an unfinished replace begin with this; finds skip them.
inline constexpr std::string_view kAtomicTempPrefix = ".sumora-tmp-";

// Writes `bytes` to `target` atomically. The folder must exist. An existing
// target keeps its permission bits. `failAfter` (tests only) makes the write
// fail once that many bytes have gone out, as a full disk would.
// Returns false on any failure; the old target is then untouched and the
// temporary removed. Removes the folder's abandoned temporaries first.
bool writeHostFileAtomic(const std::filesystem::path& target, std::string_view bytes,
                         std::optional<size_t> failAfter = std::nullopt);

// Replaces a host file as the program's save does, for a file named on a
// command line. Refused when the target exists and is not a regular file,
// when its owner-write bit is clear (the mode bits decide, also for root), or
// when this process may not write it. A symbolic link is followed: the file
// it names is replaced (keeping its mode) and the link stays; a link that
// names no file is refused. Otherwise writeHostFileAtomic. On failure
// `reason` (nullable) says why in plain words ("it is read-only").
bool replaceHostFileAsSave(const std::filesystem::path& target, std::string_view bytes, std::string* reason,
                           std::optional<size_t> failAfter = std::nullopt);

// Deletes the temporaries of killed saves in `folder` (not its sub-folders):
// regular files named with kAtomicTempPrefix that no process holds locked.
void removeAbandonedTemporaries(const std::filesystem::path& folder);
