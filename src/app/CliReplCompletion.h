// What Tab may complete in the interactive session.
#pragma once
#include <string>
#include <vector>

class Program;

// Every name a line may use now: the variables, the built-in functions and
// keywords, the names the loaded Libraries list (GetClaimedName; a Library
// without it adds none) and the workspace functions of the script directory
// (its .suw files, without the extension). UTF-8, in no particular order.
std::vector<std::string> completionNames(Program& program);
