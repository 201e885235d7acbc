#include "shell/Replay.h"

#include <QTimer>
#include <cstdio>
#include <span>

#include "platform/Text.h"
#include "shell/StateJson.h"

Replay::Replay(ReplayScript script, ReplayOutputs outputs, MainWindow& window, WindowUi& ui, uint32_t& clock)
    : script_(std::move(script)), outputs_(std::move(outputs)), window_(window), ui_(ui), clock_(clock) {
    window_.dialogs().opened = [this] { applyPendingAnswer(); };
    // No one is there to choose from a popup: it opens and closes.
    window_.chooseFromMenu = [](const MenuEntry&) { return std::optional<int>(); };
    windowRunEnded_ = ui_.runEnded;
    ui_.runEnded = [this] {
        if (windowRunEnded_) windowRunEnded_();
        if (waitingForRun_) {
            waitingForRun_ = false;
            QTimer::singleShot(0, this, &Replay::step);
        }
    };
}

Replay::~Replay() {
    window_.dialogs().opened = nullptr;
    window_.chooseFromMenu = nullptr;
    ui_.runEnded = windowRunEnded_;
}

void Replay::start() { QTimer::singleShot(0, this, &Replay::step); }

void Replay::windowClosed() {
    if (done_) return;
    outputs_.quit = false;  // closed already
    finish();
}

void Replay::applyPendingAnswer() {
    if (quitting_) {
        for (const auto& box : std::span(ui_.shown()).subspan(shownBeforeQuit_))
            std::fprintf(stderr, "sumora: %s: %s\n", toUtf8(box.caption).c_str(), toUtf8(box.text).c_str());
        shownBeforeQuit_ = ui_.shown().size();
        for (UiAnswer a : {UiAnswer::Ok, UiAnswer::No, UiAnswer::Cancel})
            if (window_.answer(a)) return;
        return;
    }
    // At once, before any later token: the dialog then never runs its loop.
    if (pendingAnswer_ && window_.answer(*pendingAnswer_)) pendingAnswer_.reset();
}

void Replay::step() {
    if (done_ || waitingForRun_) return;
    // A command the last token posted runs before the next token, as it
    // would in the 250 ms between them (a run polls for its tap only).
    if (!ui_.busy() && window_.commandsPending()) {
        QTimer::singleShot(0, this, &Replay::step);
        return;
    }
    if (next_ >= script_.tokens.size()) {
        if (ui_.busy() && !window_.dialogs().open()) {
            waitingForRun_ = true;
            return;
        }
        finish();
        return;
    }
    const ReplayToken& token = script_.tokens[next_];
    // A run takes only a tap; a dialog it opened takes everything.
    if (ui_.busy() && !window_.dialogs().open() && token.kind != ReplayToken::Kind::Tap) {
        waitingForRun_ = true;
        return;
    }
    ++next_;
    clock_ = replay::TokenGap + token.at;
    // The next step is queued first: a token that opens a dialog or starts a
    // run is still being handled when the next one is due.
    QTimer::singleShot(0, this, &Replay::step);
    deliver(token);
    if (!ui_.busy()) window_.workbench().tick(clock_);
}

void Replay::deliver(const ReplayToken& token) {
    switch (token.kind) {
    case ReplayToken::Kind::Character: window_.typeCharacter(token.character); break;
    case ReplayToken::Kind::Key: window_.pressKey(token.key); break;
    case ReplayToken::Kind::Command: window_.runCommand(token.command); break;
    case ReplayToken::Kind::Tap: window_.tapScreen(); break;
    case ReplayToken::Kind::ScreenPress: window_.pressScreen(replay::PressX, replay::PressY); break;
    case ReplayToken::Kind::ScreenRelease: window_.releaseScreen(replay::PressX, replay::PressY); break;
    case ReplayToken::Kind::Answer:
        if (!window_.answer(token.answer)) pendingAnswer_ = token.answer;
        break;
    }
}

void Replay::finish() {
    done_ = true;
    if (outputs_.screenshot && !window_.screenImage().save(QString::fromStdString(*outputs_.screenshot), "PNG")) {
        std::fprintf(stderr, "sumora: cannot write the screenshot %s\n", outputs_.screenshot->c_str());
        wroteOutputs_ = false;
    }
    if (outputs_.state && !writeStateJson(*outputs_.state, window_.workbench(), ui_.shown(), window_.dialogs().top())) {
        std::fprintf(stderr, "sumora: cannot write the state %s\n", outputs_.state->c_str());
        wroteOutputs_ = false;
    }
    if (finished) finished();
    if (outputs_.quit) {
        quitting_ = true;
        shownBeforeQuit_ = ui_.shown().size();
        window_.closeWindow();
    }
}
