// sumora-cli: the engine without a window.
//   sumora-cli eval [options] [FILE]      each line of FILE (default stdin) as one
//                                         block, then a report of every line
//   sumora-cli run [options] FILE.suw     a workspace file loaded and evaluated,
//                                         then a report of every block
//   sumora-cli export [options] FILE.suw  the "Export as Text" bytes of a workspace
// Only the arguments are handled here; the work is in program/. FILE and
// OUT are host paths given by the user and used as they are; everything the
// engine itself opens (save() and load() of scripts, workspace functions)
// goes through the device file system of the root.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/AtomicWrite.h"
#include "platform/DeviceFileSystem.h"
#include "platform/Text.h"
#include "platform/Ui.h"
#include "program/EvalRun.h"
#include "program/Program.h"
#include "workspace/ExportText.h"
#include "workspace/Preferences.h"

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
    "A file that cannot be loaded is reported on standard error (the report of\n"
    "the empty workspace still follows) and the exit status is 1.\n"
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
    "  --root DIR      device root folder (default: SUMORA_ROOT or the XDG folders)\n"
    "  --script-dir DIR  the device folder (\"\\My Documents\\Scripts\\\") where\n"
    "                  save(), load() and workspace calls find their files\n"
    "                  (default: the one of the root's prefs.prf, else\n"
    "                  \"\\My Documents\\\"); preferences are never written\n"
    "  --no-libraries  load no Libraries\n"
    "  --help          this text\n"
    "  --version       the program's version\n";

enum class Command { Eval, Run, Export };

struct Arguments {
    Command command = Command::Eval;
    EvalOptions eval;
    bool formatGiven = false;
    bool json = false;
    bool script = false;
    bool answers = false;
    bool libraries = true;  // --no-libraries
    std::optional<std::string> root;
    std::optional<std::string> file;
    std::optional<std::string> save;
    std::optional<std::string> scriptDirectory;
};

int fail(const std::string& message) {
    std::fprintf(stderr, "sumora-cli: %s\n", message.c_str());
    std::fputs("Try 'sumora-cli --help'.\n", stderr);
    return 2;
}

// Message boxes of the engine go to standard error as "caption: text";
// every question is answered Yes (or OK), the screen is never tapped.
class StderrUi : public Ui {
public:
    UiAnswer messageBox(std::u16string_view text, std::u16string_view caption, UiIcon,
                        UiButtons buttons) override {
        const std::string line = toUtf8(caption) + ": " + toUtf8(text) + "\n";
        std::fflush(stdout);
        std::fwrite(line.data(), 1, line.size(), stderr);
        ++shown;
        return buttons == UiButtons::Ok || buttons == UiButtons::OkCancel ? UiAnswer::Ok
                                                                         : UiAnswer::Yes;
    }
    void setWaitCursor(bool) override {}
    bool screenTapped() override { return false; }
    void setClipboardText(std::u16string_view) override {}
    int shown = 0;
};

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
int parseArguments(int argc, char** argv, Arguments& args) {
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
        auto only = [&](const char* what) { return fail(a + " is an option of " + what); };
        if (optionsEnded || (eval && a == "-") || a.empty() || a[0] != '-') {
            if (args.file) return fail("more than one input file: '" + a + "'");
            args.file = a;
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "--help") {
            std::fputs(Usage, stdout);
            return 0;
        } else if (a == "--version") {
            std::puts("sumora-cli " SUMORA_VERSION);
            return 0;
        } else if (a == "--format" || a.rfind("--format=", 0) == 0) {
            if (exporting) return only("eval and run");
            std::string code;
            if (!value("--format", code)) return fail("--format needs a format code");
            const auto parsed = parseFormatCode(code);
            if (!parsed) return fail("bad format code '" + code + "' (decimal or 0x-hex, up to 0xFFFF)");
            args.eval.format = *parsed;
            args.formatGiven = true;
        } else if (a == "--root" || a.rfind("--root=", 0) == 0) {
            std::string dir;
            if (!value("--root", dir) || dir.empty()) return fail("--root needs a folder");
            args.root = dir;
        } else if (a == "--script-dir" || a.rfind("--script-dir=", 0) == 0) {
            std::string dir;
            if (!value("--script-dir", dir) || dir.empty() || dir[0] != '\\')
                return fail("--script-dir needs a device folder such as '\\My Documents\\'");
            args.scriptDirectory = dir;
        } else if (a == "--save" || a.rfind("--save=", 0) == 0) {
            if (exporting) return only("eval and run");
            std::string out;
            if (!value("--save", out) || out.empty()) return fail("--save needs a file");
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
            return fail("unknown option '" + a + "'");
        }
    }
    if (args.command != Command::Eval && !args.file) return fail("no workspace file given");
    return -1;
}

std::optional<std::string> readInput(const std::optional<std::string>& file, std::string& error) {
    if (!file || *file == "-") {
        std::ostringstream all;
        all << std::cin.rdbuf();
        if (std::cin.bad()) {
            error = "cannot read standard input";
            return std::nullopt;
        }
        return all.str();
    }
    std::error_code ec;
    if (std::filesystem::is_directory(*file, ec)) {
        error = "cannot read '" + *file + "': it is a folder";
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        error = "cannot read '" + *file + "': " + std::strerror(errno);
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read '" + *file + "'";
        return std::nullopt;
    }
    return bytes;
}

