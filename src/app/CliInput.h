// What sumora-cli reads: the FILE of a command, or standard input.
#pragma once
#include <optional>
#include <string>

// The bytes of `file`, or of standard input for none or "-". On failure
// nullopt, and `error` names the file and says why ("cannot read 'x.suw':
// it is a folder").
std::optional<std::string> readInput(const std::optional<std::string>& file, std::string& error);
