#include "CliArguments.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/RootOption.h"

namespace {

constexpr const char* Usage =
    "usage: sumora-cli eval [options] [FILE]\n"
    "       sumora-cli run [options] FILE.suw\n"
    "       sumora-cli export [options] FILE.suw\n"
    "eval:   evaluates each line of FILE (default: standard input) as one block,\n"
    "        in order, and prints every block with its answer.\n"
    "run:    loads the workspace file FILE.suw, evaluates every block and prints\n"
    "        every block with its answer. The workspace's own format applies\n"
    "        unless --format or --polar is given.\n"
    "export: loads FILE.suw, evaluates it and prints the text that \"Export as\n"
    "        Text\" writes (UTF-8, CR LF line ends).\n"
    "A file that cannot be loaded is reported on standard error with the reason\n"
    "(the report of the empty workspace still follows, --save writes nothing)\n"
    "and the exit status is 1. A workspace file that ends early is loaded as far\n"
    "as it goes, with a warning on standard error.\n"
    "Ctrl-C (or SIGTERM) stops a running script as a screen tap does: the\n"
    "report of the blocks so far is printed, nothing is saved, and the exit\n"
    "status is 130; a second Ctrl-C ends the program at once.\n"
    "Exit status: 0 done, 1 a file could not be read or written (the report\n"
    "included), 2 a usage error, 130 interrupted.\n"
    "\n"
    "options of eval and run:\n"
    "  --format CODE   display format code, decimal or 0x-hex (default 5:\n"
    "                  Floating, 5 digits; 0x0105 Scientific 5, 0x0502 Fixed 2 ...)\n"
    "  --polar         complex numbers as magnitude and angle\n"
    "  --json          one JSON object per block per line\n"
    "  --save OUT.suw  write the workspace to OUT.suw after the evaluation\n"
    "  --script        then run the list as a script from its first block, and\n"
    "                  report the blocks as the run left them\n"
    "options of eval only:\n"
    "  --round         round results to 14 and 12 significant digits\n"
    "  --degrees       every block in degrees (default radians)\n"
    "options of export only:\n"
    "  --answers       each block with a header line and its answer (default:\n"
    "                  the expression lines only)\n"
    "options of all three:\n"
    "  --root DIR      device root folder, which must exist (default:\n"
    "                  SUMORA_ROOT or the XDG folders)\n"
    "  --script-dir DIR  the device folder (\"\\My Documents\\Scripts\\\") where\n"
    "                  save(), load() and workspace calls find their files\n"
    "                  (default: the one of the root's prefs.prf, else\n"
    "                  \"\\My Documents\\\"); preferences are never written\n"
    "  --no-libraries  load no Libraries\n"
    "  --help          this text\n"
    "  --version       the program's version\n";

int printed(const char* text) {
    std::fputs(text, stdout);
    return 0;
}

// A FormatCode: decimal or 0x-hex, 0..0xFFFF.
std::optional<FormatCode> parseFormatCode(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char* digits = text.c_str() + (hex ? 2 : 0);
    if (!std::isxdigit(static_cast<unsigned char>(*digits))) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const unsigned long value = std::strtoul(digits, &end, hex ? 16 : 10);
    if (errno != 0 || *end != 0 || value > 0xFFFF) return std::nullopt;
    return static_cast<FormatCode>(value);
}

// Fills args from argv[2..]; returns -1 to go on, else the exit status.
int parseOptions(int argc, char** argv, Arguments& args) {
    bool optionsEnded = false;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](const char* name, std::string& out) -> bool {
            const std::string prefix = std::string(name) + "=";
            if (a.rfind(prefix, 0) == 0) {
                out = a.substr(prefix.size());
                return true;
            }
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        const bool eval = args.command == Command::Eval;
        const bool exporting = args.command == Command::Export;
        auto only = [&](const char* what) { return usageError(a + " is an option of " + what); };
        if (optionsEnded || (eval && a == "-") || a.empty() || a[0] != '-') {
            if (args.file) return usageError("more than one input file: '" + a + "'");
            args.file = a;
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "--help") {
            return printed(Usage);
        } else if (a == "--version") {
            return printed("sumora-cli " SUMORA_VERSION "\n");
        } else if (a == "--format" || a.rfind("--format=", 0) == 0) {
            if (exporting) return only("eval and run");
            std::string code;
            if (!value("--format", code)) return usageError("--format needs a format code");
            const auto parsed = parseFormatCode(code);
            if (!parsed) return usageError("bad format code '" + code + "' (decimal or 0x-hex, up to 0xFFFF)");
            args.eval.format = *parsed;
            args.formatGiven = true;
        } else if (a == "--root" || a.rfind("--root=", 0) == 0) {
            std::string dir;
            if (!value("--root", dir) || dir.empty()) return usageError("--root needs a folder");
            args.root = dir;
        } else if (a == "--script-dir" || a.rfind("--script-dir=", 0) == 0) {
            std::string dir;
            if (!value("--script-dir", dir) || dir.empty() || dir[0] != '\\')
                return usageError("--script-dir needs a device folder such as '\\My Documents\\'");
            args.scriptDirectory = dir;
        } else if (a == "--save" || a.rfind("--save=", 0) == 0) {
            if (exporting) return only("eval and run");
            std::string out;
            if (!value("--save", out) || out.empty()) return usageError("--save needs a file");
            args.save = out;
        } else if (a == "--polar") {
            if (exporting) return only("eval and run");
            args.eval.polar = true;
            args.formatGiven = true;
        } else if (a == "--round") {
            if (!eval) return only("eval");
            args.eval.round = true;
        } else if (a == "--degrees") {
            if (!eval) return only("eval");
            args.eval.degrees = true;
        } else if (a == "--json") {
            if (exporting) return only("eval and run");
            args.json = true;
        } else if (a == "--script") {
            if (exporting) return only("eval and run");
            args.script = true;
        } else if (a == "--answers") {
            if (!exporting) return only("export");
            args.answers = true;
        } else if (a == "--no-libraries") {
            args.libraries = false;
        } else {
            return usageError("unknown option '" + a + "'");
        }
    }
    if (args.command != Command::Eval && !args.file) return usageError("no workspace file given");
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
    if (argc < 2) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const std::string command = argv[1];
    if (command == "--help" || command == "-h") return printed(Usage);
    if (command == "--version") return printed("sumora-cli " SUMORA_VERSION "\n");
    if (command == "eval")
        args.command = Command::Eval;
    else if (command == "run")
        args.command = Command::Run;
    else if (command == "export")
        args.command = Command::Export;
    else
        return usageError("unknown command '" + command + "'");
    return parseOptions(argc, argv, args);
}
