// The command line of sumora-cli: the command, its options and FILE.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "program/EvalRun.h"

enum class Command { Eval, Run, Export, Repl };

struct Arguments {
    Command command = Command::Eval;
    EvalOptions eval;
    bool formatGiven = false;
    bool json = false;
    bool script = false;
    bool answers = false;
    bool plain = false;
    std::vector<std::string> expressions;  // -e, in order
    bool libraries = true;  // --no-libraries
    std::optional<std::string> root;
    std::optional<std::string> file;
    std::optional<std::string> save;
    std::optional<std::string> scriptDirectory;
};

// Fills `args` from the whole argv. Without a command word (nothing, or an
// option first) the command is repl when standard input is a terminal, else
// eval. Returns -1 when the command is to run,
// else the exit status: 0 after --help or --version (printed on standard
// output), 2 after a usage error (reported on standard error), which
// includes a device root (--root or SUMORA_ROOT) that is not a folder.
int parseCommandLine(int argc, char** argv, Arguments& args);

// A format code, decimal or 0x-hex, 0..0xFFFF; nullopt for anything else.
std::optional<FormatCode> parseFormatCode(const std::string& text);

// Reports a usage error on standard error; returns 2.
int usageError(const std::string& message);
