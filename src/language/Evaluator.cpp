// The evaluation loop, the per-token dispatcher and the core tokens.
#include "language/Evaluator.h"

#include <cassert>
#include <new>

#include "language/Assignment.h"
#include "language/EvalCalls.h"
#include "language/EvalFastPath.h"
#include "language/EvalStack.h"
#include "language/Statements.h"
#include "language/TokenTable.h"

using eval::hasValues;
using eval::topSlot;

// ---- core tokens -----------------------------------------------------------

namespace handlers {

namespace {

template <MatrixResult (*Operation)(Matrix*, const Matrix*, uint8_t)>
ErrorCode arithmetic(Interpreter& in) {
    if (!hasValues(in, 2)) return err::NotEnoughParameters;
    Matrix& right = topSlot(in);
    --in.top;
    return Operation(&topSlot(in), &right, in.elementWise ? 1 : 0);
}

}  // namespace

ErrorCode literal(Interpreter& in, const Token& token, bool) { return eval::pushNumber(in, token.operand.number); }

ErrorCode imaginaryUnit(Interpreter& in, const Token&, bool) { return eval::pushNumber(in, 0.0, 1.0); }

ErrorCode textLiteral(Interpreter& in, const Token& token, bool) { return eval::pushText(in, token.operand.text); }

ErrorCode add(Interpreter& in, const Token&, bool) { return arithmetic<addMatrix>(in); }
ErrorCode subtract(Interpreter& in, const Token&, bool) { return arithmetic<subMatrix>(in); }
ErrorCode multiply(Interpreter& in, const Token&, bool) { return arithmetic<multMatrix>(in); }
ErrorCode divide(Interpreter& in, const Token&, bool) { return arithmetic<divMatrix>(in); }

ErrorCode negate(Interpreter& in, const Token&, bool) {
    if (!hasValues(in, 1)) return err::NotEnoughParameters;
    Matrix& v = topSlot(in);
    // Negating the cells of a text would garble it.
    if (!eval::isNumeric(v)) return err::UnsupportedType;
    size_t n = eval::elementCount(v);
    if (n > v.capacity) n = v.capacity;
    for (size_t i = 0; i < n; ++i) eval::negateCell(v.re[i], v.im[i]);
    return err::None;
}

ErrorCode elementWiseMark(Interpreter&, const Token&, bool) { return err::None; }

ErrorCode workspaceCall(Interpreter& in, const Token& token, bool) { return eval::callWorkspace(in, token, false); }

}  // namespace handlers

