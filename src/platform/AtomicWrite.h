// Replacing a host file so that a crash or a failed write never leaves a
// half-written file: the bytes go to a temporary file in the same folder,
// are flushed to the disk, and the temporary is renamed over the target.
#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

// Temporary files of an unfinished replace begin with this; finds skip them.
inline constexpr std::string_view kAtomicTempPrefix = ".sumora-tmp-";

// Writes `bytes` to `target` atomically. The folder must exist. An existing
// target keeps its permission bits. `failAfter` (tests only) makes the write
// fail once that many bytes have gone out, as a full disk would.
// Returns false on any failure; the old target is then untouched and the
// temporary removed.
bool writeHostFileAtomic(const std::filesystem::path& target, std::string_view bytes,
                         std::optional<size_t> failAfter = std::nullopt);
