// The evaluator's fast road for scalar work, used by the evaluation loop
// only (Evaluator.cpp). Everything here is an inline shortcut for what the
// token handlers do, giving the same values, states and stack positions;
// whatever a shortcut does not cover it declines (returns false) before it
// has changed anything but the free slot above the top, and the loop hands
// the token to the table.
//
// Three stages:
//  - runShape runs a line of one of the shapes CompiledLine sorts out
//    (a script loop's assignments, conditions and FOR steps) at once from
//    its operands, before the evaluation's frame is set up; it declines
//    before it has changed anything.
//  - PendingNumbers keeps a run of plain numbers (literals, variables that
//    hold numbers, i, and what + - * / and negation make of them) in a local
//    array above the slot stack, assigns them to variables and steps FOR
//    loops with them, without touching a stack record. The run is written
//    into the slots (flush) before any other token; a line that ends on it
//    hands its last number to the result.
//  - fastToken does the same tokens, and short text literals, on the slots
//    themselves, for lines where the operands are already in slots (after a
//    built-in or a Library pushed a number).
// Both are forced inline into the loop, which keeps the count and top in
// registers. Both keep top within [StackBase, StackLimit): a push that would
// reach the limit is declined, and the table reports it.
//
// The operators use the matrix library's own cell formulas
// (values/CellArithmetic.h), and numbers are written and negated by the
// stack's helpers (EvalStack.h); anything they do not cover (matrices,
// strings, a division that is not a real by a non-zero real) is left to the
// library.
#pragma once
#include "language/CompiledLine.h"
#include "language/ErrorCode.h"
#include "language/EvalStack.h"
#include "language/Interpreter.h"
#include "language/Statements.h"
#include "language/Token.h"
#include "language/Variables.h"
#include "values/CellArithmetic.h"
#include "values/Matrix.h"

namespace eval::fast {

// Type 1 is 1x1 by the record rules. (Testing rows and cols as well would
// read the header just written field by field as one word, which the
// processor cannot forward from the stores: a stall per operator.)
inline bool plainNumber(const Matrix& m) { return m.type == MATRIX_NUMBER && hasStorage(m); }

// a (op) b for the four operators, by the library's formulas; false for a
// division the library must do (complex, or by zero: an error).
inline bool combine(TokenCode code, double ar, double ai, double br, double bi, double& re, double& im) {
    switch (code) {
    case tc::Add:
        cell::add(ar, ai, br, bi, re, im);
        return true;
    case tc::Subtract:
        cell::subtract(ar, ai, br, bi, re, im);
        return true;
    case tc::Multiply:
        cell::multiply(ar, ai, br, bi, re, im);
        return true;
    default:  // tc::Divide
        if (ai != 0.0 || bi != 0.0 || br == 0.0) return false;
        cell::divide(ar, ai, br, bi, re, im);
        return true;
    }
}

// The record a variable token's operand names: a global, or a local of the
// running workspace function. Null for ANS and for indexes that name nothing
// (the table handles those).
inline Matrix* variableRecord(Interpreter& in, const Token& t) {
    const double index = t.operand.number;
    if (index >= 0.0 && index < double(VariableTable::ValueSlots)) return &in.variables.varValues[size_t(index)];
    if (index >= double(var::LocalBase) && index < double(var::NotFound)) return resolveVariable(in, int(index));
    return nullptr;
}

// A text literal into a slot whose storage already holds it (four
// characters per cell, as the library stores text). Longer texts go to the
// library, which grows the slot.
inline bool pushShortText(Matrix& slot, const char16_t* text) {
    if (!text || !hasStorage(slot)) return false;
    const size_t room = size_t(slot.capacity) * 4;
    char16_t* chars = textOf(slot);
    size_t n = 0;
    for (; n < room && text[n]; ++n) chars[n] = text[n];
    if (n == room) return false;
    chars[n] = 0;
    slot.rows = slot.cols = 1;
    slot.type = MATRIX_STRING;
    return true;
}

// name=number where the target can take it: a record with storage.
// (A count other than exactly 1 means parts are assigned: the table's.)
inline Matrix* numberTarget(Interpreter& in, const Token& t, double countRe) {
    Matrix* target = variableRecord(in, t);
    return target && countRe == 1.0 && hasStorage(*target) ? target : nullptr;
}

class PendingNumbers {
public:
    unsigned count() const { return count_; }

