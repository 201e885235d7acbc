/*
 * Renders a token array as text by walking it to the 0 code. Each code is printed in hexadecimal,
 * then its table row decides how the operand union is read, so text pointers and numbers are not
 * confused.
 */
#include "language/TokenDump.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "language/TokenTable.h"
#include "platform/Text.h"

namespace {

// Whole numbers in plain digits (argument counts, indexes, 4294967295),
// everything else in the shortest text that reads back the same.
void appendNumber(std::string& out, double v) {
    char buf[32];
    // The size test keeps the cast to long long in range. Infinity fails it and NaN fails the
    // equality, so both take the general path below.
    if (v == std::trunc(v) && std::fabs(v) < 1e15) {
        auto r = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
        // The cast turns -0.0 into plain 0, so its sign is written by hand.
        if (v == 0 && std::signbit(v)) out += '-';
        out.append(buf, r.ptr);
        return;
    }
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

OperandKind operandKind(TokenCode code) {
    // Library codes and function blocks have no row; as None they still show a non-zero operand.
    if (const TokenInfo* info = findTokenInfo(code)) return info->operand;
    return OperandKind::None;
}

}  // namespace

std::string dumpTokens(const Token* tokens) {
    std::string out;
    if (!tokens) return out;
    for (const Token* t = tokens; t->code; ++t) {
        if (t != tokens) out += ' ';
        char hex[16];
        std::snprintf(hex, sizeof hex, "%X", unsigned(t->code));
        out += hex;
        switch (operandKind(t->code)) {
        case OperandKind::Number:
        case OperandKind::AnswerNumber:
            out += '(';
            appendNumber(out, t->operand.number);
            out += ')';
            break;
        case OperandKind::VariableIndex:
            out += "(#";
            appendNumber(out, t->operand.number);
            out += ')';
            break;
        case OperandKind::OwnedText:
            out += "(\"";
            out += toUtf8(t->operand.text ? std::u16string_view(t->operand.text) : u"");
            out += "\")";
            break;
        case OperandKind::SharedName:
            out += '(';
            out += toUtf8(t->operand.text ? std::u16string_view(t->operand.text) : u"");
            out += ')';
            break;
        case OperandKind::BlockIndex:
        case OperandKind::None:
            // Only shown when set (linked statements, Library tokens with data).
            if (t->operand.number != 0) {
                // An END linked to block 3 reads E00(3); a target of 0 looks like an unlinked one.
                out += '(';
                appendNumber(out, t->operand.number);
                out += ')';
            }
            break;
        }
    }
    return out;
}
