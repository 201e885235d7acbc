// The window program: the handheld's screen, keypad and menus in a window,
// or, with --replay, the same program driven by a list of keys.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/RootOption.h"
#include "program/ReplayScript.h"
#include "shell/ApplicationIcon.h"
#include "shell/SingleInstance.h"
#include "shell/StartupReport.h"
#include "shell/WindowArguments.h"
#include "shell/WindowSession.h"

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
    std::optional<ReplayScript> replay;
    if (args.replay) {
        replay = parseReplayScript(*args.replay);
        if (!replay->ok()) {
            std::fprintf(stderr, "sumora: %s\n", replay->error.c_str());
            return 2;
        }
    }
    // Without a display (a build server, a test) the window lives off screen.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Sumora"));
    // Desktops match the window with the installed desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("sumora"));
    app.setWindowIcon(applicationIcon());
    DeviceFileSystem files = DeviceFileSystem::fromEnvironment(args.root ? args.root->c_str() : nullptr);

    // One window per device root: a later start hands its file to the first.
    SingleInstance instance;
    const QString file = args.file ? QString::fromStdString(*args.file) : QString();
    if (instance.claim(SingleInstance::serverName(files), file) == SingleInstance::Claim::Forwarded) {
        if (!replay) return 0;
        // A replay's keys and outputs would go nowhere.
        std::fprintf(stderr, "sumora: a window of this device root is open already; the replay needs its own root\n");
        return 1;
    }
    WindowSession session(args, std::move(files), std::move(replay));
    QObject::connect(&instance, &SingleInstance::activationRequested,
                     [&session](const QString& forwarded) { session.activate(forwarded); });
    session.closed = [] { QApplication::quit(); };
    session.start();
    const int status = app.exec();
    if (session.replay() && !session.replay()->wroteOutputs()) return 1;
    return status;
}