    // True when the token was done here; `top` is the slot stack's top,
    // which the pending numbers sit above.
    [[gnu::always_inline]] bool take(Interpreter& in, const Token& t, unsigned top) {
        switch (t.code) {
        case tc::Number:
            return push(top, t.operand.number, 0.0);
        case tc::ImaginaryUnit:
            return push(top, 0.0, 1.0);
        case tc::Variable:
            return pushVariable(in, t, top);
        case tc::Add:
        case tc::Subtract:
        case tc::Multiply:
        case tc::Divide:
            return operate(t.code);
        case tc::Negate:
        case tc::NegateHigh:
            return negate();
        case tc::Assign:
            return assign(in, t);
        default:
            return false;
        }
    }

    // The tokens take does, one by one (the decoded steps call them too).
    [[gnu::always_inline]] bool push(unsigned top, double re, double im) {
        if (top + count_ + 1 >= unsigned(Interpreter::StackLimit)) return false;
        re_[count_] = re;
        im_[count_] = im;
        ++count_;
        return true;
    }
    [[gnu::always_inline]] bool pushVariable(Interpreter& in, const Token& t, unsigned top) {
        const Matrix* v = variableRecord(in, t);
        return v && plainNumber(*v) && push(top, v->re[0], v->im[0]);
    }
    // code: one of the four operators.
    [[gnu::always_inline]] bool operate(TokenCode code) {
        if (count_ < 2) return false;
        const unsigned a = count_ - 2, b = count_ - 1;
        if (!combine(code, re_[a], im_[a], re_[b], im_[b], re_[a], im_[a])) return false;
        count_ = b;
        return true;
    }
    [[gnu::always_inline]] bool negate() {
        if (count_ < 1) return false;
        negateCell(re_[count_ - 1], im_[count_ - 1]);
        return true;
    }
    [[gnu::always_inline]] bool assign(Interpreter& in, const Token& t) {
        if (count_ < 2) return false;
        Matrix* target = numberTarget(in, t, re_[count_ - 1]);
        if (!target) return false;
        --count_;
        writeNumber(*target, re_[count_ - 1], im_[count_ - 1]);
        return true;
    }

    // The pending numbers into slots top+1..; top rises by their count.
    // Codes of the matrix library (a slot without storage gets it here).
    [[gnu::always_inline]] ErrorCode flush(Interpreter& in, unsigned& top) {
        for (unsigned i = 0; i < count_; ++i) {
            if (ErrorCode error = setNumber(in.stack[top + 1], re_[i], im_[i])) {
                count_ = 0;
                return error;
            }
            ++top;
        }
        count_ = 0;
        return err::None;
    }

    // FOR(name,a,b,c) with its name in slot top and a, b, c the pending
    // numbers, all of them.
    bool holdsLoopArguments(unsigned top) const { return count_ == 3 && top >= unsigned(FirstValueSlot); }

    // Runs that FOR: its value takes the name's place, pending when it is a
    // number. On failure the name stays on top, as the handler leaves it.
    ErrorCode runFor(Interpreter& in, const Token& t, unsigned& top) {
        count_ = 0;
        Matrix* v = nullptr;
        if (ErrorCode error = handlers::forStep(in, t, in.stack[top], re_[0], re_[1], re_[2], v)) return error;
        if (!plainNumber(*v)) return assignCopy(in.stack[top], v);
        --top;
        push(top, v->re[0], v->im[0]);  // where the name was: always room
        return err::None;
    }

    // The last pending number into dst, as the line's value; the others are
    // dropped. The caller's result record, which a Library may point at a slot.
    void deliverTop(Matrix& dst) const { setNumber(dst, re_[count_ - 1], im_[count_ - 1]); }

private:

    static constexpr unsigned Room = Interpreter::StackLimit;
    double re_[Room];
    double im_[Room];
    unsigned count_ = 0;
};

// The slot stage: true when the token was done here on the slots, `top`
// being the caller's stack position.
[[gnu::always_inline]] inline bool fastToken(Interpreter& in, const Token& t, unsigned& top) {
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
        const Matrix* v = variableRecord(in, t);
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
        // The count on top, the number below it.
        if (top < unsigned(FirstValueSlot) + 1 || top >= Interpreter::StackSlots) return false;
        const Matrix& count = in.stack[top];
        const Matrix& value = in.stack[top - 1];
        if (!plainNumber(count) || !plainNumber(value)) return false;
        Matrix* target = numberTarget(in, t, count.re[0]);
        if (!target) return false;
        writeNumber(*target, value.re[0], value.im[0]);
        --top;
        return true;
    }
    case tc::Add:
    case tc::Subtract:
    case tc::Multiply:
    case tc::Divide: {
        if (top < unsigned(FirstValueSlot) + 1 || top >= Interpreter::StackSlots) return false;
        Matrix& left = in.stack[top - 1];
        const Matrix& right = in.stack[top];
        if (!plainNumber(left) || !plainNumber(right)) return false;
        if (!combine(t.code, left.re[0], left.im[0], right.re[0], right.im[0], left.re[0], left.im[0]))
            return false;
        --top;
        return true;
    }
    default:
        return false;
    }
}

