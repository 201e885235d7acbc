/*
 * Matches a line's postfix tokens against a few fixed patterns; a line that fits none keeps the
 * shape Tokens.
 */
#include "language/CompiledLine.h"

namespace {

bool isOperand(TokenCode code) { return code == tc::Number || code == tc::Variable || code == tc::ImaginaryUnit; }

bool isOperator(TokenCode code) {
    return code == tc::Add || code == tc::Subtract || code == tc::Multiply || code == tc::Divide;
}

using Shape = CompiledLine::Shape;

}  // namespace

void compileLine(const Token* t, CompiledLine& line) {
    line.clear();
    // Set before the early returns, so sorts() also holds for a line left as Tokens.
    line.source = t;
    // The && chain stops at the first mismatch, so nothing past End is read.
    if (t[0].code == tc::String && t[0].operand.text && isOperand(t[1].code) && isOperand(t[2].code) &&
        isOperand(t[3].code) && t[4].code == tc::For && t[5].code == tc::End) {
        line.shape = Shape::Loop;
        return;
    }
    if ((t[0].code == tc::EndStatement || t[0].code == tc::Else) && t[1].code == tc::End) {
        line.shape = Shape::Jump;
        return;
    }
    if (!isOperand(t[0].code)) return;
    unsigned n = 1;
    // For x=5 the tokens are 5, count, Assign: the count is a Number too, but no operator follows,
    // so n stays 1. For a+b they are a, b, +, so n is 3.
    if (isOperand(t[1].code) && isOperator(t[2].code)) n = 3;
    line.operands = uint8_t(n == 1 ? 1 : 2);
    line.statement = uint8_t(n);
    const TokenCode next = t[n].code;
    if (next == tc::End)
        line.shape = Shape::Value;
    else if (next == tc::Number && t[n + 1].code == tc::Assign && t[n + 2].code == tc::End)
        line.shape = Shape::Assign;
    else if ((next == tc::If || next == tc::While) && t[n + 1].code == tc::End)
        line.shape = Shape::Branch;
}
