// Where the running program lives.
#pragma once
#include <filesystem>

// The folder of the running executable (/proc/self/exe); empty when unknown.
std::filesystem::path executableFolder();

// The folder of the bundled Libraries and the matrix library: lib/sumora
// beside the executable's bin folder (an installed program, PREFIX/bin and
// PREFIX/lib/sumora) when that folder exists, else the executable's own
// folder (the build tree). Empty when the executable's folder is unknown.
std::filesystem::path bundledLibraryFolder();
