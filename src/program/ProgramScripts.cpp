// The Program's side of script runs and workspace-function calls.
#include "program/Program.h"
#include "workspace/ScriptEngine.h"

void ScriptEngineDeleter::operator()(ScriptEngine* engine) const { delete engine; }

void Program::makeScriptEngine() { scripts_.reset(new ScriptEngine()); }

void Program::runFrom(int) {}

ErrorCode Program::callWorkspace(Interpreter&, const char16_t*, uint16_t, int, Matrix*, bool) {
    return err::CantLoadScript;
}

int Program::functionArgumentCount() { return 0; }
