// Where the running program lives.
#pragma once
#include <filesystem>

// The folder of the running executable (/proc/self/exe); empty when unknown.
std::filesystem::path executableFolder();
