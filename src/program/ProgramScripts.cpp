// The Program's side of script runs and workspace-function calls: the
// engine does the work, the Program is the language's host for it.
#include "program/Program.h"

// "Run from here": a fresh abort flag, ANS the block before the first.
void Program::runFrom(int first) {
    setScriptAborted(false);
    setAnsIndex(list_, first - 1);
    scripts_.runFrom(first);
}

ErrorCode Program::callWorkspace(Interpreter&, const char16_t* name, uint16_t top, int argc, Matrix* holder,
                                 bool graphMode) {
    return scripts_.callWorkspace(name, top, argc, holder, graphMode);
}

int Program::functionArgumentCount() { return scripts_.functionArgumentCount(); }
