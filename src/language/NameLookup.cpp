#include "language/NameLookup.h"

TokenCode lookupChar(Interpreter&, char16_t) { return 0; }
TokenCode lookupName(Interpreter&, const char16_t*) { return 0; }
