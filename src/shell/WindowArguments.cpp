/*
 * Reads the command line in one pass and produces the help text. Each argument is tried as a flag,
 * then as an option with a value, then as one of Qt's, and what remains is the workspace file. The
 * first problem ends the pass with a message, leaving in the result whatever was stored before it.
 * Parser and help share the scale limits, so the two agree on the range.
 */
#include "shell/WindowArguments.h"

#include <charconv>
#include <cstring>

#include "input/PcKeys.h"
#include "platform/Text.h"
#include "program/ReplayScript.h"

namespace {

// Options that take a value, and where the value goes.
struct ValueOption {
    const char* name;
    // A pointer to member, so one loop can store into whichever field the matching row names.
    std::optional<std::string> WindowArguments::*field;
};
// A further option with a plain text value needs only a row here and its field; --scale is handled
// apart because its value must be a number in range.
constexpr ValueOption ValueOptions[] = {
    {"--root", &WindowArguments::root},
    {"--replay", &WindowArguments::replay},
    {"--screenshot", &WindowArguments::screenshot},
    {"--state", &WindowArguments::state},
};

}  // namespace

std::string parseWindowArguments(int argc, char** argv, WindowArguments& args) {
    for (int i = 1; i < argc; ++i) {
        // A null entry is read as empty text, since building a std::string from a null pointer is
        // undefined. The copy also keeps its value when i moves on to a following argument.
        std::string arg = argv[i] ? argv[i] : "";
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after --help, so a bad argument later in the line is still reported.
            args.help = true;
            continue;
        }
        if (arg == "--quit") {
            args.quit = true;
            continue;
        }
        // "--name VALUE" or "--name=VALUE".
        std::string name = arg, value;
        bool joined = false;
        // Splits at the first '=' only: "--root=/a=b" gives the name "--root" and the value
        // "/a=b". Arguments without two dashes are left whole, so a file name may contain '='.
        if (size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            joined = true;
        }
        // Captures i by reference: taking the next argument also advances the outer loop, which
        // then does not read the value as an argument of its own. A joined value is accepted even
        // when empty, and a separate one is taken even if it starts with dashes.
        auto takeValue = [&]() -> bool {
            if (joined) return true;
            if (i + 1 >= argc || !argv[i + 1]) return false;
            value = argv[++i];
            return true;
        };
        bool known = false;
        for (const ValueOption& option : ValueOptions) {
            if (name != option.name) continue;
            if (!takeValue()) return name + " needs a value";
            // A repeated option overwrites the earlier value, so the last one counts.
            args.*option.field = value;
            known = true;
        }
        if (known) continue;
        if (name == "--scale") {
            if (!takeValue()) return "--scale needs a value";
            int n = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            // The whole value must be consumed: "3x" stops at the x, "+3" and an empty value do
            // not parse, and a number too large for int sets ec. "12" passes, while "0" and "13"
            // fail the range test.
            if (ec != std::errc() || end != value.data() + value.size() || n < 1 || n > LargestScale)
                return "--scale takes a whole number from 1 to " + std::to_string(LargestScale) +
                       ", not '" + value + "'";
            args.scale = n;
            continue;
        }
        // Also catches a flag given a value, such as "--quit=1", because the flag tests above
        // compare the whole argument.
        if (arg.starts_with("--")) return "unknown option " + arg + " (see sumora --help)";
        // A lone "-" is not treated as an option and falls through to the file below.
        if (arg.starts_with("-") && arg.size() > 1) {
            // Qt's own option; its value too, when it takes one.
            static const char* const qtWithValue[] = {"-platform", "-platformpluginpath", "-platformtheme",
                                                      "-plugin", "-style", "-stylesheet", "-display",
                                                      "-qwindowgeometry", "-qwindowtitle", "-qwindowicon"};
            // Skips the value so that "xcb" in "-platform xcb" is not taken for the workspace
            // file. An option missing from this list is skipped alone.
            for (const char* q : qtWithValue)
                if (arg == q && i + 1 < argc) ++i;
            continue;
        }
        if (args.file) return "one workspace file at most, not both '" + *args.file + "' and '" + arg + "'";
        args.file = arg;
    }
    return {};
}

namespace {

// "  PC KEYS      HANDHELD KEY  what it does", one line per handheld key.
std::string pcKeyLines() {
    // Text that fills or exceeds its column still gets one space, so neighbouring columns never
    // run together; a 6-byte text in a 22-wide column gets 16.
    auto pad = [](std::string s, size_t width) { return s.size() < width ? s + std::string(width - s.size(), ' ') : s + " "; };
    std::string out;
    for (const PcKeyHelpRow& row : pcKeyHelpTable())
        out += "  " + pad(toUtf8(row.pcKeys), 22) + pad(toUtf8(row.handheld), 10) + toUtf8(row.does) + "\n";
    return out;
}

}  // namespace

std::string windowUsage() {
    return "Usage: sumora [OPTIONS] [FILE.suw]\n"
           "A key-driven mathematics workbench: the handheld's 176 x 180 screen, its keypad\n"
           "and its menus in a window. FILE.suw, when given, is opened after the start-up\n"
           "workspace, in place of the default workspace.\n"
           "\n"
           "Options:\n"
           "  --root DIR           use DIR as the device root (default $SUMORA_ROOT, else\n"
           "                       the user's data folder); it must exist\n"
           "  --scale N            draw the screen N times its size (1-" +
           std::to_string(LargestScale) +
           "; default: the largest\n"
           "                       whole factor that fits the desktop, at most " +
           std::to_string(LargestDefaultScale) +
           ")\n"
           "  --replay KEYS        type KEYS into the program, one token every 250 ms of a\n"
           "                       virtual clock (the window need not be seen: without a\n"
           "                       display the program runs off screen)\n"
           "  --screenshot FILE    after the replay, write the screen (176 x 180, scale 1,\n"
           "                       with an open dialog) as a PNG\n"
           "  --state FILE         after the replay, write the program's state as JSON\n"
           "  --quit               after the replay, exit as the Exit command does (the\n"
           "                       workspace is saved as default.suw)\n"
           "  -h, --help           show this help and exit\n"
           "\n"
           "Replay KEYS: printable characters are typed as they are (2*3 types 2*3);\n"
           "these names in angle brackets stand for the rest:\n" +
           replayTokenHelp() +
           "Example: sumora --root /tmp/r --replay '2+3<EXE>' --screenshot s.png --quit\n"
           "\n"
           "Keys: printable characters are typed as they are (2*3 types 2*3). The\n"
           "handheld's keys on the PC keyboard:\n" +
           pcKeyLines() +
           "  Ctrl+C copies the active block's answer, Ctrl+V pastes into the entry line,\n"
           "  F1 opens the help. The keypad beside the screen takes clicks.\n"
           "\n"
           "Exit status: 0 after a normal exit (or when the window of this device root\n"
           "was open already and took the start over), 1 when a replay's screenshot or\n"
           "state could not be written, 2 for a usage error or a bad replay token.\n"
           "\n";
}
