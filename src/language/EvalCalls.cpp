#include "language/EvalCalls.h"

#include "language/EvalStack.h"
#include "language/Evaluator.h"
#include "language/LanguageHost.h"
#include "language/Variables.h"

namespace eval {

namespace {

constexpr int MaxWorkspaceArguments = LanguageHost::MaxWorkspaceArguments;

// The global x, y, z. They always exist; should one have been removed it
// is made again.
Matrix* globalParameter(Interpreter& in, const char16_t* name) {
    int index = findGlobalVariable(in, name);
    if (index == var::NotFound) {
        char16_t copy[2] = {name[0], 0};
        index = addVariable(in, copy, nullptr);
    }
    return readableVariable(in, index);
}

// Gives the parameters their arguments for the length of one call and puts
// the previous values back afterwards, however the call ends.
class ParameterScope {
public:
    ParameterScope(Interpreter& in, int count) : count_(count) {
        static constexpr const char16_t* Names[3] = {u"x", u"y", u"z"};
        const int first = int(in.top) - count + 1;
        for (int i = 0; i < count; ++i) {
            vars_[i] = globalParameter(in, Names[i]);
            if (!vars_[i]) continue;
            moveMatrix(&saved_[i].m, vars_[i]);
            assignCopy(*vars_[i], &in.stack[first + i]);
        }
    }
    ~ParameterScope() {
        for (int i = 0; i < count_; ++i)
            if (vars_[i]) moveMatrix(vars_[i], &saved_[i].m);
    }
    ParameterScope(const ParameterScope&) = delete;
    ParameterScope& operator=(const ParameterScope&) = delete;

private:
    int count_;
    Matrix* vars_[3] = {};
    TempMatrix saved_[3];
};

// Cells a kept call result may hold on to; a larger value is freed.
constexpr uint32_t KeptResultCells = 16;

// Counts a workspace call as running for its length.
struct CallResultDepth {
    int& depth;
    explicit CallResultDepth(int& d) : depth(d) { ++depth; }
    ~CallResultDepth() { --depth; }
    CallResultDepth(const CallResultDepth&) = delete;
    CallResultDepth& operator=(const CallResultDepth&) = delete;
};

}  // namespace

ErrorCode callFunctionBlock(Interpreter& in, TokenCode code, bool degrees) {
    FunctionBlockView block;
    // The block may have been removed after this line was compiled: its name
    // then no longer refers to anything.
    if (!in.host->functionBlock(int(tc::functionSlot(code)), block)) return err::InvalidFunctionReference;

    if (tc::tokenClass(code) != tc::Function) {
        // No parameters: the block's answer is evaluated and pushed.
        if (int(in.top) + 1 >= Interpreter::StackSlots) return err::StackOverflow;
        Matrix* answer = block.answer ? block.answer : &in.stack[in.top + 1];
        ErrorCode error = evaluate(in, block.tokens, answer, degrees);
        if (ErrorCode pushed = pushCopy(in, answer); pushed && !error) error = pushed;
        return error;
    }

    const int count = block.paramCount == 3 ? 3 : block.paramCount == 2 ? 2 : 1;
    if (!hasValues(in, count)) return err::NotEnoughParameters;
    TempMatrix ownAnswer;
    Matrix* answer = block.answer ? block.answer : &ownAnswer.m;
    ErrorCode error;
    {
        ParameterScope parameters(in, count);
        error = evaluate(in, block.tokens, answer, degrees);
    }
    in.top = uint16_t(in.top - (count - 1));
    if (ErrorCode stored = assignCopy(topSlot(in), answer); stored && !error) error = stored;
    return error;
}

ErrorCode callWorkspace(Interpreter& in, const Token& token, bool graphMode) {
    int count = 0;
    if (ErrorCode error = readCount(in, count)) return error;
    in.top = uint16_t(in.top - count);
    if (count > MaxWorkspaceArguments) return err::WrongParameterCount;
    // The call's value goes to the record kept for its depth (deeper calls
    // than those kept get one of their own).
    TempMatrix own;
    const int depth = in.callResultDepth;
    Matrix& holder = depth < Interpreter::KeptCallResults ? in.callResults[size_t(depth)] : own.m;
    copyValMatrix(&holder, 0.0, 0.0);
    ErrorCode error;
    {
        CallResultDepth running(in.callResultDepth);
        error = in.host->callWorkspace(in, token.operand.text, in.top, count, &holder, graphMode);
    }
    if (ErrorCode stored = assignCopy(topSlot(in), &holder); stored && !error) error = stored;
    if (holder.capacity > KeptResultCells) copyMatMatrix(&holder, nullptr);
    return error;
}

ErrorCode callLibrary(Interpreter& in, TokenCode code, bool degrees) {
    const unsigned library = tc::libraryNumber(code);
    const uint16_t answer = in.host->libraryOperation(in, library, uint16_t(code & 0xFFFFu), degrees);
    if (!answer) return err::None;
    return ErrorCode(((library << 8) | answer) & 0xFFFFu);
}

}  // namespace eval
