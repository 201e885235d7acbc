// One run of the window program: the Program, the window's Ui, the fonts'
// metrics, the main window and, with --replay, the replay, made in that
// order and released in the reverse. main() and the window's tests start
// the program through it the same way.
#pragma once
#include <QTimer>
#include <memory>
#include <optional>

#include "platform/DeviceFileSystem.h"
#include "program/Program.h"
#include "program/ReplayScript.h"
#include "shell/MainWindow.h"
#include "shell/Replay.h"
#include "shell/QtPainter.h"
#include "shell/WindowArguments.h"
#include "shell/WindowUi.h"

class WindowSession {
public:
    // The replay, when there is one, is parsed already (a bad token is the
    // caller's usage error).
    WindowSession(const WindowArguments& args, DeviceFileSystem files, std::optional<ReplayScript> replay);
    ~WindowSession();

    // Start-up: the window shown, the replay's first token queued, the
    // Workbench's start-up (Libraries, workspaces of the previous run), the
    // recovery's clock.
    void start();

    Program& program() { return program_; }
    MainWindow& window() { return *window_; }
    WindowUi& ui() { return ui_; }
    Replay* replay() { return replay_.get(); }
    // The tick clock: steady, or the replay's virtual clock.
    uint32_t now() const;
    // Called once the window has closed (and the Workbench shut down).
    std::function<void()> closed;
    // A later start asked for this window: it comes to the front and opens
    // `file` (a host path; empty for none) once no run or dialog is up.
    void activate(const QString& file);

private:
    WindowArguments args_;
    bool replaying_ = false;
    uint32_t clock_ = 0;  // the replay's virtual clock
    uint32_t replayDoneAt_ = 0;
    QTimer recoveryTimer_;
    WindowUi ui_;
    Program program_;
    QtPainter metrics_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<Replay> replay_;
};

// The scale the window opens at without --scale: the largest whole factor
// (at most 4, at least 1) at which the window with a title bar fits the
// available desktop size. Leaves the window at that scale.
int defaultScale(MainWindow& window, QSize available);
