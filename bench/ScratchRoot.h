// A device root of a benchmark's own under the temporary folder, removed
// afterwards.
#pragma once
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

struct ScratchRoot {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("sumora-bench-" + std::to_string(getpid()));
    ScratchRoot() { std::filesystem::create_directories(path); }
    ~ScratchRoot() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};
