// Ctrl-C (SIGINT) and SIGTERM as the screen tap a run polls for: the first
// one only raises a flag, so a running script stops at its next poll and the
// report of what it did is still printed; a second one ends the process at
// once, for a computation that never polls.
#pragma once

// Installs the handlers. Called once the input has been read: until then
// the signals keep their default action. Without `terminateToo` SIGTERM
// keeps it (the interactive session, which a SIGTERM ends at once).
void catchInterrupts(bool terminateToo = true);
// True once SIGINT or SIGTERM has arrived since catchInterrupts (or the
// last clearInterrupt).
bool interrupted();
// Forgets an interrupt that has been dealt with (the session's prompt is
// back), so the next one again only raises the flag.
void clearInterrupt();
// Sets `handler` for `signal` (system calls it interrupts are restarted),
// unless the signal was ignored on entry: it then stays ignored.
void handleSignal(int signal, void (*handler)(int));
// The exit status of an interrupted run (128 + SIGINT, as a shell reports it).
inline constexpr int InterruptedStatus = 130;
