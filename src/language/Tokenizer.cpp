#include "language/Tokenizer.h"

ErrorCode tokenize(Interpreter&, const char16_t*, Token** out) {
    *out = nullptr;
    return err::Syntax;
}

void releaseTokens(Token* tokens) { delete[] tokens; }

size_t tokenCount(const Token* tokens) {
    size_t n = 0;
    if (tokens)
        while (tokens[n].code) ++n;
    return n;
}
