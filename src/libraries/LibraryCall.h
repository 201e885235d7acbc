// The call into a Library's code in progress, and the last line of a
// process that a Library crashed.
//
// Every call the program makes into a Library runs under a LibraryCall
// naming the Library's file and what runs (an entry point, or its start-up
// or clean-up code). The first one installs handlers for SIGSEGV, SIGBUS,
// SIGFPE, SIGILL and SIGABRT, on an alternate stack so that a Library that
// overruns the stack is caught too. Such a signal during a Library call
// writes one line to standard error,
//     sumora: the Library Foo.dll crashed in GetOperator
// and then takes its default action: the process still ends by that signal
// (with a core where the system keeps them). Outside a Library call the
// signal goes where it went before the handlers were installed.
//
// Markers nest: when a Library calls back into the program, which calls
// another Library, the innermost is named. ProgramCode marks the program's
// own work inside such a callback; a crash there is the program's, and its
// line says so: "sumora: the program crashed in tokenize, called by the
// Library Foo.dll in doOperation".
#pragma once

class LibraryCall {
public:
    // `file` and `what` must outlive the marker (the Library record's name,
    // a literal). A null file marks the program's own code (see below).
    LibraryCall(const char* file, const char* what);
    ~LibraryCall();
    LibraryCall(const LibraryCall&) = delete;
    LibraryCall& operator=(const LibraryCall&) = delete;

    const char* file() const { return file_; }
    const char* what() const { return what_; }
    // The call this one runs inside, or null.
    const LibraryCall* outer() const { return outer_; }

private:
    const char* file_;
    const char* what_;
    const LibraryCall* outer_;
};

// The program's own code `what` (a host table entry) running for a
// Library: a crash there is not reported as the Library's own.
class ProgramCode : public LibraryCall {
public:
    explicit ProgramCode(const char* what) : LibraryCall(nullptr, what) {}
};
