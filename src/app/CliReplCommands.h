// The interactive session's own commands, each a word after a colon, for
// what the language has no words for: the display format, the angle unit,
// help, the list, workspace files and the end of the session.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "CliProgram.h"
#include "program/EvalRun.h"

struct ReplSession {
    CliProgram& cli;
    EvalOptions options;  // `degrees` applies to each line from now on
    bool quit = false;
};

// Runs a line that starts with ":" and prints what it says on standard
// output (failures on standard error). An unknown command is said so.
void runColonCommand(ReplSession& session, std::string_view line);

// ":format", ":deg" ..., for completion.
std::vector<std::string> colonCommandNames();
