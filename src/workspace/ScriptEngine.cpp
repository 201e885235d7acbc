#include "workspace/ScriptEngine.h"

#include <new>
#include <utility>

#include "language/Errors.h"
#include "language/EvalStack.h"
#include "language/Evaluator.h"
#include "language/Statements.h"
#include "workspace/BlockList.h"
#include "workspace/Jumps.h"
#include "workspace/WorkspaceFunctionNaming.h"
#include "workspace/ScriptAbort.h"

namespace {

// Counts the blocks of one run or call and says when the screen is due to
// be polled: before the 22nd block and every 22 blocks after (the polled
// block itself starts the next count of 21).
class PollCounter {
public:
    bool due() {
        if (sinceCheck_ >= ScriptEngine::BlocksBetweenPolls) {
            sinceCheck_ = 0;
            return true;
        }
        ++sinceCheck_;
        return false;
    }

private:
    int sinceCheck_ = 0;
};

// The part of the run state a workspace call saves and restores around
// itself, so that the run or call it is part of goes on where it was.
struct SavedRunState {
    Interpreter& in;
    int16_t nextBlock;
    bool loopFlag;
    Matrix* returnHolder;
    bool roundResults;
    explicit SavedRunState(Interpreter& i)
        : in(i), nextBlock(i.nextBlock), loopFlag(i.loopFlag), returnHolder(i.returnHolder),
          roundResults(i.roundResults) {}
    ~SavedRunState() {
        in.nextBlock = nextBlock;
        in.loopFlag = loopFlag;
        in.returnHolder = returnHolder;
        in.roundResults = roundResults;
    }
    SavedRunState(const SavedRunState&) = delete;
    SavedRunState& operator=(const SavedRunState&) = delete;
};

// Cells a kept record may hold on to between calls; a larger value is freed.
constexpr uint32_t KeptCells = 16;

// Empties a record for keeping, holding on to small cells only.
void emptyForKeeping(Matrix& m) {
    if (m.capacity > KeptCells) copyMatMatrix(&m, nullptr);
    m.rows = m.cols = 0;
    m.type = MATRIX_EMPTY;
}

// One call's local value records, made active for the call's duration: the
// function becomes the active local table with these values, and the table and
// values that were active before (an enclosing call, possibly of the same
// function) come back afterwards. A call with no other of the same function
// running takes the records kept by the last one and keeps them again.
class CallLocals {
public:
    CallLocals(Interpreter& in, WorkspaceFunction& function)
        : in_(in), function_(function), previousTable_(in.locals), previousValues_(function.locals.values),
          previousCount_(function.locals.valueCount), count_(function.valueSlots()) {
        KeptValues& kept = function.keptValues;
        if (function.inUse == 0 && kept.records && kept.count == count_) {
            values_ = std::move(kept.records);
            kept.count = 0;
        } else {
            values_.reset(new Matrix[count_]());
        }
        function.locals.values = values_.get();
        function.locals.valueCount = count_;
        in.locals = &function.locals;
    }
    ~CallLocals() {
        KeptValues& kept = function_.keptValues;
        const bool keep = function_.inUse == 0 && !kept.records;
        for (size_t i = 0; i < count_; ++i) {
            if (keep)
                emptyForKeeping(values_[i]);
            else
                copyMatMatrix(&values_[i], nullptr);
        }
        if (keep) {
            kept.records = std::move(values_);
            kept.count = count_;
        }
        function_.locals.values = previousValues_;
        function_.locals.valueCount = previousCount_;
        in_.locals = previousTable_;
    }
    CallLocals(const CallLocals&) = delete;
    CallLocals& operator=(const CallLocals&) = delete;