namespace {

// ---- nesting ---------------------------------------------------------------

// Nested evaluations (function blocks calling themselves, eval, workspace
// calls) are bounded explicitly as well: a function block without
// parameters that names itself nests without taking a stack slot, and must
// end with 13 rather than exhaust the machine stack. The bound is the number
// of value slots, so the slot check usually fires first.
constexpr int MaxNesting = Interpreter::StackLimit - Interpreter::StackBase;

struct NestingGuard {
    int& depth;
    bool ok;
    explicit NestingGuard(Interpreter& in) : depth(in.evalDepth), ok(depth < MaxNesting) { ++depth; }
    ~NestingGuard() { --depth; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
};

// Restores top and the element-wise flag however an entry point ends.
struct SavedState {
    Interpreter& in;
    uint16_t top;
    bool elementWise;
    SavedState(Interpreter& i, const Token* tokens) : in(i), top(i.top), elementWise(i.elementWise) {
        in.elementWise = tokens[0].code == tc::ElementWise;
    }
    ~SavedState() {
        in.top = top;
        in.elementWise = elementWise;
    }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;
};

// A line that leaves nothing above the bottom slot (ELSE, RETURN(7))
// shows that slot: make it 0 rather than what an earlier line left there.
void clearBottomSlot(Interpreter& in) {
    if (in.top == Interpreter::StackBase) eval::setNumber(topSlot(in), 0.0, 0.0);
}

// The most values the token walk holds at once for a whole line (the FOR
// name and its three arguments).
constexpr int WholeLineSlots = 4;

ErrorCode stackCheck(const Interpreter& in) {
    if (in.top < Interpreter::StackBase) return err::NotEnoughParameters;
    if (in.top >= Interpreter::StackLimit) return err::StackOverflow;
    return err::None;
}

bool roundsAfter(TokenCode code) {
    unsigned c = tc::tokenClass(code);
    return c == tc::Additive || c == tc::Function;
}

// The final top value into result (rounded to 12 digits with the flag). A
// top outside the value slots (left so by a Library) gives 0.
void storeResult(Interpreter& in, Matrix* result) {
    if (in.top < Interpreter::StackBase || in.top >= Interpreter::StackSlots) {
        if (result) copyValMatrix(result, 0.0, 0.0);
        return;
    }
    Matrix& value = topSlot(in);
    if (in.roundResults && eval::isNumeric(value)) roundDigits(value, 12);
    if (result && result != &value) eval::assignCopy(*result, &value);
}

// Runs the tokens from the stack position in.top and stores the line's
// value into result, also when a token fails. Pending numbers are kept off
// the slots until a token needs the slots; a line that ends on one hands it
// to result directly (the slots above the caller's top are dead then).
// Without Shortcuts every token goes to its handler.
template <bool Shortcuts>
[[gnu::always_inline]] inline ErrorCode runLine(Interpreter& in, const Token* tokens, eval::fast::PendingNumbers& pending,
                                                bool degrees, Matrix* result) {
    unsigned top = in.top;
    bool rounding = in.roundResults;
    ErrorCode error = err::None;
    for (const Token* t = tokens;; ++t) {
        if constexpr (Shortcuts) {
            // Rounding applies after every sum and function: kept to the slots.
            if (!rounding && pending.take(in, *t, top)) continue;  // never takes the end
        }
        if (t->code == tc::End) break;
        if constexpr (Shortcuts) {
            if (!rounding && t->code == tc::For && pending.holdsLoopArguments(top)) {
                error = pending.runFor(in, *t, top);
                if (error) break;
                continue;
            }
            if (pending.count()) {
                error = pending.flush(in, top);
                if (error) break;
            }
        }
        const TokenCode code = t->code;
        if (!Shortcuts || !eval::fast::fastToken(in, *t, top)) {
            in.top = uint16_t(top);
            error = tc::libraryNumber(code) ? eval::callLibrary(in, code, degrees) : executeToken(in, code, *t, degrees);
            top = in.top;
            if (error) break;
            if (top < Interpreter::StackBase || top >= Interpreter::StackLimit) {
                error = stackCheck(in);
                break;
            }
            rounding = in.roundResults;  // a workspace call sets and restores it
        }
        assert(top >= unsigned(Interpreter::StackBase) && top < unsigned(Interpreter::StackLimit));
        if (rounding && roundsAfter(code) && eval::isNumeric(in.stack[top])) roundDigits(in.stack[top], 14);
    }
    if (pending.count() && !error) {
        // Only a line that ran without rounding since its last slot token
        // gets here, so the 12-digit rounding does not apply either.
        if (result) pending.deliverTop(*result);
        return err::None;
    }
    in.top = uint16_t(top);
    storeResult(in, result);
    return error;
}

// The road without shortcuts, kept out of evaluate's own code.
[[gnu::noinline]] ErrorCode runByHandlers(Interpreter& in, const Token* tokens, bool degrees, Matrix* result) {
    eval::fast::PendingNumbers none;
    return runLine<false>(in, tokens, none, degrees, result);
}

}  // namespace

ErrorCode executeToken(Interpreter& in, TokenCode code, const Token& token, bool degrees) {
    if (code > 0xFFFFu) return err::None;  // a Library's code, or not a code at all
    if (code & 0x8000u) return eval::callFunctionBlock(in, code, degrees);
    if (const TokenInfo* row = findTokenInfo(code); row && row->handler) return row->handler(in, token, degrees);
    return err::None;
}

ErrorCode evaluate(Interpreter& in, const Token* tokens, Matrix* result, bool degrees) {
    return evaluate(in, tokens, nullptr, result, degrees);
}

bool evaluateWholeAfresh(Interpreter& in, const Token* tokens, CompiledLine& line, Matrix* result) {
    static_assert(WholeLineSlots == WholeLine::Slots && MaxNesting == WholeLine::MaxNesting);
    if (!tokens) return false;
    if (!line.sorts(tokens)) {
        compileLine(tokens, line);
        line.run = eval::fast::runnerOf(line, tokens);
    }
    if (!line.run) {
        line.placesVersion = in.variables.namesVersion;  // nothing to place: not asked again
        return false;
    }
    eval::fast::placeOperands(in, line, tokens);
    // (It never shows the bottom slot, which every walk clears first.)
    return wholeLinesAllowed(in) && line.run(in, line, tokens, result);
}

ErrorCode evaluate(Interpreter& in, const Token* tokens, CompiledLine* line, Matrix* result, bool degrees) {
    // An array holding only its end (a line of parentheses and separators)
    // is an empty line too.
    if (!tokens || tokens[0].code == tc::End) {
        if (result) copyValMatrix(result, 0.0, 0.0);
        return err::None;
    }
    if (in.top >= Interpreter::StackLimit) return err::StackOverflow;
    if (line && evaluateWhole(in, tokens, *line, result)) return err::None;
    NestingGuard nested(in);
    if (!nested.ok) return err::StackOverflow;
    SavedState saved(in, tokens);
    clearBottomSlot(in);
    try {
        if (!in.shortcuts) [[unlikely]]
            return runByHandlers(in, tokens, degrees, result);
        eval::fast::PendingNumbers pending;
        return runLine<true>(in, tokens, pending, degrees, result);
    } catch (const std::bad_alloc&) {
        return err::OutOfBounds;
    }
}

int evaluateForGraph(Interpreter& in, void* sampleContext, void* plotRecords, int* plotRecordCount,
                     const Token* tokens, bool graphed, bool degrees) {
    if (!tokens) return 0;
    if (in.top >= Interpreter::StackLimit) return err::StackOverflow;
    NestingGuard nested(in);
    if (!nested.ok) return err::StackOverflow;
    SavedState saved(in, tokens);
    // Workspace calls below run their blocks' graph pass over the same records.
    struct GraphPassScope {
        Interpreter& in;
        GraphPassContext kept;
        ~GraphPassScope() { in.graphPass = kept; }
    } scope{in, in.graphPass};
    in.graphPass = {sampleContext, plotRecords, plotRecordCount};
    try {
        for (const Token* t = tokens; t->code != tc::End; ++t) {
            const TokenCode code = t->code;
            if (unsigned library = tc::libraryNumber(code)) {
                if (graphed && in.host->libraryGraph(in, sampleContext, plotRecords, plotRecordCount, library,
                                                     uint16_t(code & 0xFFFFu), degrees))
                    return -1;
                eval::callLibrary(in, code, degrees);  // only its effect on the stack counts here
            } else if (code == tc::WorkspaceCall) {
                if (ErrorCode error = eval::callWorkspace(in, *t, true))
                    return error == LanguageHost::DrawnInGraphMode ? -1 : error;
            } else if (executeToken(in, code, *t, degrees)) {
                return 0;
            }
            if (ErrorCode error = stackCheck(in)) return error;
        }
        return 0;
    } catch (const std::bad_alloc&) {
        return err::OutOfBounds;
    }
}

void shrinkStack(Interpreter& in) {
    for (Matrix& slot : in.stack)
        if (slot.capacity > 1) moveMatrix(&slot, nullptr);
}
