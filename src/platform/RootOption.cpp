/*
 * Picks the device root from the command line, or else the environment, and words the reason when
 * the chosen one is not a folder.
 */
#include "platform/RootOption.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

const char* rootOption(int argc, char** argv) {
    const char* found = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (!argv[i]) continue;
        if (std::strcmp(argv[i], "--root") == 0) {
            // Takes the next argument whatever it looks like and steps over it, so it is not read
            // as an option itself.
            if (i + 1 < argc && argv[i + 1]) found = argv[++i];
        } else if (std::strncmp(argv[i], "--root=", 7) == 0) {
            // For "--root=" this is an empty string, which replaces an earlier folder and which
            // rootProblem counts as absent.
            found = argv[i] + 7;
        }
    }
    return found;
}

std::optional<std::string> rootProblem(const char* rootOption) {
    const char* source = "--root";
    const char* root = rootOption;
    if (!root || !*root) {
        source = "SUMORA_ROOT";
        root = std::getenv("SUMORA_ROOT");
    }
    if (!root || !*root) return std::nullopt;
    std::error_code ec;
    const auto status = std::filesystem::status(root, ec);
    if (std::filesystem::is_directory(status)) return std::nullopt;
    std::string what = "is not a folder";
    // Tested before ec, which a missing path can set too.
    if (status.type() == std::filesystem::file_type::not_found)
        what = "does not exist";
    else if (ec)
        what = "cannot be reached: " + ec.message();
    return std::string(source) + " '" + root + "' " + what;
}