nlohmann::ordered_json numbers(const std::vector<double>& values) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (double v : values) {
        if (std::isfinite(v))
            array.push_back(v);
        else
            array.push_back(nullptr);
    }
    return array;
}

std::string jsonReportEntry(const BlockOutcome& o) {
    nlohmann::ordered_json entry;
    entry["text"] = toUtf8(o.text);
    entry["state"] = o.state;
    if (o.state != 0) entry["message"] = toUtf8(o.message);
    entry["type"] = o.type;
    entry["rows"] = o.rows;
    entry["cols"] = o.cols;
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (const auto& c : o.cells) cells.push_back(toUtf8(c));
    entry["cells"] = cells;
    entry["re"] = numbers(o.re);
    entry["im"] = numbers(o.im);
    if (o.type == MATRIX_STRING) entry["string"] = toUtf8(o.string);
    return entry.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

// A fresh Program on the root: no start-up or default workspace and no
// preferences are loaded or written; only the script directory is taken
// from the root's prefs.prf unless --script-dir names one.
struct CliProgram {
    StderrUi ui;
    Program program;
    explicit CliProgram(const Arguments& args)
        : program(DeviceFileSystem::fromEnvironment(args.root ? args.root->c_str() : nullptr), &ui) {
        if (args.libraries) program.loadLibraries(std::cerr);
        if (args.scriptDirectory)
            program.setScriptDirectory(withFinalSeparator(fromUtf8(*args.scriptDirectory)));
        else if (auto dir = preferredScriptDirectory(program.files()))
            program.setScriptDirectory(*dir);
    }
};

void write(const std::string& bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stdout); }

std::function<void(const BlockOutcome&)> reporter(bool json) {
    return [json](const BlockOutcome& o) { write(json ? jsonReportEntry(o) : textReportEntry(o)); };
}

// --save: the workspace as it now stands, to a host file, replaced atomically.
bool saveTo(Program& program, const std::string& path) {
    const std::vector<uint8_t> bytes = program.encodeWorkspaceFile(false);
    if (writeHostFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())))
        return true;
    std::fprintf(stderr, "sumora-cli: cannot write '%s'\n", path.c_str());
    return false;
}

// The workspace file named on the command line, opened as "Load..." does
// (options 0: everything, the file's variables merged) and evaluated.
bool openFile(CliProgram& cli, const std::string& file) {
    std::string error;
    auto bytes = readInput(file, error);
    return cli.program.openWorkspaceBytes(bytes, 0, u"");
}

int runEval(const Arguments& args) {
    std::string error;
    const auto input = readInput(args.file, error);
    if (!input) return fail(error);

    CliProgram cli(args);
    Program& program = cli.program;
    applyEvalOptions(program, args.eval);

    if (!args.script) {
        evaluateLines(program, args.eval, fromUtf8(*input), reporter(args.json));
    } else {
        // The report waits for the run: each line's block as the script left it.
        int lines = 0;
        evaluateLines(program, args.eval, fromUtf8(*input), [&lines](const BlockOutcome&) { ++lines; });
        program.runFrom(0);
        reportBlocks(program, std::min(lines, program.blockList().count() - 1), reporter(args.json));
    }
    std::fflush(stdout);
    if (args.save && !saveTo(program, *args.save)) return 1;
    return 0;
}

int runWorkspace(const Arguments& args) {
    CliProgram cli(args);
    Program& program = cli.program;
    const bool loaded = openFile(cli, *args.file);
    if (args.formatGiven) {
        FormatSlot& slot = program.formats().currentSlot();
        slot.formatCode = args.eval.format;
        slot.polarForm = args.eval.polar;
        program.applyFormatSettings();
    }
    if (args.script) program.runFrom(0);
    reportBlocks(program, -1, reporter(args.json));
    std::fflush(stdout);
    if (args.save && !saveTo(program, *args.save)) return 1;
    return loaded ? 0 : 1;
}

int runExport(const Arguments& args) {
    CliProgram cli(args);
    Program& program = cli.program;
    const bool loaded = openFile(cli, *args.file);
    write(exportFileBytes(program.formats(), program.blockList(), args.answers));
    std::fflush(stdout);
    return loaded ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const std::string command = argv[1];
    if (command == "--help" || command == "-h") {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (command == "--version") {
        std::puts("sumora-cli " SUMORA_VERSION);
        return 0;
    }
    Arguments args;
    if (command == "eval")
        args.command = Command::Eval;
    else if (command == "run")
        args.command = Command::Run;
    else if (command == "export")
        args.command = Command::Export;
    else
        return fail("unknown command '" + command + "'");
    if (const int status = parseArguments(argc, argv, args); status >= 0) return status;
    switch (args.command) {
    case Command::Eval: return runEval(args);
    case Command::Run: return runWorkspace(args);
    case Command::Export: return runExport(args);
    }
    return 2;
}
