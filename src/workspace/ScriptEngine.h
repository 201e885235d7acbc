// Script runs of the block list and the workspace functions they
// may call. One per program state, which owns it, reaches it through a
// ScriptContext and answers the language's workspace calls through it.
//
// Run state: the Interpreter's nextBlock (-1 stops), loopFlag (the last step
// went back) and returnHolder (where RETURN puts a call's value), and the
// context's script-abort flag (a tap, or an error inside a call, stops every
// enclosing run). A call saves and restores nextBlock, loopFlag, the return
// holder, the active local table with its values, the rounding flag and the
// argument count around itself.
//
// Stepping, for a run and for a call alike: before each block nextBlock is
// the block after it; the statements overwrite it; after the block the run
// stops at -1 or past the end, and otherwise goes on at nextBlock with
// loopFlag set when that is not after the block just run. Before the 22nd
// block of a run or call and every 22 blocks after, the screen is polled
// (Ui::screenTapped); a tap sets the abort flag and shows "... aborted on
// line N ...".
//
// Nothing throws out of here: a failed allocation in a call is 56.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "language/ErrorCode.h"
#include "language/Interpreter.h"
#include "values/Matrix.h"
#include "workspace/WorkspaceFunction.h"
#include "workspace/WorkspaceFunctionTable.h"
#include "workspace/ScriptContext.h"
#include "workspace/ScriptWaitCursor.h"

// What a workspace call made while a block is being graphed hands to the
// graph pass of the function's blocks: the context of the graph pass that
// made the call (Interpreter::graphPass), else the one set here.
// plotRecordCount points at the live count of plot records (a call stops
// once 20 or more exist). Unset, graph-mode calls run with no context and no
// record limit.
using ScriptGraphContext = GraphPassContext;

class ScriptEngine {
public:
    // Blocks a run or call makes between two polls of the screen.
    static constexpr int BlocksBetweenPolls = 21;
    // Nested workspace calls allowed at once; a deeper call fails with 13.
    // As deep as the evaluator's stack lets evaluations nest, so the stack
    // limit is what users meet; this bound keeps the machine stack safe
    // whatever the stack checks do.
    static constexpr int MaxCallDepth = Interpreter::StackLimit - Interpreter::StackBase;
    // Plot records after which a graph-mode call stops running blocks.
    static constexpr int PlotRecordLimit = 20;

    explicit ScriptEngine(ScriptContext& context);
    ScriptEngine(const ScriptEngine&) = delete;
    ScriptEngine& operator=(const ScriptEngine&) = delete;

    // Runs the main block list from block `start`: pairs the statements
    // (a pairing fault goes to the error box, the run goes on), evaluates
    // block after block (each block's error is its state; the run goes on),
    // setting the ANS index to each block run, until the end, RETURN, a jump
    // past the end or the abort flag. Repaints the list afterwards. The
    // abort flag and ANS index are not reset here (the caller does).
    void runFrom(int start);

    // Calls workspace function `name` (cut to 19 characters) with the
    // argCount values in stack slots firstArg.. (moved into the call's
    // locals; the evaluator has refused more than 6). Loads the function on
    // first use (evicting the first idle one when 20 are loaded). Returns 0,
    // 57 when the file cannot be loaded or every function is in use, 13 when
    // calls nest deeper than MaxCallDepth, or the first error of a block
    // (which also sets the abort flag). In graph mode the blocks get their
    // graph pass instead, and the OR of its results is returned. The value
    // RETURN gave is in `result`, which is left alone without RETURN.
    ErrorCode callWorkspace(const char16_t* name, uint16_t firstArg, int argCount, Matrix* result,
                            bool graphMode);

    // The argument count of the innermost running call (FUNC); 0 outside one.
    int functionArgumentCount() const { return argCount_; }

    // Frees every function (Clear All, Clear Variables, Reset Workspace, load).
    void unloadAllFunctions();
    // Frees the function called by the file name of `path` (after the last
    // "\", without its extension), so the next call reads the saved file.
    void unloadFunctionForPath(std::u16string_view path);

    // The loaded functions, for the Variables/Scripts dialog and tests.
    const WorkspaceFunctionTable& functions() const { return functions_; }
    int findFunction(std::u16string_view name) const { return functions_.find(name); }

    // The wait cursor's nesting (shared by runs and calls).
    void beginWaitCursor();
    void endWaitCursor();
    int waitCursorDepth() const { return waitCursor_.depth(); }

    void setGraphContext(const ScriptGraphContext& context) { graph_ = context; }

private:
    std::shared_ptr<WorkspaceFunction> functionFor(std::u16string_view name, ErrorCode& error);
    ErrorCode runFunction(WorkspaceFunction& function, bool graphMode, bool degrees);
    // Steps through the blocks of a run or call from `first`: runBlock(index)
    // runs one (the next block is index + 1 unless it jumps) and answers
    // false to stop. Ends at the end of the count() blocks, a jump past it,
    // RETURN, the abort flag, or a tap (polled every BlocksBetweenPolls
    // blocks, reported as stopping `functionName`; null for the main list).
    template <class Count, class RunBlock>
    void stepBlocks(int first, const char16_t* functionName, Count count, RunBlock runBlock);
    bool callDegrees() const;
    bool aborted() const;
    void setAborted();

    ScriptContext& context_;
    WorkspaceFunctionTable functions_;
    ScriptWaitCursor waitCursor_;
    ScriptGraphContext graph_;
    int argCount_ = 0;
    int callDepth_ = 0;
    int runningBlock_ = -1;  // the main-list block runFrom is evaluating, or -1
};
