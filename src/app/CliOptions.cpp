/*
 * Holds the command and option tables as constant data and answers lookups in them. The accessors
 * hand out views of the arrays, which live as long as the program, so callers may keep the spans
 * and row pointers. The bit of a command row ties the two tables together: an option row carries
 * the bits of the commands that take it, and commandList() turns such a set back into names.
 */
#include "CliOptions.h"

namespace {

// Row order is the order in which the help text, the man page and the completion list the
// commands. Each row needs a bit of its own. A fifth command also needs a wider OfAll and a larger
// limit in commandList(), and the help text has room for names of up to 7 characters.
constexpr CommandInfo Commands[] = {
    {"eval", OfEval, "[options] [FILE | -e EXPR...]",
     "evaluates each line of FILE (default: standard input), or each EXPR, as one block, "
     "in order, and prints every block with its answer."},
    {"run", OfRun, "[options] FILE.suw",
     "loads the workspace file FILE.suw, evaluates every block and prints every block with "
     "its answer. The workspace's own format applies unless --format or --polar is given."},
    {"export", OfExport, "[options] FILE.suw",
     "loads FILE.suw, evaluates it and prints the text that \"Export as Text\" writes "
     "(UTF-8, CR LF line ends)."},
    {"repl", OfRepl, "[options]",
     "an interactive session: each line typed is one block, its answer printed as the list "
     "shows it; the workspace stays across lines. The default on a terminal when no "
     "command is given (from a pipe the default is eval). Type :help for its own commands."},
};

// The third field decides the kind of option: null makes it a flag, a placeholder makes it take a
// value. The help need not name the commands, since usageText() and manualPage() add them when the
// set is not OfAll. bashCompletion() spells out --root and --save to complete folders and files,
// so renaming either means changing it there as well.
constexpr OptionInfo Options[] = {
    {"--expression", "-e", "EXPR", OfEval,
     "evaluate EXPR as one block instead of reading lines; may be given several times, "
     "each one a block, in order"},
    {"--format", nullptr, "CODE", OfEval | OfRun | OfRepl,
     "display format code, decimal or 0x-hex (default 5: Floating, 5 digits; 0x0105 "
     "Scientific 5, 0x0502 Fixed 2 ...)"},
    {"--polar", nullptr, nullptr, OfEval | OfRun | OfRepl, "complex numbers as magnitude and angle"},
    {"--json", nullptr, nullptr, OfEval | OfRun, "one JSON object per block per line"},
    {"--plain", nullptr, nullptr, OfEval | OfRun,
     "only each block's answer as displayed, one block per line (a matrix's rows joined by "
     "\" | \"); a block in error prints \"error N: message\" and makes the exit status 1"},
    {"--save", nullptr, "OUT.suw", OfEval | OfRun, "write the workspace to OUT.suw after the evaluation"},
    {"--script", nullptr, nullptr, OfEval | OfRun,
     "then run the list as a script from its first block, and report the blocks as the run "
     "left them"},
    {"--round", nullptr, nullptr, OfEval | OfRepl, "round results to 14 and 12 significant digits"},
    {"--degrees", nullptr, nullptr, OfEval | OfRepl, "every block in degrees (default radians)"},
    {"--answers", nullptr, nullptr, OfExport,
     "each block with a header line and its answer (default: the expression lines only)"},
    {"--root", nullptr, "DIR", OfAll,
     "device root folder, which must exist (default: SUMORA_ROOT or the XDG folders)"},
    {"--script-dir", nullptr, "DIR", OfAll,
     "the device folder (\"\\My Documents\\Scripts\\\") where save(), load() and workspace "
     "calls find their files (default: the one of the root's prefs.prf, else \"\\My "
     "Documents\\\"); preferences are never written"},
    {"--no-libraries", nullptr, nullptr, OfAll, "load no Libraries"},
    {"--help", "-h", nullptr, OfAll, "this text"},
    {"--version", nullptr, nullptr, OfAll, "the program's version"},
    {"--man-page", nullptr, nullptr, OfAll, "print the manual page (troff)"},
    {"--bash-completion", nullptr, nullptr, OfAll, "print the bash completion script"},
};

}  // namespace

// Broken into lines by hand, because usageText() prints it without wrapping; keep the lines under
// 80 characters and the newline at the end, as both users append more text directly.
const char* const CliNotes =
    "A file that cannot be loaded is reported on standard error with the reason\n"
    "(the report of the empty workspace still follows, --save writes nothing)\n"
    "and the exit status is 1. A workspace file that ends early is loaded as far\n"
    "as it goes, with a warning on standard error.\n"
    "Ctrl-C (or SIGTERM) stops a running script as a screen tap does: the\n"
    "report of the blocks so far is printed, nothing is saved, and the exit\n"
    "status is 130; a second Ctrl-C ends the program at once. In repl, Ctrl-C\n"
    "stops the running line and returns to the prompt; Ctrl-D ends the session.\n"
    "Exit status: 0 done, 1 a file could not be read or written (the report\n"
    "included) or, with --plain, a block in error, 2 a usage error, 130\n"
    "interrupted.\n";

std::span<const CommandInfo> cliCommands() { return Commands; }
std::span<const OptionInfo> cliOptions() { return Options; }

// Compares whole names, so an abbreviation or "--format=5" gives null. "-e" and "--expression"
// lead to the same row.
const OptionInfo* findOption(std::string_view name) {
    for (const OptionInfo& o : Options)
        if (name == o.name || (o.shortName && name == o.shortName)) return &o;
    return nullptr;
}

std::string commandList(unsigned bits) {
    // One slot for each row of Commands; the n == 4 test below depends on the same count.
    std::string names[4];
    int n = 0;
    for (const CommandInfo& c : Commands)
        if (bits & c.bit) names[n++] = c.name;
    if (n == 4) return "every command";
    std::string out;
    // The first name is tested before the last, so a single name gets no "and". OfEval | OfRun |
    // OfRepl gives "eval, run and repl"; an empty set gives an empty string.
    for (int i = 0; i < n; ++i) out += (i == 0 ? "" : i == n - 1 ? " and " : ", ") + names[i];
    return out;
}
