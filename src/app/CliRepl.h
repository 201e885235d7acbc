// "sumora-cli repl": the interactive session. Each line typed is committed
// as one block of one Program kept for the whole session, as EXE commits
// it, and its answer is printed as the list shows it; a line starting with
// ":" is a session command (CliReplCommands.h). Ctrl-C stops a running line
// and returns to the prompt; Ctrl-D or :quit ends the session.
#pragma once
#include "CliArguments.h"

// Runs the session on standard input and output; returns the exit status
// (0, or 1 when the answers could not be written).
int runRepl(const Arguments& args);
