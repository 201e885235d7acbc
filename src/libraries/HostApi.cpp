/*
 * Gives Libraries a table of plain functions through which they compile, evaluate, reach variables
 * and show errors in the running program. The functions take no interpreter argument; they find it
 * in one shared context, which setHostContext fills and HostInterpreterScope switches for a while.
 * Without an interpreter, those that need one return an error code, null, var::NotFound or 0.
 */
#include "libraries/HostApi.h"

#include <cstddef>
#include <iostream>
#include <new>

#include "language/Errors.h"
#include "language/Interpreter.h"
#include "language/Tokenizer.h"
#include "language/Evaluator.h"
#include "language/Variables.h"
#include "libraries/LibraryCall.h"
#include "platform/Text.h"
#include "platform/Ui.h"

// The pointer casts between the two token types and the two text types below depend on these
// matching layouts.
static_assert(sizeof(Token) == sizeof(SumoraToken), "a Library's token is the program's token");
static_assert(offsetof(Token, operand) == offsetof(SumoraToken, operand), "token operand at the same place");
static_assert(sizeof(char16_t) == sizeof(uint16_t), "wide text is 16-bit units");

namespace {

// The three pointers are borrowed and never released here. The string is owned, because the table
// handed to Libraries points into it.
struct HostContext {
    Interpreter* interpreter = nullptr;
    Ui* ui = nullptr;
    LanguageHost* host = nullptr;
    std::u16string scriptDirectory;
    int lookups = 0;
};

HostContext& context() {
    static HostContext c;
    return c;
}

const char16_t* wide(const uint16_t* text) { return reinterpret_cast<const char16_t*>(text); }

// A host set explicitly wins over the interpreter's own; the result can be null.
LanguageHost* languageHost() {
    HostContext& c = context();
    if (c.host) return c.host;
    return c.interpreter ? c.interpreter->host : nullptr;
}

uint16_t hostTokenize(const uint16_t* text, SumoraToken** out) {
    ProgramCode here("tokenize");
    if (out) *out = nullptr;
    Interpreter* in = context().interpreter;
    if (!in || !out) return err::InvalidFunctionReference;
    // A lookup may run in the middle of a compile, and a second one would overwrite the
    // interpreter's shared work buffers.
    if (context().lookups > 0) return err::StackOverflow;
    try {
        Token* tokens = nullptr;
        ErrorCode e = tokenize(*in, wide(text), &tokens);
        *out = reinterpret_cast<SumoraToken*>(tokens);
        return e;
    } catch (const std::bad_alloc&) {
        // *out is still null here, since it is assigned only after tokenize returns.
        return err::OutOfBounds;
    }
}

uint16_t hostEvaluate(const SumoraToken* tokens, Matrix* result, int degrees) {
    ProgramCode here("evaluate");
    Interpreter* in = context().interpreter;
    if (!in) return err::InvalidFunctionReference;
    return evaluate(*in, reinterpret_cast<const Token*>(tokens), result, degrees != 0);
}

void hostReleaseTokens(SumoraToken* tokens) {
    ProgramCode here("releaseTokens");
    releaseTokens(reinterpret_cast<Token*>(tokens));
}

// Hands out the live record, not a copy, so a Library's writes change the variable itself.
Matrix* hostResolveVariable(int index) {
    ProgramCode here("resolveVariable");
    Interpreter* in = context().interpreter;
    return in ? resolveVariable(*in, index) : nullptr;
}

int hostFindVariable(const uint16_t* name) {
    ProgramCode here("findVariable");
    Interpreter* in = context().interpreter;
    if (!in || !name) return var::NotFound;
    return findVariable(*in, wide(name));
}

int hostAddVariable(const uint16_t* name) {
    ProgramCode here("addVariable");
    Interpreter* in = context().interpreter;
    if (!in || !name) return 0;
    // addVariable cuts the name in place; the Library's text stays as it is.
    char16_t copy[VariableNameSlot] = {};
    // Copies up to 11 characters, leaving the last unit as terminator. A 15-character name arrives
    // as 11 and addVariable cuts it to 10.
    for (int i = 0; i < VariableNameSlot - 1 && name[i]; ++i) copy[i] = char16_t(name[i]);
    try {
        // The null local table makes the name global even while a workspace function runs.
        return addVariable(*in, copy, nullptr);
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

uintptr_t passThrough(uintptr_t word) { return word; }

void hostShowError(uint16_t code, void* /*owner: the main window*/) {
    ProgramCode here("showError");
    LanguageHost* host = languageHost();
    // Building the message can run out of memory; it is then dropped so that the exception does
    // not reach the Library.
    try {
        if (context().ui && host) {
            showError(*context().ui, *host, code);
        } else {
            std::u16string text = host ? errorMessage(*host, code) : std::u16string(u"Error");
            std::cerr << "Error: " << toUtf8(text) << '\n';
        }
    } catch (const std::bad_alloc&) {
    }
}

SumoraHostApi& table() {
    static SumoraHostApi api = {
        hostTokenize, hostEvaluate, hostReleaseTokens, hostResolveVariable, hostFindVariable, hostAddVariable,
        nullptr,      0,            0,                 0,                   passThrough,      passThrough,
        passThrough,  hostShowError,
    };
    return api;
}

// Must run after every change to the string, because an assignment may move its text and leave the
// table's pointer dangling.
void pointAtScriptDirectory() {
    table().scriptDirectory = reinterpret_cast<const uint16_t*>(context().scriptDirectory.c_str());
}

}  // namespace

void setHostContext(Interpreter* interpreter, Ui* ui, LanguageHost* host, std::u16string_view scriptDirectory) {
    HostContext& c = context();
    c.interpreter = interpreter;
    c.ui = ui;
    c.host = host;
    c.scriptDirectory.assign(scriptDirectory);
    pointAtScriptDirectory();
}

void setHostScriptDirectory(std::u16string_view scriptDirectory) {
    context().scriptDirectory.assign(scriptDirectory);
    pointAtScriptDirectory();
}

void clearHostContext() { setHostContext(nullptr, nullptr, nullptr, u""); }

const SumoraHostApi* hostApi() {
    // Before any context is set, this gives Libraries an empty string instead of a null pointer.
    if (!table().scriptDirectory) pointAtScriptDirectory();
    return &table();
}

// Only the interpreter is switched; the Ui and an explicitly set host stay. Scopes must end in
// reverse order for the right one to come back.
HostInterpreterScope::HostInterpreterScope(Interpreter& in) : previous_(context().interpreter) {
    context().interpreter = &in;
}

HostInterpreterScope::~HostInterpreterScope() { context().interpreter = previous_; }

// A count rather than a flag, so that when an inner lookup ends (2 to 1) hostTokenize still
// refuses until the outer one ends too.
HostLookupScope::HostLookupScope() { ++context().lookups; }

HostLookupScope::~HostLookupScope() { --context().lookups; }