    Matrix& slot(size_t i) { return values_[i]; }
    size_t count() const { return count_; }

private:
    Interpreter& in_;
    WorkspaceFunction& function_;
    LocalTable* previousTable_;
    Matrix* previousValues_;
    size_t previousCount_;
    size_t count_;
    std::unique_ptr<Matrix[]> values_;
};

bool isEmpty(const Matrix& m) { return m.type == MATRIX_EMPTY || m.capacity == 0; }

// Moves an argument's value into a local record; the argument's record is left
// empty with the local's former cells, for the stack to reuse.
void takeArgument(Matrix& target, Matrix& argument) {
    if (&target == &argument) return;
    std::swap(target, argument);
    emptyForKeeping(argument);
}

// Arguments into the call's locals: argument i goes to the slot FUNC mapped
// it to (slot i is then made 0 when still empty), or else into slot i when
// that is still empty. The values are moved, not copied.
void passArguments(Interpreter& in, const WorkspaceFunction& function, CallLocals& locals, uint16_t firstArg,
                   int argCount) {
    for (int i = 0; i < argCount && i < WorkspaceFunction::Parameters; ++i) {
        const size_t source = size_t(firstArg) + size_t(i);
        if (source >= size_t(Interpreter::StackSlots)) break;
        Matrix& argument = in.stack[source];
        const int8_t mapped = function.paramMap[size_t(i)];
        if (mapped != WorkspaceFunction::NoMapping) {
            if (mapped < 0 || size_t(mapped) >= locals.count()) continue;
            Matrix& target = locals.slot(size_t(mapped));
            takeArgument(target, argument);
            if (isEmpty(locals.slot(size_t(i)))) copyValMatrix(&locals.slot(size_t(i)), 0.0, 0.0);
        } else if (isEmpty(locals.slot(size_t(i)))) {
            takeArgument(locals.slot(size_t(i)), argument);
        }
    }
}

// The depth of nested calls and the argument count FUNC reads, for the
// length of one call.
struct CallNesting {
    int& depth;
    int& argCount;
    int savedArgCount;
    CallNesting(int& d, int& a, int count) : depth(d), argCount(a), savedArgCount(a) {
        ++depth;
        argCount = count;
    }
    ~CallNesting() {
        --depth;
        argCount = savedArgCount;
    }
    CallNesting(const CallNesting&) = delete;
    CallNesting& operator=(const CallNesting&) = delete;
};

// Marks a function as running (never evicted) for the length of one call.
struct InUse {
    WorkspaceFunction& function;
    explicit InUse(WorkspaceFunction& m) : function(m) { ++function.inUse; }
    ~InUse() { --function.inUse; }
    InUse(const InUse&) = delete;
    InUse& operator=(const InUse&) = delete;
};

bool compileError(uint16_t state) { return state >= 1 && state <= err::TooLong; }

// Whether whole lines may run (wholeLinesAllowed), asked once and kept while
// only whole lines run: they change nothing it tests. Forgotten after any
// other block and at each poll of the screen.
class WholeLineGate {
public:
    [[gnu::always_inline]] bool open(const Interpreter& in) {
        if (state_ == Unknown) [[unlikely]]
            state_ = wholeLinesAllowed(in) ? Open : Shut;
        return state_ == Open;
    }
    void forget() { state_ = Unknown; }

private:
    enum : uint8_t { Unknown, Open, Shut } state_ = Unknown;
};

// A block the evaluator can run whole (evaluateWhole: a loop's lines and
// END or ELSE alone), stepped without an evaluation; its state becomes 0 as
// the evaluation's would. A block of the main list is evaluated from the
// stack's base, as evaluateBlock does, into its answer.
// A block it declines is left to the caller, and the gate forgotten.
[[gnu::always_inline]] inline bool stepWholeBlock(Interpreter& in, Block& block, bool mainList, WholeLineGate& gate) {
    const bool walked = block.state != err::None && (compileError(block.state) || block.state == CommentState);
    if (!walked && mainList && block.answer) in.top = Interpreter::StackBase;
    if (walked || (mainList && !block.answer) || !gate.open(in) ||
        !evaluateWholeAllowed(in, block.tokens, block.compiled, mainList ? block.answer : nullptr)) [[unlikely]] {
        gate.forget();
        return false;
    }
    block.state = err::None;
    return true;
}

}  // namespace

ScriptEngine::ScriptEngine(ScriptContext& context) : context_(context) {}

bool ScriptEngine::aborted() const { return context_.scriptAbortFlag(); }
void ScriptEngine::setAborted() { context_.scriptAbortFlag() = true; }

void ScriptEngine::beginWaitCursor() { waitCursor_.begin(context_.ui()); }
void ScriptEngine::endWaitCursor() { waitCursor_.end(context_.ui(), aborted()); }

template <class Count, class RunBlock>
[[gnu::always_inline]] inline void ScriptEngine::stepBlocks(int first, const char16_t* functionName, Count count, RunBlock runBlock) {
    Interpreter& in = context_.interpreter();
    Ui& ui = context_.ui();
    // The flag is read after every block: held by reference, not asked for.
    const bool& abortFlag = context_.scriptAbortFlag();
    PollCounter poll;
    WholeLineGate gate;
    int index = first;
    while (index >= 0 && index < count()) {
        if (poll.due()) {
            gate.forget();
            if (ui.screenTapped()) {
                in.nextBlock = -1;
                setAborted();
                endWaitCursor();
                showAbortMessage(ui, functionName, index);
                break;
            }
        }
        in.nextBlock = int16_t(index + 1);
        if (!runBlock(index, gate)) break;
        const int next = in.nextBlock;
        if (next == -1) break;
        in.loopFlag = next <= index;
        if (abortFlag) break;
        index = next;
    }
}

void ScriptEngine::runFrom(int start) {
    Interpreter& in = context_.interpreter();
    BlockList& list = context_.blockList();
    Ui& ui = context_.ui();
    if (ErrorCode error = prepareJumps(list.blocks)) showError(ui, *in.host, error);
    beginWaitCursor();
    in.loopFlag = false;
    stepBlocks(start, nullptr, [&] { return list.count(); }, [&](int index, WholeLineGate& gate) {
        Block& block = *list.blocks[size_t(index)];
        // Only an evaluation can call a workspace function, which asks for
        // the block's degrees.
        if (!stepWholeBlock(in, block, true, gate)) {
            runningBlock_ = index;
            evaluateBlock(in, block);
            runningBlock_ = -1;
        }
        setAnsIndex(list, index);
        return true;
    });
    endWaitCursor();
    ui.requestRepaint();
    in.loopFlag = false;
}

