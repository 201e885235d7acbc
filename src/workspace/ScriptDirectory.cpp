/*
 * Works out the script directory from a browser choice, builds file paths in it and reads a file's
 * description. Paths are joined by plain appending, so a directory needs its final "\" before
 * scriptFilePath gets it.
 */
#include "workspace/ScriptDirectory.h"

#include <algorithm>
#include <vector>

#include "workspace/files/WorkspaceCodec.h"

const char16_t* const ScriptDirectoryNotChosenText =
    u"No script selected, Script Directory not updated";
const char16_t* const ScriptDirectoryCaption = u"Script Directory";

std::optional<std::u16string> scriptDirectoryFromChoice(std::u16string_view chosen) {
    if (chosen.empty()) return std::nullopt;
    std::u16string dir(chosen);
    // Tested before the dot, because a folder such as "\x.ab\" also has one fourth from the end.
    if (dir.back() == u'\\') return dir;
    // "\Docs\fn.suw" is cut to "\Docs\". The size test keeps the index from wrapping below zero.
    if (dir.size() >= 4 && dir[dir.size() - 4] == u'.') {
        const size_t slash = dir.rfind(u'\\');
        if (slash == std::u16string::npos)
            dir += u'\\';
        else
            dir.resize(slash + 1);
    } else {
        dir += u'\\';
    }
    return dir;
}

std::u16string scriptFilePath(std::u16string_view directory, std::u16string_view name) {
    std::u16string path(directory);
    path += name;
    path += u".suw";
    return path;
}

bool isScriptFileName(std::u16string_view name) {
    if (name.empty()) return false;
    for (char16_t c : name)
        if (c == u'\\' || c == u'/' || c == u':' || c == 0) return false;
    return name.find(u"..") == std::u16string_view::npos;
}

std::optional<std::u16string> readDescription(const DeviceFileSystem& files,
                                              std::u16string_view path) {
    File file = files.open(path, OpenMode::Read);
    if (!file.isOpen()) return std::nullopt;
    std::vector<uint8_t> bytes(wsfile::HeaderBytes);
    if (!file.readExact(bytes.data(), bytes.size())) return std::nullopt;
    // The unit count is stored low byte first: bytes 5 and 1 give 261.
    const size_t units = size_t(bytes[16] | (bytes[17] << 8));
    // The reader keeps at most DescriptionChars units; one more holds the
    // terminator of a full-length text.
    const size_t wanted = 2 * std::min(units, wsfile::DescriptionChars + 1);
    bytes.resize(wsfile::HeaderBytes + wanted);
    const size_t got = file.read(bytes.data() + wsfile::HeaderBytes, wanted);
    // A file that ends early yields fewer bytes than wanted; the cut keeps the zero filler from
    // being decoded as text.
    bytes.resize(wsfile::HeaderBytes + got);
    return decodeDescription(std::span<const uint8_t>(bytes));
}
