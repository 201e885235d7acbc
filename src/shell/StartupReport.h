#pragma once
#include <string>

// The version line and the device folders the program would use, for the
// given command line (honours --root DIR and SUMORA_ROOT).
std::string startupReport(int argc, char** argv);
