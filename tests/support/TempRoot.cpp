/*
 * Makes a uniquely named directory, reads and writes files below it in binary so that bytes stay
 * unchanged, and deletes the tree on destruction.
 */
#include "support/TempRoot.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

TempRoot::TempRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sumora-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the pattern has to be a writable string.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempRoot::~TempRoot() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(path_, ec);
}

void TempRoot::write(const std::string& relative, const std::string& bytes) const {
    auto p = path_ / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

std::string TempRoot::read(const std::string& relative) const {
    std::ifstream in(path_ / relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void TempRoot::makeReadOnly(const std::string& relative) const {
    namespace fs = std::filesystem;
    fs::permissions(path_ / relative, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}
