// The window program: the handheld's screen, keypad and menus in a window,
// or, with --replay, the same program driven by a list of keys.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/RootOption.h"
#include "program/ReplayScript.h"
#include "shell/StartupReport.h"
#include "shell/WindowArguments.h"

int main(int argc, char** argv) {
    WindowArguments args;
    if (std::string problem = parseWindowArguments(argc, argv, args); !problem.empty()) {
        std::fprintf(stderr, "sumora: %s\n", problem.c_str());
        return 2;
    }
    if (args.help) {
        std::fputs(windowUsage().c_str(), stdout);
        std::fputs(startupReport(argc, argv).c_str(), stdout);
        return 0;
    }
    if (auto problem = rootProblem(rootOption(argc, argv))) {
        std::fprintf(stderr, "sumora: %s\n", problem->c_str());
        return 2;
    }
    ReplayScript script = parseReplayScript(args.replay.value_or(""));
    if (!script.ok()) {
        std::fprintf(stderr, "sumora: %s\n", script.error.c_str());
        return 2;
    }
    // Without a display (a build server, a test) the window lives off screen.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    return 0;
}
