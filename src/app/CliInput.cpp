#include "app/CliInput.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

std::optional<std::string> readInput(const std::optional<std::string>& file, std::string& error) {
    if (!file || *file == "-") {
        std::ostringstream all;
        all << std::cin.rdbuf();
        if (std::cin.bad()) {
            error = "cannot read standard input";
            return std::nullopt;
        }
        return all.str();
    }
    std::error_code ec;
    if (std::filesystem::is_directory(*file, ec)) {
        error = "cannot read '" + *file + "': it is a folder";
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        error = "cannot read '" + *file + "': " + std::strerror(errno);
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read '" + *file + "'";
        return std::nullopt;
    }
    return bytes;
}
