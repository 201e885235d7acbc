#include "shell/WindowSession.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/Ticks.h"
#include "shell/SingleInstance.h"

namespace {
constexpr int RecoveryPoll = 500;     // ms between the recovery's polls
constexpr int ActivationRetry = 250;  // ms until a file handed over is tried again
}

int defaultScale(MainWindow& window, QSize available) {
    constexpr int TitleBar = 32;  // about what a window manager adds on top
    int scale = LargestDefaultScale;
    for (; scale > 1; --scale) {
        window.setScale(scale);
        const QSize needed = window.sizeHint() + QSize(0, TitleBar);
        if (needed.width() <= available.width() && needed.height() <= available.height()) break;
    }
    window.setScale(scale);
    return scale;
}

WindowSession::WindowSession(const WindowArguments& args, DeviceFileSystem files,
                             std::optional<ReplayScript> replay)
    : args_(args), program_(std::move(files), &ui_) {
    window_ = std::make_unique<MainWindow>(program_, ui_, metrics_, [this] { return now(); });
    ui_.setScreen(&window_->screenWidget());
    int scale = args_.scale;
    if (scale == 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
        scale = defaultScale(*window_, available.size());
    }
    window_->setScale(scale);
    window_->closed = [this] {
        if (replay_) replay_->windowClosed();
        if (closed) closed();
    };
    if (replay) {
        ReplayOutputs outputs{args_.screenshot, args_.state, args_.quit};
        replay_ = std::make_unique<Replay>(std::move(*replay), outputs, *window_, ui_, clock_);
        replaying_ = true;
    }
}

WindowSession::~WindowSession() {
    replay_.reset();
    window_.reset();
    program_.setUi(nullptr);
}

uint32_t WindowSession::now() const {
    if (!replaying_) return tickCount();
    // After the last token the virtual clock runs on in real time, so a
    // window left open still settles its recovery file.
    if (replay_ && replay_->done()) return clock_ + (tickCount() - replayDoneAt_);
    return clock_;
}

void WindowSession::activate(const QString& file) {
    SingleInstance::bringToFront(*window_);
    if (file.isEmpty()) return;
    if (window_->busy() || window_->dialogs().open()) {
        QTimer::singleShot(ActivationRetry, [this, file] { activate(file); });
        return;
    }
    window_->workbench().openFile(std::filesystem::path(file.toStdString()));
}

void WindowSession::start() {
    // Its own size: Qt would hold a first window to two thirds of the desktop.
    window_->resize(window_->sizeHint());
    window_->show();
    // Queued first: a message box of the start-up (a damaged file) takes the
    // replay's first tokens; otherwise they come once the event loop runs.
    if (replay_) {
        replay_->finished = [this] { replayDoneAt_ = tickCount(); };
        replay_->start();
    }
    std::optional<std::filesystem::path> file;
    if (args_.file) file = *args_.file;
    window_->workbench().startUp(file, now());
    window_->setFocus();
    recoveryTimer_.setInterval(RecoveryPoll);
    QObject::connect(&recoveryTimer_, &QTimer::timeout, [this] {
        if (!window_->busy()) window_->workbench().tick(now());
    });
    recoveryTimer_.start();
}
