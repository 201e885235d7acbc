// Starts the matrix library on one thread unless the user asks for more.
//
// The program has no worker threads of its own, and OpenBLAS's pool of one
// thread per core costs every run several times its own CPU time while it
// spins up, and slows the matrix work itself on a busy machine. OpenBLAS
// sizes the pool from OPENBLAS_NUM_THREADS in its constructor, before main;
// setting the variable before then does not hold (the C library's own
// constructor, which runs first, resets the environment to the one the
// process started with). So the executable answers the lookup itself: its
// getenv takes the place of the C library's for every shared library, reads
// the environment as that one does, and reports 1 for a thread count the
// environment leaves unset. An OpenBLAS built for OpenMP counts OpenMP's
// threads instead, so OMP_NUM_THREADS, when unset, follows
// OPENBLAS_NUM_THREADS. The environment itself is not changed (child
// processes see it as it was).
//
// Linked into every executable that links the matrix library (see
// CMakeLists.txt), which therefore declares no getenv of its own.
#include <cstring>

extern "C" {
extern char** environ;

// The C library's lookup: the value of the first NAME=value entry.
static char* environmentValue(const char* name) {
    const size_t length = std::strlen(name);
    if (length == 0) return nullptr;
    for (char** entry = environ; entry && *entry; ++entry)
        if (std::strncmp(*entry, name, length) == 0 && (*entry)[length] == '=') return *entry + length + 1;
    return nullptr;
}

char* getenv(const char* name) {
    if (char* value = environmentValue(name)) return value;
    static char one[] = "1";
    if (std::strcmp(name, "OPENBLAS_NUM_THREADS") == 0) return one;
    if (std::strcmp(name, "OMP_NUM_THREADS") == 0) return getenv("OPENBLAS_NUM_THREADS");
    return nullptr;
}
}
