// The table of program entry points handed to Libraries (14 machine words),
// and the one global context its C trampolines act on.
//
//   0 tokenize  1 evaluate  2 releaseTokens  3 resolveVariable
//   4 findVariable  5 addVariable  6 the script directory (data)
//   7-9 zero  10-12 return their argument  13 showError
//
// The trampolines reach the program only through the context set here: a C
// entry point has no other way back. Without an Interpreter they answer
// "nothing" (error 12, null, 8192) and showError without a Ui writes the
// message to standard error. tokenize is refused with 13 while a Library is
// asked to claim a character or name, because the program is then in the
// middle of its own compile, whose buffers a second one would overwrite.
#pragma once
#include <string>
#include <string_view>

#include "sumora_library.h"

struct Interpreter;
class LanguageHost;
class Ui;

// Sets the context of every later trampoline call. `host` may be null (the
// Interpreter's own host is used); `ui` may be null. The script directory is
// copied; word 6 points at the copy.
void setHostContext(Interpreter* interpreter, Ui* ui, LanguageHost* host, std::u16string_view scriptDirectory);
// Changes only the script directory (the user picked another one).
void setHostScriptDirectory(std::u16string_view scriptDirectory);
// Back to no context at all.
void clearHostContext();

// The table. Always the same address; word 6 follows the context.
const SumoraHostApi* hostApi();

// For the duration of one Library call: the trampolines act on this
// Interpreter (the one whose stack the Library was handed), then on the
// previous one again.
class HostInterpreterScope {
public:
    explicit HostInterpreterScope(Interpreter& in);
    ~HostInterpreterScope();
    HostInterpreterScope(const HostInterpreterScope&) = delete;
    HostInterpreterScope& operator=(const HostInterpreterScope&) = delete;

private:
    Interpreter* previous_;
};

// Marks a GetOperator / GetStrOperator call in progress (see above).
class HostLookupScope {
public:
    HostLookupScope();
    ~HostLookupScope();
    HostLookupScope(const HostLookupScope&) = delete;
    HostLookupScope& operator=(const HostLookupScope&) = delete;
};
