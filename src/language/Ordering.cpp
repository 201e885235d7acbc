#include "language/Ordering.h"

int orderOne(OrderCursor&, int) { return 0; }
int orderList(OrderCursor&, int) { return 0; }
size_t orderTokens(const Token*, Token* out) {
    out[0] = Token{};
    return 0;
}
