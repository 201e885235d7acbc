// The --root option shared by both programs.
#pragma once
#include <optional>
#include <string>

// The folder given by "--root DIR" or "--root=DIR" (the last one wins), or
// nullptr when there is none. A "--root" without a folder is ignored.
const char* rootOption(int argc, char** argv);

// The device root is used as it is, never created: a mistyped folder would
// otherwise quietly become a fresh, empty device. Returns the message for a
// chosen root that is not an existing folder, naming it and where it came
// from ("--root 'DIR' does not exist", "... is not a folder"); nullopt when it is one
// or none is chosen. The root is chosen as DeviceFileSystem::fromEnvironment
// chooses: `rootOption` (nullable, empty counts as absent), else $SUMORA_ROOT.
std::optional<std::string> rootProblem(const char* rootOption);
