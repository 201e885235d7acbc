// What script runs and workspace-function calls reach beyond the script
// engine: the parts of the program state they work on. The layer above (the
// Program) implements it; it outlives the ScriptEngine that holds it.
#pragma once
#include "workspace/WorkspaceFunction.h"

struct BlockList;
class Ui;

class ScriptContext {
public:
    // Where every block of a run or call is evaluated; its host is the
    // language's host (it names the errors' texts).
    virtual Interpreter& interpreter() = 0;
    // The main block list a run goes through.
    virtual BlockList& blockList() = 0;
    // The screen polls, the wait cursor and the messages; asked for each
    // time, as it may be replaced between runs.
    virtual Ui& ui() = 0;
    // Where a called function's file is read: the device files and the script
    // directory of this moment.
    virtual WorkspaceFunctionSource functionSource() const = 0;
    // The script-abort flag (a tap, or an error inside a call, stops every
    // enclosing run). Its storage lives as long as the context, so a run may
    // hold it by reference and read it after every block.
    virtual bool& scriptAbortFlag() = 0;

protected:
    ~ScriptContext() = default;
};
