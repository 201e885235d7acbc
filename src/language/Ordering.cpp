#include "language/Ordering.h"

namespace {

int bindingPower(const Token& t) { return int(tc::tokenClass(t.code)) + 3; }

// The token after the read position. Only asked while the read position is
// on a token other than the ending 0, so the next one always exists.
int nextPower(const OrderCursor& cur) { return bindingPower(cur.read[1]); }

void emit(OrderCursor& cur, const Token& t) { *cur.write++ = t; }

// Binding power of the operators that consume operands after them.
int operatorPower(unsigned cls) {
    switch (cls) {
    case tc::Additive: return 4;
    case tc::Multiplicative: return 5;
    case tc::Higher: return 6;
    default: return 8;  // tc::Function
    }
}

}  // namespace

// A result of 0 (the end, or a class the pass does not know) always leaves the
// read position where it stopped and is passed straight up, so no step ever
// looks past the ending token.
int orderOne(OrderCursor& cur, int level) {
    const Token t = *cur.read;
    if (t.code == tc::End) return 0;
    const unsigned cls = tc::tokenClass(t.code);
    switch (cls) {
    case tc::Operand: {
        if (t.code == tc::Range) {
            int r = 3;
            do {
                ++cur.read;
                r = orderOne(cur, r);
            } while (r > 3);
            // Written even with no operand after it ("5:" at the end), so that
            // the evaluator reports the missing operand instead of a value.
            emit(cur, t);
            if (r == 0) return 0;
            return r == 1 ? 1 : nextPower(cur);
        }
        if (t.code != tc::Separator) emit(cur, t);
        return nextPower(cur);
    }
    case tc::Additive:
    case tc::Multiplicative:
    case tc::Higher:
    case tc::Function: {
        const int power = operatorPower(cls);
        // A tighter operator is waiting for its operand (malformed input such
        // as "2*/3"): it writes itself first and this token is skipped.
        if (level > power) return level;
        int r = power;
        do {
            ++cur.read;
            r = orderOne(cur, r);
        } while (r > power);
        emit(cur, t);
        return r;
    }
    case tc::Postfix:
        emit(cur, t);
        return nextPower(cur);
    case tc::Paren: {
        if (t.code != tc::OpenParen) return 1;
        ++cur.read;
        if (orderList(cur, 2) == 0) return 0;
        --cur.read;  // back onto the ")"
        int r = nextPower(cur);
        return r == bindingPower(Token{tc::OpenParen, 0, {}}) ? 3 : r;
    }
    default:
        return 0;
    }
}

int orderList(OrderCursor& cur, int level) {
    for (;;) {
        int r = orderOne(cur, level);
        if (r == 0) return 0;
        ++cur.read;
        if (r == 1) return 1;
        level = r;
    }
}

size_t orderTokens(const Token* scanned, Token* out) {
    OrderCursor cur{scanned, out};
    orderList(cur, 2);
    *cur.write = Token{};
    return size_t(cur.write - out);
}
