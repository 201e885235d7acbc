// The graph's picture written as a PNG file into the script directory, under
// a name the user typed: ".png" is added when missing, a name the device
// refuses (or one naming a folder, or more than a file name) is reported, an
// existing file is replaced only when the user says so, and a failed write
// is reported. The PNG bytes come from the window.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "program/Program.h"

namespace graphpicture {
inline constexpr std::u16string_view Caption = u"Export Picture";
inline constexpr std::u16string_view RefusedName = u"This name can not be used for a file.";
inline constexpr std::u16string_view ReplaceQuestion = u" already exists. Do you want to replace it?";
inline constexpr std::u16string_view WriteFailed = u"Can't write the picture.";
}  // namespace graphpicture

// The device path of the picture named `typed` in the script directory, or
// nullopt when the name cannot be a file name there.
std::optional<std::u16string> graphPicturePath(const Program& program, std::u16string_view typed);

// Asks and reports through the Program's Ui; `png` gives the bytes (empty
// when they could not be made). Returns whether the file was written.
bool writeGraphPicture(Program& program, std::u16string_view typed, const std::function<std::string()>& png);