// The degrees bit of the main-list block being evaluated: the one runFrom is
// at, or else the block after the ANS block (commit and full evaluation set
// the ANS index to the block before the one they evaluate). Inside a run the
// ANS index is the block run last, which after a jump is not the one before.
bool ScriptEngine::callDegrees() const {
    const BlockList& list = context_.blockList();
    const Block* b = list.at(runningBlock_ >= 0 ? runningBlock_ : list.ansIndex + 1);
    return b && blockDegrees(*b);
}

std::shared_ptr<WorkspaceFunction> ScriptEngine::functionFor(std::u16string_view name, ErrorCode& error) {
    error = err::None;
    const int found = functions_.find(name);
    if (found >= 0) return functions_.at(found);

    int slot = -1;
    if (functions_.full()) {
        slot = functions_.firstIdle();
        if (slot < 0) {
            error = err::CantLoadScript;
            return nullptr;
        }
    }
    auto function = std::make_shared<WorkspaceFunction>();
    Interpreter& in = context_.interpreter();
    const ErrorCode pairing = loadWorkspaceFunction(in, context_.functionSource(), *function, name);
    // A replacement whose file is gone or empty is reported like any other
    // function that cannot be loaded (57), and its slot is given up.
    if (function->blocks.empty()) {
        if (slot >= 0) functions_.remove(slot);
        error = err::CantLoadScript;
        return nullptr;
    }
    if (pairing) showError(context_.ui(), *in.host, pairing);
    if (slot >= 0)
        functions_.replace(slot, function);
    else
        functions_.append(function);
    return function;
}

ErrorCode ScriptEngine::callWorkspace(const char16_t* name, uint16_t firstArg, int argCount, Matrix* result,
                                      bool graphMode) {
    if (!name) return err::CantLoadScript;
    if (callDepth_ >= MaxCallDepth) return err::StackOverflow;
    // A call made outside any run or call (a block evaluated by a commit)
    // starts afresh: an abort left by an earlier block would otherwise stop
    // it after its first block and give a wrong value.
    if (callDepth_ == 0 && runningBlock_ < 0) context_.scriptAbortFlag() = false;
    try {
        const std::u16string_view called = std::u16string_view(name).substr(0, WorkspaceFunction::NameChars);
        ErrorCode error = err::None;
        const std::shared_ptr<WorkspaceFunction> function = functionFor(called, error);
        if (!function) return error;

        Interpreter& in = context_.interpreter();
        CallNesting nesting(callDepth_, argCount_, argCount);
        ErrorCode outcome;
        {
            CallLocals locals(in, *function);
            passArguments(in, *function, locals, firstArg, argCount);
            beginWaitCursor();
            {
                SavedRunState saved(in);
                in.roundResults = false;
                in.loopFlag = false;
                const bool degrees = callDegrees();
                InUse running(*function);
                in.returnHolder = result;
                outcome = runFunction(*function, graphMode, degrees);
            }
            endWaitCursor();
        }
        return outcome;
    } catch (const std::bad_alloc&) {
        return err::OutOfBounds;
    }
}

ErrorCode ScriptEngine::runFunction(WorkspaceFunction& function, bool graphMode, bool degrees) {
    Interpreter& in = context_.interpreter();
    const int count = function.blockCount();
    ErrorCode error = err::None;
    int graphResult = 0;
    const ScriptGraphContext graph = in.graphPass.plotRecordCount ? in.graphPass : graph_;
    stepBlocks(0, function.name.c_str(), [count] { return count; }, [&](int index, WholeLineGate& gate) {
        Block& block = *function.blocks[size_t(index)];
        if (graphMode) {
            graphResult |= evaluateBlockForGraph(in, block, graph.sampleContext, graph.plotRecords,
                                                 graph.plotRecordCount, degrees);
            return !(graph.plotRecordCount && *graph.plotRecordCount >= PlotRecordLimit);
        }
        if (stepWholeBlock(in, block, false, gate)) {
            error = err::None;
        } else if (compileError(block.state)) {
            error = block.state;
        } else if (block.state == CommentState) {
            error = err::None;
        } else {
            error = evaluate(in, block.tokens, &block.compiled, nullptr, degrees);
            block.state = error;
        }
        if (error) setAborted();
        return true;
    });
    if (graphMode) return graphResult < 0 ? LanguageHost::DrawnInGraphMode : ErrorCode(graphResult);
    return error;
}

void ScriptEngine::unloadAllFunctions() { functions_.clear(); }

void ScriptEngine::unloadFunctionForPath(std::u16string_view path) {
    functions_.removeNamed(functionNameOfPath(path));
}
