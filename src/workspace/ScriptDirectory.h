// The script directory: the one folder of callable workspaces, where the
// file browser starts for loading, saving and exporting and where save() and
// load() of a script find their files. A device path ending in "\", or
// empty. Also the reader of a workspace file's description (the help text of
// a workspace function).
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/DeviceFileSystem.h"

// "Set Script Directory...": the directory for what the folder browser
// chose. nullopt for an empty choice (nothing changes). A choice ending in
// "\" is a folder and kept as it is. Otherwise a choice whose fourth
// character from the end is "." is a file: it is cut after its last "\" (a
// name without "\" gets "\" appended); any other choice is a folder and gets
// "\" appended.
std::optional<std::u16string> scriptDirectoryFromChoice(std::u16string_view chosen);

// The box shown when the browser is cancelled (information icon, OK).
extern const char16_t* const ScriptDirectoryNotChosenText;
extern const char16_t* const ScriptDirectoryCaption;

// The workspace file `name` of the directory: directory + name + ".suw".
std::u16string scriptFilePath(std::u16string_view directory, std::u16string_view name);

// Whether a name that a script hands to save() or load() may name a file of
// the script directory. The name comes from the workspace's text, which may
// come from anyone's file, so it must not steer the path elsewhere: empty
// names, "\" and "/" (sub-folders and roots), ".." and ":" (drives, streams)
// are refused. Everything else is left to the device file system's own checks.
// save() and load() answer a refused name as a failed save or load.
bool isScriptFileName(std::u16string_view name);

// The description of the workspace file at `path`: none when the file cannot
// be read, has no whole header or an N of 0; N = 1 gives an empty text. Only
// the header and the description are read.
std::optional<std::u16string> readDescription(const DeviceFileSystem& files,
                                              std::u16string_view path);
