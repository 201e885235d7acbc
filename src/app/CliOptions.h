// The commands and options of sumora-cli as data: --help, the manual page
// and the shell completion are all written from these rows, and the parser
// checks against them which command takes which option.
#pragma once
#include <span>
#include <string>
#include <string_view>

// Which commands take an option (a bit set).
enum CommandBits : unsigned {
    OfEval = 1,
    OfRun = 2,
    OfExport = 4,
    OfRepl = 8,
    OfAll = OfEval | OfRun | OfExport | OfRepl,
};

struct CommandInfo {
    const char* name;      // "eval"
    unsigned bit;          // its CommandBits
    const char* synopsis;  // what follows "sumora-cli eval "
    const char* help;      // one paragraph, no line breaks
};

struct OptionInfo {
    const char* name;       // "--format"
    const char* shortName;  // "-e", or null
    const char* value;      // the value's placeholder ("CODE"), null for a flag
    unsigned commands;      // CommandBits
    const char* help;       // one paragraph, no line breaks
};

std::span<const CommandInfo> cliCommands();
std::span<const OptionInfo> cliOptions();
// The row of a long or short name, or null.
const OptionInfo* findOption(std::string_view name);
// "eval and run", "repl", ... for the commands of `bits`.
std::string commandList(unsigned bits);

// Paragraphs of --help and the manual page after the commands.
extern const char* const CliNotes;
