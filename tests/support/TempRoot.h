// A fresh temporary device root for one test, removed afterwards.
#pragma once
#include <filesystem>
#include <string>

class TempRoot {
public:
    TempRoot();
    ~TempRoot();
    TempRoot(const TempRoot&) = delete;
    TempRoot& operator=(const TempRoot&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // Writes a host file under the root (folders made as needed).
    void write(const std::string& relative, const std::string& bytes) const;
    std::string read(const std::string& relative) const;
    // Takes every write permission off a host file under the root.
    void makeReadOnly(const std::string& relative) const;

private:
    std::filesystem::path path_;
};
