// The ordering pass: scanned tokens (source order) to evaluation order, as a
// stack machine consumes them. Uses only the class nibble of each code, so
// Library operators take part through their class. Parentheses and ","
// separators are consumed; every other token is copied once. Never fails.
#pragma once
#include <cstddef>

#include "language/Token.h"

// Reads `scanned` up to its 0 token and writes the ordered tokens to `out`,
// followed by a 0 token. `out` needs room for tokenCount(scanned)+1 tokens.
// Returns the number of tokens written before the 0 token. Recursion depth
// grows with the nesting of the input; the tokenizer bounds it.
size_t orderTokens(const Token* scanned, Token* out);

// The two mutually recursive steps of the pass, exposed for tests and the RPN
// builder. `read` is the read position (left on the last token consumed),
// `write` the output position.
struct OrderCursor {
    const Token* read;
    Token* write;
};
int orderOne(OrderCursor& cur, int level);
int orderList(OrderCursor& cur, int level);
