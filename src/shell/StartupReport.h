#pragma once
#include <string>

class DeviceFileSystem;

// The version line and the device folders the program would use, for the
// given command line (honours --root DIR and SUMORA_ROOT).
std::string startupReport(int argc, char** argv);

// The folder lines alone, one mount a line ("  \My Documents -> /home/u/...").
std::string deviceFolderReport(const DeviceFileSystem& files);
