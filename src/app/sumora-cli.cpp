// sumora-cli: the engine without a window.
//   sumora-cli eval [options] [FILE]   each line of FILE (default stdin) as one
//                                      block, then a report of every line
// Only the arguments are handled here; the work is evaluateLines (program/).
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/DeviceFileSystem.h"
#include "platform/Text.h"
#include "program/EvalRun.h"
#include "program/Program.h"

namespace {

constexpr const char* Usage =
    "usage: sumora-cli eval [options] [FILE]\n"
    "Evaluates each line of FILE (default: standard input) as one block, in order,\n"
    "and prints every block with its answer.\n"
    "\n"
    "options:\n"
    "  --format CODE   display format code, decimal or 0x-hex (default 5:\n"
    "                  Floating, 5 digits; 0x0105 Scientific 5, 0x0502 Fixed 2 ...)\n"
    "  --polar         complex numbers as magnitude and angle\n"
    "  --round         round results to 14 and 12 significant digits\n"
    "  --degrees       every block in degrees (default radians)\n"
    "  --json          one JSON object per block per line\n"
    "  --root DIR      device root folder (default: SUMORA_ROOT or the XDG folders)\n"
    "  --no-libraries  load no Libraries\n"
    "  --help          this text\n"
    "  --version       the program's version\n";

struct Arguments {
    EvalOptions eval;
    bool json = false;
    std::optional<std::string> root;
    std::optional<std::string> file;
};

int fail(const std::string& message) {
    std::fprintf(stderr, "sumora-cli: %s\n", message.c_str());
    std::fputs("Try 'sumora-cli eval --help'.\n", stderr);
    return 2;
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
        if (optionsEnded || a == "-" || a.empty() || a[0] != '-') {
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
            std::string code;
            if (!value("--format", code)) return fail("--format needs a format code");
            const auto parsed = parseFormatCode(code);
            if (!parsed) return fail("bad format code '" + code + "' (decimal or 0x-hex, up to 0xFFFF)");
            args.eval.format = *parsed;
        } else if (a == "--root" || a.rfind("--root=", 0) == 0) {
            std::string dir;
            if (!value("--root", dir) || dir.empty()) return fail("--root needs a folder");
            args.root = dir;
        } else if (a == "--polar") {
            args.eval.polar = true;
        } else if (a == "--round") {
            args.eval.round = true;
        } else if (a == "--degrees") {
            args.eval.degrees = true;
        } else if (a == "--json") {
            args.json = true;
        } else if (a == "--no-libraries") {
            // Accepted now so scripts can use it; Libraries are not loaded yet.
        } else {
            return fail("unknown option '" + a + "'");
        }
    }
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

int runEval(int argc, char** argv) {
    Arguments args;
    if (const int status = parseArguments(argc, argv, args); status >= 0) return status;

    std::string error;
    const auto input = readInput(args.file, error);
    if (!input) return fail(error);

    // A fresh Program: no start-up or default workspace and no preferences
    // are read or written. The script directory stays "\My Documents\" of
    // the root; taking it from the root's prefs.prf belongs here once the
    // preferences reader exists.
    Program program(DeviceFileSystem::fromEnvironment(args.root ? args.root->c_str() : nullptr));
    applyEvalOptions(program, args.eval);

    const bool json = args.json;
    evaluateLines(program, args.eval, fromUtf8(*input), [json](const BlockOutcome& o) {
        const std::string entry = json ? jsonReportEntry(o) : textReportEntry(o);
        std::fwrite(entry.data(), 1, entry.size(), stdout);
    });
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const std::string command = argv[1];
    if (command == "eval") return runEval(argc, argv);
    if (command == "--help" || command == "-h") {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (command == "--version") {
        std::puts("sumora-cli " SUMORA_VERSION);
        return 0;
    }
    return fail("unknown command '" + command + "'");
}