// ---- whole lines -----------------------------------------------------------

using Shape = CompiledLine::Shape;
using Source = CompiledLine::Source;

// Where operand token t is read from (variableRecord's rule, made once).
inline CompiledLine::Place placeOf(const Token& t) {
    switch (t.code) {
    case tc::Number: return {Source::Literal, 0};
    case tc::ImaginaryUnit: return {Source::Imaginary, 0};
    case tc::Variable: case tc::Assign: {
        const double index = t.operand.number;
        if (index >= 0.0 && index < double(VariableTable::ValueSlots)) return {Source::Global, uint16_t(index)};
        if (index >= double(var::LocalBase) && index < double(var::NotFound))
            return {Source::Local, uint16_t(int(index) - var::LocalBase)};
        return {};
    }
    default: return {};
    }
}

// The places of a sorted line's operands and target, for the names now.
inline void placeOperands(Interpreter& in, CompiledLine& line, const Token* t) {
    if (line.shape == Shape::Loop) {
        for (int k = 0; k < 3; ++k) line.places[k] = placeOf(t[k + 1]);
    } else if (line.shape != Shape::Jump) {
        line.places[0] = placeOf(t[0]);
        if (line.operands == 2) line.places[1] = placeOf(t[1]);
        if (line.shape == Shape::Assign) line.places[3] = placeOf(t[line.statement + 1]);
    }
    const CompiledLine::Place first = line.places[0], target = line.places[3];
    line.targetIsFirst = line.shape == Shape::Assign && first.source == target.source && first.slot == target.slot &&
                         (target.source == Source::Global || target.source == Source::Local);
    line.placesVersion = in.variables.namesVersion;
}

// The record of a variable place (resolveVariable's rule, for the local
// slots the running call says it made); null for any other place.
[[gnu::always_inline]] inline Matrix* placeRecord(Interpreter& in, CompiledLine::Place p) {
    if (p.source == Source::Global) return &in.variables.varValues[p.slot];
    if (p.source != Source::Local) return nullptr;
    const LocalTable* locals = in.locals;
    // (The names only grow while a call runs, so its records stay named.)
    if (!locals || !locals->values || p.slot >= locals->valueCount) [[unlikely]]
        return nullptr;
    return &locals->values[p.slot];
}

// Operand token t at place p as a number: false for a variable that holds
// no plain number (or names nothing), which the token walk does.
[[gnu::always_inline]] inline bool operandValue(Interpreter& in, CompiledLine::Place p, const Token& t, double& re,
                                                double& im) {
    if (p.source == Source::Literal) {
        re = t.operand.number;
        im = 0.0;
        return true;
    }
    if (p.source == Source::Imaginary) {
        re = 0.0;
        im = 1.0;
        return true;
    }
    const Matrix* v = placeRecord(in, p);
    if (!v || !plainNumber(*v)) return false;
    re = v->re[0];
    im = v->im[0];
    return true;
}

// The expression e of a sorted line: one operand (Op is End) or two joined
// by the operator Op.
template <TokenCode Op>
[[gnu::always_inline]] inline bool expressionValue(Interpreter& in, const CompiledLine& line, const Token* t,
                                                   double& re, double& im) {
    if (!operandValue(in, line.places[0], t[0], re, im)) return false;
    if constexpr (Op == tc::End) {
        return true;
    } else {
        double br, bi;
        return operandValue(in, line.places[1], t[1], br, bi) && combine(Op, re, im, br, bi, re, im);
    }
}

