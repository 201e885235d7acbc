// Error messages: the program's own table and a Library's string table.
#pragma once
#include <string>

#include "language/ErrorCode.h"
#include "language/LanguageHost.h"
#include "platform/Ui.h"

// The program's own message for `number` (below 100), or null when it has
// none.
const char16_t* ownMessage(unsigned number);

// The text showError shows: message numbers below 100 from the program's
// table ("Unknown error" when absent), 100 and up from the string table of
// the Library in the high byte ("Unknown library error" when absent); at most
// 50 characters.
std::u16string errorMessage(LanguageHost& host, ErrorCode code);

// A message box with that text, caption "Error", an OK button and the
// exclamation icon.
void showError(Ui& ui, LanguageHost& host, ErrorCode code);
