// The evaluation loop, the per-token dispatcher and the core tokens.
#include "language/Evaluator.h"

#include <array>
#include <iterator>
#include <new>

#include "language/Assignment.h"
#include "language/Builtins.h"
#include "language/EvalCalls.h"
#include "language/EvalStack.h"
#include "language/Statements.h"

using eval::hasValues;
using eval::topSlot;

namespace {

// ---- core tokens -----------------------------------------------------------

ErrorCode pushLiteral(Interpreter& in, const Token& token, bool) {
    return eval::pushNumber(in, token.operand.number);
}

ErrorCode pushImaginaryUnit(Interpreter& in, const Token&, bool) { return eval::pushNumber(in, 0.0, 1.0); }

ErrorCode pushString(Interpreter& in, const Token& token, bool) {
    return eval::pushText(in, token.operand.text);
}

template <MatrixResult (*Operation)(Matrix*, const Matrix*, uint8_t)>
ErrorCode arithmetic(Interpreter& in, const Token&, bool) {
    if (!hasValues(in, 2)) return err::NotEnoughParameters;
    Matrix& right = topSlot(in);
    --in.top;
    return Operation(&topSlot(in), &right, in.elementWise ? 1 : 0);
}

ErrorCode negate(Interpreter& in, const Token&, bool) {
    if (!hasValues(in, 1)) return err::NotEnoughParameters;
    Matrix& v = topSlot(in);
    // Negating the cells of a text would garble it.
    if (!eval::isNumeric(v)) return err::UnsupportedType;
    size_t n = eval::elementCount(v);
    if (n > v.capacity) n = v.capacity;
    // 0 - x rather than -x, so that negating 0 never shows as -0.
    for (size_t i = 0; i < n; ++i) {
        v.re[i] = 0.0 - v.re[i];
        v.im[i] = 0.0 - v.im[i];
    }
    return err::None;
}

ErrorCode nothing(Interpreter&, const Token&, bool) { return err::None; }

ErrorCode workspaceCall(Interpreter& in, const Token& token, bool) {
    return eval::callWorkspace(in, token, false);
}

// ---- dispatch table --------------------------------------------------------

struct Entry {
    TokenCode code;
    TokenHandler handler;
};

constexpr Entry Entries[] = {
    {tc::Number, pushLiteral},
    {tc::ImaginaryUnit, pushImaginaryUnit},
    {tc::String, pushString},
    {tc::Variable, handlers::readVariable},
    {tc::Add, arithmetic<addMatrix>},
    {tc::Subtract, arithmetic<subMatrix>},
    {tc::Multiply, arithmetic<multMatrix>},
    {tc::Divide, arithmetic<divMatrix>},
    {tc::Negate, negate},
    {tc::NegateHigh, negate},
    {tc::ElementWise, nothing},
    {tc::Ans, handlers::answer},
    {tc::AnsBack, handlers::answerBack},
    {tc::AnswerText, handlers::answerText},
    {tc::WholeRange, handlers::wholeRange},
    {tc::Range, handlers::range},
    {tc::IndexRange, handlers::indexRange},
    {tc::Extract, handlers::extractRange},
    {tc::SubscriptRead, handlers::subscriptRead},
    {tc::Assign, handlers::assign},
    {tc::Mat, handlers::mat},
    {tc::MatrixLiteral, handlers::matrixLiteral},
    {tc::Round, handlers::round},
    {tc::Inv, handlers::inv},
    {tc::Det, handlers::det},
    {tc::Transpose, handlers::transpose},
    {tc::Eval, handlers::evalText},
    {tc::Re, handlers::realPart},
    {tc::Im, handlers::imagPart},
    {tc::Identity, handlers::identity},
    {tc::Rref, handlers::rref},
    {tc::Zero, handlers::zero},
    {tc::Save, handlers::save},
    {tc::Load, handlers::load},
    {tc::For, handlers::forStatement},
    {tc::Return, handlers::returnStatement},
    {tc::While, handlers::whileStatement},
    {tc::Else, handlers::elseStatement},
    {tc::If, handlers::ifStatement},
    {tc::EndStatement, handlers::endStatement},
    {tc::Local, handlers::declaration},
    {tc::Func, handlers::funcStatement},
    {tc::Global, handlers::declaration},
    {tc::ContIfGraphing, handlers::contIfGraphing},
    {tc::WorkspaceCall, workspaceCall},
};

// Every built-in code is below 0x1400: a byte per code picks the entry
// (0 = not a built-in), 5 KB that stay in cache.
constexpr TokenCode TableSize = 0x1400;
constexpr auto EntryIndex = [] {
    std::array<uint8_t, TableSize> index{};
    for (size_t i = 0; i < std::size(Entries); ++i) index[Entries[i].code] = uint8_t(i + 1);
    return index;
}();
static_assert(std::size(Entries) < 255);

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

ErrorCode stackCheck(const Interpreter& in) {
    if (in.top < Interpreter::StackBase) return err::NotEnoughParameters;
    if (in.top >= Interpreter::StackLimit) return err::StackOverflow;
    return err::None;
}

bool roundsAfter(TokenCode code) {
    unsigned c = tc::tokenClass(code);
    return c == tc::Additive || c == tc::Function;
}

// ---- the fast road for scalar lines ---------------------------------------
//
// A literal, a global number and the four operators on two plain numbers
// (type 1), short text literals and the assignment of a number to a global
// variable are done here without a call, with the stack position held in a
// register; everything else goes to the table. The operators use the
// formulas the matrix library uses for two numbers, and anything they do not
// cover (matrices, strings, a division that is not a real by a non-zero
// real) is left to the library. This keeps 2*x+1 free of calls.

// Type 1 is 1x1 by the record rules. (Testing rows and cols as well would
// read the header just written field by field as one word, which the
// processor cannot forward from the stores: a stall per operator.)
inline bool plainNumber(const Matrix& m) { return m.type == MATRIX_NUMBER && m.capacity && m.re && m.im; }
inline bool hasStorage(const Matrix& m) { return m.capacity && m.re && m.im; }

inline void writeNumber(Matrix& m, double re, double im) {
    m.rows = m.cols = 1;
    m.type = MATRIX_NUMBER;
    m.re[0] = re;
    m.im[0] = im;
}

inline bool combineNumbers(Matrix& left, const Matrix& right, TokenCode code) {
    if (!plainNumber(left) || !plainNumber(right)) return false;
    const double ar = left.re[0], ai = left.im[0], br = right.re[0], bi = right.im[0];
    switch (code) {
    case tc::Add:
        left.re[0] = ar + br;
        left.im[0] = ai + bi;
        return true;
    case tc::Subtract:
        left.re[0] = ar - br;
        left.im[0] = ai - bi;
        return true;
    case tc::Multiply:
        left.re[0] = ar * br - ai * bi;
        left.im[0] = ar * bi + ai * br;
        return true;
    default:  // tc::Divide
        if (ai != 0.0 || bi != 0.0 || br == 0.0) return false;
        left.re[0] = ar / br;
        left.im[0] = 0.0;
        return true;
    }
}

// A global variable's record for a variable token's operand, or null when
// the operand names a local, ANS or nothing (the table handles those).
inline Matrix* globalRecord(Interpreter& in, const Token& t) {
    const double index = t.operand.number;
    if (!(index >= 0.0 && index < double(VariableTable::ValueSlots))) return nullptr;
    return &in.variables.varValues[size_t(index)];
}

// A text literal into a slot whose storage already holds it (four
// characters per cell, as the library stores text). Longer texts go to the
// library, which grows the slot.
inline bool pushShortText(Matrix& slot, const char16_t* text) {
    if (!text || !hasStorage(slot)) return false;
    const size_t room = size_t(slot.capacity) * 4;
    char16_t* chars = eval::textOf(slot);
    size_t n = 0;
    for (; n < room && text[n]; ++n) chars[n] = text[n];
    if (n == room) return false;
    chars[n] = 0;
    slot.rows = slot.cols = 1;
    slot.type = MATRIX_STRING;
    return true;
}

// True when the token was done here; `top` is the caller's stack position.
// A token done here leaves top within [StackBase, StackLimit), so the caller
// checks the bounds only after the table's tokens: a push that would reach
// the limit goes to the table, which reports it.
inline bool fastToken(Interpreter& in, const Token& t, unsigned& top) {
    constexpr unsigned LastPushable = Interpreter::StackLimit - 2;
    switch (t.code) {
    case tc::Number: {
        if (top > LastPushable) return false;
        Matrix& slot = in.stack[top + 1];
        if (!hasStorage(slot)) return false;
        writeNumber(slot, t.operand.number, 0.0);
        ++top;
        return true;
    }
    case tc::Variable: {
        const Matrix* v = globalRecord(in, t);
        if (!v || top > LastPushable) return false;
        Matrix& slot = in.stack[top + 1];
        if (!plainNumber(*v) || !hasStorage(slot)) return false;
        writeNumber(slot, v->re[0], v->im[0]);
        ++top;
        return true;
    }
    case tc::String:
        if (top > LastPushable || !pushShortText(in.stack[top + 1], t.operand.text)) return false;
        ++top;
        return true;
    case tc::Assign: {
        // name=number: the count 1 on top, the number below it, a global
        // target with storage. Parts, counts and other targets go to the
        // table.
        if (top < unsigned(eval::FirstValueSlot) + 1 || top >= Interpreter::StackSlots) return false;
        const Matrix& count = in.stack[top];
        const Matrix& value = in.stack[top - 1];
        Matrix* target = globalRecord(in, t);
        if (!target || !plainNumber(count) || count.re[0] != 1.0 || !plainNumber(value) || !hasStorage(*target))
            return false;
        writeNumber(*target, value.re[0], value.im[0]);
        --top;
        return true;
    }
    case tc::Add:
    case tc::Subtract:
    case tc::Multiply:
    case tc::Divide:
        if (top < unsigned(eval::FirstValueSlot) + 1 || top >= Interpreter::StackSlots) return false;
        if (!combineNumbers(in.stack[top - 1], in.stack[top], t.code)) return false;
        --top;
        return true;
    default:
        return false;
    }
}

ErrorCode runTokens(Interpreter& in, const Token* tokens, bool degrees) {
    unsigned top = in.top;
    bool rounding = in.roundResults;
    for (const Token* t = tokens; t->code != tc::End; ++t) {
        const TokenCode code = t->code;
        if (!fastToken(in, *t, top)) {
            in.top = uint16_t(top);
            ErrorCode error = tc::libraryNumber(code) ? eval::callLibrary(in, code, degrees)
                                                      : executeToken(in, code, *t, degrees);
            top = in.top;
            if (error) return error;
            if (top < Interpreter::StackBase || top >= Interpreter::StackLimit) return stackCheck(in);
            rounding = in.roundResults;  // a workspace call sets and restores it
        }
        if (rounding && roundsAfter(code) && eval::isNumeric(in.stack[top])) roundDigits(in.stack[top], 14);
    }
    in.top = uint16_t(top);
    return err::None;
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

}  // namespace

ErrorCode executeToken(Interpreter& in, TokenCode code, const Token& token, bool degrees) {
    if (code > 0xFFFFu) return err::None;  // a Library's code, or not a code at all
    if (code & 0x8000u) return eval::callFunctionBlock(in, code, degrees);
    if (code < TableSize)
        if (uint8_t entry = EntryIndex[code]) return Entries[entry - 1].handler(in, token, degrees);
    return err::None;
}

ErrorCode evaluate(Interpreter& in, const Token* tokens, Matrix* result, bool degrees) {
    // An array holding only its end (a line of parentheses and separators)
    // is an empty line too.
    if (!tokens || tokens[0].code == tc::End) {
        if (result) copyValMatrix(result, 0.0, 0.0);
        return err::None;
    }
    if (in.top >= Interpreter::StackLimit) return err::StackOverflow;
    NestingGuard nested(in);
    if (!nested.ok) return err::StackOverflow;
    SavedState saved(in, tokens);
    // A line that leaves nothing above the bottom slot (ELSE, RETURN(7))
    // shows that slot: make it 0 rather than what an earlier line left there.
    if (in.top == Interpreter::StackBase) eval::setNumber(topSlot(in), 0.0, 0.0);
    try {
        ErrorCode error = runTokens(in, tokens, degrees);
        storeResult(in, result);
        return error;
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
    try {
        for (const Token* t = tokens; t->code != tc::End; ++t) {
            const TokenCode code = t->code;
            if (unsigned library = tc::libraryNumber(code)) {
                if (graphed && in.host->libraryGraph(in, sampleContext, plotRecords, plotRecordCount, library,
                                                     uint16_t(code & 0xFFFFu), degrees))
                    return -1;
                eval::callLibrary(in, code, degrees);  // only its effect on the stack counts here
            } else if (code == tc::WorkspaceCall) {
                if (ErrorCode error = eval::callWorkspace(in, *t, true)) return error;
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
