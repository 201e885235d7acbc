// The texts written from the option table (CliOptions.h): --help, the
// manual page and the bash completion script, so they never disagree.
#pragma once
#include <string>

// The --help text.
std::string usageText();
// sumora-cli.1 in man(7) macros.
std::string manualPage();
// A bash script that registers completion for sumora-cli: the commands,
// each command's options, and file names where a file is expected.
std::string bashCompletion();
