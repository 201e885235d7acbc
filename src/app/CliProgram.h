// The Program every command of sumora-cli works on, made as the options
// say, and the workspace file operations the commands share. FILE and OUT
// are host paths given by the user and used as they are.
#pragma once
#include <string>

#include "CliArguments.h"
#include "CliUi.h"
#include "program/Program.h"

// A fresh Program: the Libraries loaded unless --no-libraries (skipped
// files named on standard error), the script directory from --script-dir,
// else from the root's prefs.prf. No start-up workspace or preferences.
struct CliProgram {
    StderrUi ui;
    Program program;
    explicit CliProgram(const Arguments& args);
};

// "sumora-cli: message" on standard error.
void warn(const std::string& message);

// The host file opened as "Load..." opens one (options 0: everything, the
// file's variables merged) and evaluated. The engine's error box comes
// first; then why it failed, or that it ended early. Installs the interrupt
// handlers once the file is read. Returns whether it loaded.
bool openFile(CliProgram& cli, const std::string& file);

// The workspace as it now stands, to a host file, replaced as save()
// replaces one (a read-only file refused, a link written through). False,
// with the reason on standard error, when it could not be written.
bool saveTo(Program& program, const std::string& path);
