/*
 * Turns signals into one flag that a run polls, with the flag as the only state shared between
 * handler and program.
 */
#include "CliSignals.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t caught = 0;

// The raised signal takes its default action once the handler returns and unblocks it. After
// clearInterrupt the next signal counts as a first one again.
void onInterrupt(int signal) {
    if (caught) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    caught = 1;
}

}  // namespace

void handleSignal(int signal, void (*handler)(int)) {
    struct sigaction action {};
    // A signal ignored on entry (a background job of a shell, nohup) stays ignored.
    if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) return;
    action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

void catchInterrupts(bool terminateToo) {
    handleSignal(SIGINT, onInterrupt);
    if (terminateToo) handleSignal(SIGTERM, onInterrupt);
}

bool interrupted() { return caught != 0; }

void clearInterrupt() { caught = 0; }
