/*
 * Turns a typed name into a device path and writes the picture there. writeGraphPicture() lets
 * graphPicturePath() settle the path, then asks about an existing file, and only then calls `png`,
 * so a refused name or a No costs no drawing. A refused name or a failed write is reported in a
 * message box; answering No returns false without one.
 */
#include "program/GraphPicture.h"

#include <algorithm>

namespace {
std::u16string_view trimmed(std::u16string_view s) {
    while (!s.empty() && s.front() == u' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == u' ') s.remove_suffix(1);
    return s;
}

bool endsWithSuffix(std::u16string_view name) {
    constexpr std::u16string_view Suffix = u".png";
    if (name.size() < Suffix.size()) return false;
    // Only the name's letters are lowered, as Suffix is lower case already: "PLOT.PNG" passes and
    // keeps its spelling.
    return std::equal(Suffix.begin(), Suffix.end(), name.end() - Suffix.size(), [](char16_t a, char16_t b) {
        return a == (b >= u'A' && b <= u'Z' ? char16_t(b - u'A' + u'a') : b);
    });
}
}  // namespace

std::optional<std::u16string> graphPicturePath(const Program& program, std::u16string_view typed) {
    std::u16string name(trimmed(typed));
    // One file name: no folders, and something before the ending.
    if (name.empty() || name.find_first_of(u"\\/") != std::u16string::npos) return std::nullopt;
    if (!endsWithSuffix(name)) name += u".png";
    // Only a typed ".png" can be four long here: "a" has become "a.png", five characters.
    if (name.size() == 4) return std::nullopt;
    std::u16string path = program.scriptDirectory() + name;
    const DeviceFileSystem& files = program.files();
    if (!files.hostPath(path) || files.isFolder(path)) return std::nullopt;
    return path;
}

bool writeGraphPicture(Program& program, std::u16string_view typed, const std::function<std::string()>& png) {
    using namespace graphpicture;
    Ui& ui = program.ui();
    const std::optional<std::u16string> path = graphPicturePath(program, typed);
    if (!path) {
        ui.messageBox(RefusedName, Caption, UiIcon::Exclamation, UiButtons::Ok);
        return false;
    }
    if (program.files().exists(*path)) {
        const std::u16string name = path->substr(path->rfind(u'\\') + 1);
        const std::u16string question = u"\"" + name + u"\"" + std::u16string(ReplaceQuestion);
        if (ui.messageBox(question, Caption, UiIcon::Question, UiButtons::YesNo) != UiAnswer::Yes) return false;
    }
    const std::string bytes = png ? png() : std::string();
    // Empty bytes end the test before writeFileAtomic() is called, so an existing file is left as
    // it was.
    if (bytes.empty() || !program.files().writeFileAtomic(*path, bytes)) {
        ui.messageBox(WriteFailed, Caption, UiIcon::Error, UiButtons::Ok);
        return false;
    }
    return true;
}
