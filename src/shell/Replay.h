// The headless replay: delivers the tokens of a ReplayScript to the window
// one at a time through the event loop, so that a modal dialog's loop or a
// run's tap poll receives the tokens that come while it is up. The virtual
// clock reads each token's time as it is delivered (one gap after start for
// the first). A run in progress takes only <TAP>; the other tokens wait for
// the run's end. An answer with no dialog open waits for the next one. When
// the tokens are done, the screenshot and the state are written and, with
// --quit, the window closes.
#pragma once
#include <QObject>
#include <functional>
#include <optional>
#include <string>

#include "program/ReplayScript.h"
#include "shell/MainWindow.h"

struct ReplayOutputs {
    std::optional<std::string> screenshot;  // PNG of the screen at scale 1
    std::optional<std::string> state;       // the state JSON
    bool quit = false;
};

class Replay final : public QObject {
    Q_OBJECT
public:
    // clock: the virtual clock the window reads, set before each token.
    Replay(ReplayScript script, ReplayOutputs outputs, MainWindow& window, WindowUi& ui, uint32_t& clock);
    ~Replay() override;

    // Starts delivering once the event loop runs.
    void start();
    // The window closed before the tokens were done (an Exit among them):
    // the rest are dropped and the outputs written as things stand.
    void windowClosed();
    bool done() const { return done_; }
    // False when a screenshot or the state could not be written.
    bool wroteOutputs() const { return wroteOutputs_; }
    // Called when the outputs are written (before the window closes).
    std::function<void()> finished;

private:
    void step();
    void deliver(const ReplayToken& token);
    void applyPendingAnswer();
    void finish();

    ReplayScript script_;
    ReplayOutputs outputs_;
    MainWindow& window_;
    WindowUi& ui_;
    uint32_t& clock_;
    std::function<void()> windowRunEnded_;  // the window's own, called first
    size_t next_ = 0;
    bool waitingForRun_ = false;
    std::optional<UiAnswer> pendingAnswer_;
    // After the outputs of a replay that quits: a box the exit shows (a
    // failed save) is answered at once and told on stderr, since nobody is
    // there to answer it.
    bool quitting_ = false;
    size_t shownBeforeQuit_ = 0;
    bool done_ = false;
    bool wroteOutputs_ = true;
};
