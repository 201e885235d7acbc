// The window program. For now it starts, reports its version and the device
// folders it uses, and exits; the window arrives with the shell.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/RootOption.h"
#include "shell/StartupReport.h"

int main(int argc, char** argv) {
    if (auto problem = rootProblem(rootOption(argc, argv))) {
        std::fprintf(stderr, "sumora: %s\n", problem->c_str());
        return 2;
    }
    // The report comes first so it is printed even where Qt cannot start.
    std::fputs(startupReport(argc, argv).c_str(), stdout);
    std::fflush(stdout);
    // Nothing is shown yet, so a machine without a display (a build server)
    // may still prove that Qt starts: use the off-screen platform there.
    // This goes once the program opens its window.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    return 0;
}