// FOR("name",p,q,r) as the statement does it (forStep) on the passes that
// need nothing but numbers: the loop variable found through line.loop, set
// on the first pass, stepped on the others while it is a number. False,
// with nothing changed, for anything else (a new name, a step of 0,
// arguments or a variable that are no numbers).
[[gnu::always_inline]] inline bool runLoopLine(Interpreter& in, CompiledLine& line, const Token* t, double& re,
                                               double& im) {
    double a, b, c, ignored;
    if (!operandValue(in, line.places[0], t[1], a, ignored) || !operandValue(in, line.places[1], t[2], b, ignored) ||
        !operandValue(in, line.places[2], t[3], c, ignored))
        return false;
    const LocalTable* locals = in.locals;
    CompiledLine::LoopVariable& loop = line.loop;
    if (!loop.found || loop.namesVersion != in.variables.namesVersion || loop.locals != locals ||
        (locals && loop.localNames != locals->names.size())) [[unlikely]] {
        const size_t localNames = locals ? locals->names.size() : 0;
        const int index = findVariable(in, t[0].operand.text);
        if (index == var::NotFound) return false;
        Token found{tc::Variable, 0, {}};
        found.operand.number = index;
        loop = {in.variables.namesVersion, locals, localNames, true, placeOf(found)};
    }
    Matrix* v = placeRecord(in, loop.place);
    if (!v) return false;
    if (!in.loopFlag) {
        if (b == 0.0 || !hasStorage(*v)) return false;
        writeNumber(*v, a, 0.0);
    } else {
        if (!plainNumber(*v)) return false;
        v->re[0] += b;
    }
    re = v->re[0];
    im = v->im[0];
    if ((b > 0.0 && re > c) || (b <= 0.0 && re < c)) in.nextBlock = handlers::jumpTarget(t[4]);
    return true;
}

// Runs a sorted line of shape S whole, as the token walk would with the
// shortcuts and no rounding, and puts its value into `result` when given.
// False, with nothing changed, where the walk must do it.
template <Shape S, TokenCode Op>
bool runShape(Interpreter& in, CompiledLine& line, const Token* t, Matrix* result) {
    double re, im;
    if constexpr (S == Shape::Loop) {
        if (!runLoopLine(in, line, t, re, im)) return false;
    } else if constexpr (S == Shape::Jump) {
        // END shows its target, ELSE the cleared bottom slot.
        re = t[0].code == tc::EndStatement ? t[0].operand.number : 0.0;
        im = 0.0;
        in.nextBlock = handlers::jumpTarget(t[0]);
    } else if (S == Shape::Assign && line.targetIsFirst) {
        // The variable read first is the one written: its record once. Its
        // plain number has storage, and it is written only when all went well.
        Matrix* v = placeRecord(in, line.places[0]);
        if (!v || !plainNumber(*v) || t[line.statement].operand.number != 1.0) return false;
        re = v->re[0];
        im = v->im[0];
        if constexpr (Op != tc::End) {
            double br, bi;
            if (!operandValue(in, line.places[1], t[1], br, bi) || !combine(Op, re, im, br, bi, re, im)) return false;
        }
        writeNumber(*v, re, im);
    } else {
        if (!expressionValue<Op>(in, line, t, re, im)) return false;
        const Token& statement = t[line.statement];
        if constexpr (S == Shape::Assign) {
            // (A count other than exactly 1 assigns parts: the walk's.)
            Matrix* target = placeRecord(in, line.places[3]);
            if (!target || statement.operand.number != 1.0 || !hasStorage(*target)) return false;
            writeNumber(*target, re, im);
        } else if constexpr (S == Shape::Branch) {
            if (re == 0.0) in.nextBlock = handlers::jumpTarget(statement);
        }
    }
    if (result) setNumber(*result, re, im);
    return true;
}

// The runners of shape S, by the operator of e.
template <Shape S>
CompiledLine::Runner expressionRunner(const CompiledLine& line, const Token* t) {
    if (line.operands == 1) return runShape<S, tc::End>;
    switch (t[2].code) {
    case tc::Add: return runShape<S, tc::Add>;
    case tc::Subtract: return runShape<S, tc::Subtract>;
    case tc::Multiply: return runShape<S, tc::Multiply>;
    default: return runShape<S, tc::Divide>;
    }
}

// The runner of a sorted line's shape; null for Tokens.
inline CompiledLine::Runner runnerOf(const CompiledLine& line, const Token* t) {
    switch (line.shape) {
    case Shape::Value: return expressionRunner<Shape::Value>(line, t);
    case Shape::Assign: return expressionRunner<Shape::Assign>(line, t);
    case Shape::Branch: return expressionRunner<Shape::Branch>(line, t);
    case Shape::Loop: return runShape<Shape::Loop, tc::End>;
    case Shape::Jump: return runShape<Shape::Jump, tc::End>;
    default: return nullptr;
    }
}

}  // namespace eval::fast
