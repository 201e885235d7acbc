// What sumora-cli reads: the FILE of a command, or standard input.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

// The largest text eval takes: some six million lines, far more than anyone
// types, and a bound on what an endless input (/dev/zero) may take.
inline constexpr size_t LargestEvalInputBytes = size_t(64) << 20;

// The bytes of `file`, a regular file, or of standard input for none or "-"
// (which may also be a pipe, a terminal or a device), of at most `maxBytes`.
// On failure nullopt, and `error` names the file and says why ("cannot read
// 'x.suw': it is a folder", "cannot read standard input: not open for
// reading").
std::optional<std::string> readInput(const std::optional<std::string>& file, size_t maxBytes,
                                     std::string& error);
