// The command line of the window program:
//   sumora [--root DIR] [--scale N] [--replay KEYS] [--screenshot FILE.png]
//          [--state FILE.json] [--quit] [--help] [FILE.suw]
// Single-dash arguments (-platform xcb, -style ...) are left to Qt.
#pragma once
#include <optional>
#include <string>

struct WindowArguments {
    std::optional<std::string> root;
    int scale = 0;  // 0: the largest whole factor that fits the desktop (at most 4)
    std::optional<std::string> replay;
    std::optional<std::string> screenshot;
    std::optional<std::string> state;
    bool quit = false;
    bool help = false;
    std::optional<std::string> file;
};

constexpr int LargestScale = 12;
constexpr int LargestDefaultScale = 4;

// Fills `args` from argv. Returns the problem for standard error ("--scale
// takes a whole number from 1 to 12"), or an empty string when the
// arguments are fine.
std::string parseWindowArguments(int argc, char** argv, WindowArguments& args);

// What `sumora --help` prints.
std::string windowUsage();
