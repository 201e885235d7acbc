#include "language/Statements.h"

#include <array>

#include "language/EvalStack.h"
#include "language/LanguageHost.h"
#include "language/Variables.h"

namespace handlers {

using namespace eval;

namespace {

// The condition on top: false when its real part is 0. A text has no truth
// value: 14.
ErrorCode condition(Interpreter& in, bool& value) {
    if (!hasValues(in, 1)) return err::NotEnoughParameters;
    double x = 0.0;
    if (!realOf(topSlot(in), x)) return err::InvalidParameter;
    value = x != 0.0;
    return err::None;
}

ErrorCode branchWhenFalse(Interpreter& in, const Token& token) {
    bool value = false;
    if (ErrorCode error = condition(in, value)) return error;
    if (!value) in.nextBlock = jumpTarget(token);
    return err::None;
}

// The FOR variable: found, or made as a global one. 4 for a new name over 10
// characters, 14 when the name is not a text.
ErrorCode loopVariable(Interpreter& in, const Matrix& nameValue, Matrix*& record) {
    if (!isString(nameValue)) return err::InvalidParameter;
    const char16_t* name = textOf(nameValue);
    int index = findVariable(in, name);
    if (index == var::NotFound) {
        const size_t length = textLength(nameValue);
        if (length > MaxVariableNameChars) return err::Syntax;
        if (length == 0) return err::InvalidParameter;  // nothing to name a variable by
        std::array<char16_t, MaxVariableNameChars + 1> copy{};
        for (size_t i = 0; i < length; ++i) copy[i] = name[i];
        index = addVariable(in, copy.data(), nullptr);
    }
    record = readableVariable(in, index);
    return record ? err::None : err::InvalidParameter;
}

}  // namespace

ErrorCode ifStatement(Interpreter& in, const Token& token, bool) { return branchWhenFalse(in, token); }

ErrorCode whileStatement(Interpreter& in, const Token& token, bool) { return branchWhenFalse(in, token); }

ErrorCode elseStatement(Interpreter& in, const Token& token, bool) {
    in.nextBlock = jumpTarget(token);
    return err::None;
}

ErrorCode endStatement(Interpreter& in, const Token& token, bool) {
    in.nextBlock = jumpTarget(token);
    // Nothing is pushed: the top value (the empty bottom when END stands
    // alone) becomes the target, so the block shows that block index.
    return copyValMatrix(&topSlot(in), token.operand.number, 0.0);
}

ErrorCode forStep(Interpreter& in, const Token& token, const Matrix& nameValue, double a, double b, double c,
                  Matrix*& v) {
    if (ErrorCode error = loopVariable(in, nameValue, v)) return error;
    if (!in.loopFlag) {
        if (b == 0.0) return err::InvalidParameter;
        if (ErrorCode error = copyValMatrix(v, a, 0.0)) return error;
    } else {
        // The body may have made the loop variable a text: it cannot step.
        if (!isNumeric(*v)) return err::InvalidParameter;
        v->re[0] += b;
    }
    const double k = v->re[0];
    if ((b > 0.0 && k > c) || (b <= 0.0 && k < c)) in.nextBlock = jumpTarget(token);
    return err::None;
}

ErrorCode forStatement(Interpreter& in, const Token& token, bool) {
    if (!hasValues(in, 4)) return err::NotEnoughParameters;
    in.top = uint16_t(in.top - 3);
    double a = 0.0, b = 0.0, c = 0.0;
    if (!realOf(in.stack[in.top + 1], a) || !realOf(in.stack[in.top + 2], b) ||
        !realOf(in.stack[in.top + 3], c))
        return err::InvalidParameter;
    Matrix* v = nullptr;
    if (ErrorCode error = forStep(in, token, topSlot(in), a, b, c, v)) return error;
    return assignCopy(topSlot(in), v);
}

ErrorCode returnStatement(Interpreter& in, const Token&, bool) {
    if (!hasValues(in, 1)) return err::NotEnoughParameters;
    if (in.returnHolder)
        if (ErrorCode error = assignCopy(*in.returnHolder, &topSlot(in))) return error;
    --in.top;
    in.nextBlock = -1;
    return err::None;
}

ErrorCode contIfGraphing(Interpreter& in, const Token&, bool) {
    int n = 0;
    if (ErrorCode error = readCount(in, n)) return error;
    if (!in.host->graphShowing()) in.nextBlock = -1;
    if (n == 1) {
        --in.top;
        if (in.returnHolder)
            if (ErrorCode error = assignCopy(*in.returnHolder, &topSlot(in))) return error;
    }
    return err::None;
}

ErrorCode declaration(Interpreter& in, const Token&, bool) {
    if (!hasValues(in, 1)) return err::NotEnoughParameters;
    return isString(topSlot(in)) ? err::None : err::InvalidParameter;
}

ErrorCode funcStatement(Interpreter& in, const Token&, bool) {
    if (!hasValues(in, 1)) return err::NotEnoughParameters;
    if (!isString(topSlot(in))) return err::InvalidParameter;
    return copyValMatrix(&topSlot(in), double(in.host->functionArgumentCount()), 0.0);
}

}  // namespace handlers
