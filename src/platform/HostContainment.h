// Host-side guard of the device file system: keeps a mapped path inside the
// host folder of its mount even when the folder holds symlinks.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// True when `inner` is `outer` or lies below it (both absolute and normal).
bool isWithinFolder(const std::filesystem::path& inner, const std::filesystem::path& outer);

// root/names[0]/names[1]/... when every symlink met along it (as far as the
// path exists) resolves to a place inside `fence` (root or a folder above
// it), and the whole path does not lie inside any of `reserved`. nullopt for a dangling or looping symlink, an
// escape, a reserved place, or a part that cannot be examined.
std::optional<std::filesystem::path> containedHostPath(const std::filesystem::path& root,
                                                       const std::filesystem::path& fence,
                                                       const std::vector<std::string>& names,
                                                       const std::vector<std::filesystem::path>& reserved);

// Absolute and lexically normal, without a trailing separator.
std::filesystem::path normalFolder(const std::filesystem::path& folder);
