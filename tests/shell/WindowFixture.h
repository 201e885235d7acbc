// A window session on a fresh device root, as `sumora --root DIR` starts
// one, for tests that drive it with Qt events or a replay.
#pragma once
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <memory>
#include <string>

#include "QtApplication.h"
#include "platform/Text.h"
#include "shell/StateJson.h"
#include "shell/WindowSession.h"
#include "support/TempRoot.h"

struct WindowFixture : ::testing::Test {
    TempRoot root;
    std::unique_ptr<WindowSession> session;
    // Runs when a replay's tokens are done, before an open dialog is let go.
    std::function<void()> atEnd;

    void SetUp() override { ensureQtApplication(); }
    void TearDown() override { session.reset(); }

    // Starts the window; with `keys` the replay types them and the call
    // returns once it is done.
    void start(const std::optional<std::string>& keys = std::nullopt, WindowArguments args = {}) {
        args.root = root.path().string();
        if (!args.scale) args.scale = 1;
        std::optional<ReplayScript> replay;
        if (keys) {
            replay = parseReplayScript(*keys);
            ASSERT_TRUE(replay->ok()) << replay->error;
        }
        session = std::make_unique<WindowSession>(args, DeviceFileSystem::fromEnvironment(args.root->c_str()),
                                                  std::move(replay));
        session->start();
        if (keys) {
            // A dialog left open at the end would hold the test inside its
            // loop: atEnd sees it, then it is let go.
            Replay& r = *session->replay();
            r.finished = [this, before = r.finished] {
                if (before) before();
                if (atEnd) atEnd();
                if (window().dialogs().open()) window().dialogs().abandonAll();
            };
            runUntil([&r] { return r.done(); });
        }
        settle();
    }
    // Processes events until `done` or 10 s have passed.
    template <class Done>
    void runUntil(Done done) {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(done()) << "timed out";
    }
    // Lets posted commands and repaints run.
    void settle() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

    MainWindow& window() { return session->window(); }
    Workbench& workbench() { return window().workbench(); }
    nlohmann::json state() { return stateJson(workbench(), session->ui().shown(), window().dialogs().top()); }
    // Answers every dialog that opens from now on with `answer`.
    void answerDialogs(UiAnswer answer) {
        window().dialogs().opened = [this, answer] {
            QTimer::singleShot(0, &window(), [this, answer] { window().answer(answer); });
        };
    }
    std::string editText() { return toUtf8(workbench().entryLine().text()); }
};
