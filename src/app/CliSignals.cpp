#include "CliSignals.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t caught = 0;

void onInterrupt(int signal) {
    if (caught) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    caught = 1;
}

void catchSignal(int signal) {
    struct sigaction action {};
    // A signal ignored on entry (a background job of a shell, nohup) stays ignored.
    if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) return;
    action = {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

}  // namespace

void catchInterrupts() {
    catchSignal(SIGINT);
    catchSignal(SIGTERM);
}

bool interrupted() { return caught != 0; }

void clearInterrupt() { caught = 0; }
