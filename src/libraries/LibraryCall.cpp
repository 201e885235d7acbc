#include "libraries/LibraryCall.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>

#include "platform/File.h"

namespace {

constexpr int CrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr size_t CrashSignalCount = sizeof CrashSignals / sizeof CrashSignals[0];

// The handlers are installed once and stay; what they replaced is kept to
// pass on every signal that no Library caused.
struct sigaction replaced[CrashSignalCount];
std::atomic<const LibraryCall*> innermost{nullptr};

// Room for the handler and write(2); a crash by stack overflow has no other.
constexpr size_t AlternateStackBytes = 64 * 1024;
alignas(16) char alternateStack[AlternateStackBytes];

// Everything below runs in a signal handler: write(2) and sigaction only.
void writeText(const char* text) {
    size_t length = 0;
    while (text[length]) ++length;
    writeAll(STDERR_FILENO, text, length);
}

// Puts `action` back for `sig` and lets the signal happen again under it: a
// fault repeats when the faulting instruction runs again on return, a sent
// signal (abort, kill) is sent once more and arrives on return.
void deliverAgain(int sig, const siginfo_t* info, const struct sigaction& action) {
    ::sigaction(sig, &action, nullptr);
    if (info->si_code <= 0) ::raise(sig);
}

// The line names the Library; when the program's own code was running in a
// callback the Library made, it says so and names the callback too.
void reportAndEnd(int sig, const siginfo_t* info, const LibraryCall& innermostCall, const LibraryCall& library) {
    if (&innermostCall != &library) {
        writeText("sumora: the program crashed in ");
        writeText(innermostCall.what());
        writeText(", called by the Library ");
        writeText(library.file());
        writeText(" in ");
    } else {
        writeText("sumora: the Library ");
        writeText(library.file());
        writeText(" crashed in ");
    }
    writeText(library.what());
    writeText("\n");
    struct sigaction byDefault{};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    deliverAgain(sig, info, byDefault);
}

// Hands the signal to what handled it before, as if we were not there.
void passOn(int sig, siginfo_t* info, void* context) {
    size_t slot = 0;
    while (slot + 1 < CrashSignalCount && CrashSignals[slot] != sig) ++slot;
    const struct sigaction& before = replaced[slot];
    if (before.sa_flags & SA_SIGINFO)
        before.sa_sigaction(sig, info, context);
    else if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN)
        before.sa_handler(sig);
    else
        deliverAgain(sig, info, before);
}

void onCrashSignal(int sig, siginfo_t* info, void* context) {
    const int savedErrno = errno;
    const LibraryCall* call = innermost.load(std::memory_order_relaxed);
    const LibraryCall* library = call;
    while (library && !library->file()) library = library->outer();
    if (library)
        reportAndEnd(sig, info, *call, *library);
    else
        passOn(sig, info, context);
    errno = savedErrno;
}

bool installCrashReport() {
    stack_t current{};
    if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
        stack_t ours{};
        ours.ss_sp = alternateStack;
        ours.ss_size = AlternateStackBytes;
        ::sigaltstack(&ours, nullptr);
    }
    struct sigaction action{};
    action.sa_sigaction = onCrashSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < CrashSignalCount; ++i) ::sigaction(CrashSignals[i], &action, &replaced[i]);
    return true;
}

}  // namespace

LibraryCall::LibraryCall(const char* file, const char* what)
    : file_(file), what_(what), outer_(innermost.load(std::memory_order_relaxed)) {
    static const bool installed = installCrashReport();
    (void)installed;
    innermost.store(this, std::memory_order_relaxed);
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

LibraryCall::~LibraryCall() {
    std::atomic_signal_fence(std::memory_order_seq_cst);
    innermost.store(outer_, std::memory_order_relaxed);
}
