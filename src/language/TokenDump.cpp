#include "language/TokenDump.h"

std::string dumpTokens(const Token*) { return {}; }
