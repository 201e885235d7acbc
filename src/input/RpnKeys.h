// What keys mean in RPN entry: the keypad's second functions that go to
// the expression builder, with the faces the legend's RPN overlay shows,
// and the PC characters that act as operator keys.
#pragma once
#include <span>
#include <string_view>

#include "input/KeyCodes.h"
#include "language/Interpreter.h"

enum class RpnAction {
    Operator,    // the builder with the key's second-function text
    ChangeSign,  // of the number being typed, or of T
    Swap,        // the entry and T, or T and S
};

struct RpnKeyRow {
    HandheldKey key;
    RpnAction action;
    const char16_t* face;  // at shift level 1 in RPN entry
};

// Every key whose level-1 function is the builder's in RPN entry (the
// rows of the key table marked rpnBuilder), in key order.
std::span<const RpnKeyRow> rpnKeyTable();
// The row of `key`, or null when the key types as in algebraic entry.
const RpnKeyRow* rpnKey(HandheldKey key);

// Whether a character typed on the PC in RPN entry is an operator key:
// "+ - * /", and "^" when a Library claims it -- unless there is nothing to
// join (no T, or with an empty entry no S: -3 starts a number), and a "+"
// or "-" right after an exponent's "E" (1E-3) stays a character too.
// `caret` is where it would be typed in `entry`; `stackBlocks` the blocks
// above the entry.
bool typedAsOperator(Interpreter& in, char16_t ch, std::u16string_view entry, int caret, int stackBlocks);
// A typed character that opens a string or index literal, during which RPN
// entry rests: '"' and '['.
constexpr bool opensLiteral(char16_t ch) { return ch == u'"' || ch == u'['; }
