/*
 * Turns argv into Arguments, or into an exit status when nothing is left to run. parseCommandLine
 * settles the command first, because parseOptions needs it to judge which options and whether a
 * file are allowed. One pass over the words fills args, and the checks that depend on the whole
 * line follow the loop. A usage error returns at once, so args may then be partly filled.
 */
#include "CliArguments.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include "CliManual.h"
#include "CliOptions.h"
#include "platform/RootOption.h"

namespace {

int printed(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    return 0;
}

}  // namespace

std::optional<FormatCode> parseFormatCode(const std::string& text) {
    if (text.empty()) return std::nullopt;
    // A bare "0x" is too short to count as hex; it is read as decimal, stops at the "x" and is
    // refused below.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char* digits = text.c_str() + (hex ? 2 : 0);
    // strtoul would skip leading spaces and accept a sign, so "-1" and " 12" have to be refused
    // here. A letter in a decimal code passes this test, but then strtoul converts nothing and
    // *end is not 0.
    if (!std::isxdigit(static_cast<unsigned char>(*digits))) return std::nullopt;
    // strtoul reports overflow through errno and does not clear it on success, so an older error
    // would otherwise be taken for one of this call.
    errno = 0;
    char* end = nullptr;
    const unsigned long value = std::strtoul(digits, &end, hex ? 16 : 10);
    if (errno != 0 || *end != 0 || value > 0xFFFF) return std::nullopt;
    return static_cast<FormatCode>(value);
}

namespace {

// Gives the command as a single bit, to be tested against the mask of commands an option belongs
// to.
unsigned commandBit(Command c) {
    switch (c) {
    case Command::Eval: return OfEval;
    case Command::Run: return OfRun;
    case Command::Export: return OfExport;
    case Command::Repl: return OfRepl;
    }
    return 0;
}

// Fills args from argv[first..]; returns -1 to go on, else the exit status.
int parseOptions(int argc, char** argv, int first, Arguments& args) {
    bool optionsEnded = false;
    for (int i = first; i < argc; ++i) {
        const std::string a = argv[i];
        const bool eval = args.command == Command::Eval;
        // A lone "-" is an operand for eval only; for the other commands it is looked up as an
        // option unless "--" came before. An empty word counts as a file name.
        if (optionsEnded || (eval && a == "-") || a.empty() || a[0] != '-') {
            if (args.command == Command::Repl) return usageError("repl reads no file: '" + a + "'");
            if (args.file) return usageError("more than one input file: '" + a + "'");
            args.file = a;
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        // Only words starting with "--" are split: "--format=0x10" gives the key "--format" and
        // the value "0x10". Without "=", npos makes the key the whole word.
        const size_t equals = a.rfind("--", 0) == 0 ? a.find('=') : std::string::npos;
        const std::string key = a.substr(0, equals);
        const OptionInfo* option = findOption(key);
        // A value attached to an option that takes none is also reported as unknown.
        if (!option || (equals != std::string::npos && !option->value))
            return usageError("unknown option '" + a + "'");
        if (!(option->commands & commandBit(args.command)))
            return usageError(key + " is an option of " + commandList(option->commands));
        std::string value;
        bool missing = false;
        if (option->value) {
            if (equals != std::string::npos)
                value = a.substr(equals + 1);
            else if (i + 1 < argc)
                value = argv[++i];
            else
                missing = true;
        }
        // The branches compare the table's name, while messages quote the key as typed.
        const std::string_view name = option->name;
        if (name == "--help") {
            return printed(usageText());
        } else if (name == "--version") {
            return printed("sumora-cli " SUMORA_VERSION "\n");
        } else if (name == "--man-page") {
            return printed(manualPage());
        } else if (name == "--bash-completion") {
            return printed(bashCompletion());
        } else if (name == "--expression") {
            // Tests `missing` rather than an empty value, so "--expression=" adds an empty line.
            // The other options with a value refuse both cases alike.
            if (missing) return usageError(key + " needs an expression");
            args.expressions.push_back(value);
        } else if (name == "--format") {
            if (value.empty()) return usageError("--format needs a format code");
            const auto parsed = parseFormatCode(value);
            if (!parsed) return usageError("bad format code '" + value + "' (decimal or 0x-hex, up to 0xFFFF)");
            args.eval.format = *parsed;
            args.formatGiven = true;
        } else if (name == "--root") {
            if (value.empty()) return usageError("--root needs a folder");
            args.root = value;
        } else if (name == "--script-dir") {
            if (value.empty() || value[0] != '\\')
                return usageError("--script-dir needs a device folder such as '\\My Documents\\'");
            args.scriptDirectory = value;
        } else if (name == "--save") {
            if (value.empty()) return usageError("--save needs a file");
            args.save = value;
        } else if (name == "--polar") {
            args.eval.polar = true;
            args.formatGiven = true;
        } else if (name == "--round") {
            args.eval.round = true;
        } else if (name == "--degrees") {
            args.eval.degrees = true;
        } else if (name == "--json") {
            args.json = true;
        } else if (name == "--plain") {
            args.plain = true;
        } else if (name == "--script") {
            args.script = true;
        } else if (name == "--answers") {
            args.answers = true;
        } else if (name == "--no-libraries") {
            args.libraries = false;
        }
    }
    // Has to wait for the end of the loop, since the file may come after any option.
    if ((args.command == Command::Run || args.command == Command::Export) && !args.file)
        return usageError("no workspace file given");
    // The two are alternative sources of eval's lines, and evalInput would ignore the file if both
    // were let through.
    if (args.file && !args.expressions.empty()) return usageError("-e and an input file '" + *args.file + "'");
    if (args.json && args.plain) return usageError("--json and --plain together");
    if (auto problem = rootProblem(args.root ? args.root->c_str() : nullptr)) return usageError(*problem);
    return -1;
}

}  // namespace

int usageError(const std::string& message) {
    std::fprintf(stderr, "sumora-cli: %s\n", message.c_str());
    std::fputs("Try 'sumora-cli --help'.\n", stderr);
    return 2;
}

int parseCommandLine(int argc, char** argv, Arguments& args) {
    // No command word: a session on a terminal, eval from a pipe.
    if (argc < 2 || argv[1][0] == '-') {
        args.command = ::isatty(STDIN_FILENO) ? Command::Repl : Command::Eval;
        return parseOptions(argc, argv, 1, args);
    }
    const std::string command = argv[1];
    for (const CommandInfo& c : cliCommands()) {
        if (command != c.name) continue;
        // Repl takes whatever bit is left, so a new command needs its own arm here as well as in
        // commandBit().
        args.command = c.bit == OfEval ? Command::Eval
                       : c.bit == OfRun ? Command::Run
                       : c.bit == OfExport ? Command::Export
                                           : Command::Repl;
        return parseOptions(argc, argv, 2, args);
    }
    return usageError("unknown command '" + command + "'");
}
