/*
 * Finds the program's folder through the /proc/self/exe link and derives the library folder from
 * it, an empty path standing for failure.
 */
#include "platform/Executable.h"

std::filesystem::path executableFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path();
}

std::filesystem::path bundledLibraryFolder() {
    std::filesystem::path folder = executableFolder();
    if (folder.empty()) return {};
    std::filesystem::path installed = folder.parent_path() / "lib" / "sumora";
    std::error_code ec;
    // A check that fails with an error also selects the executable's own folder.
    return std::filesystem::is_directory(installed, ec) ? installed : folder;
}
