// The message shown when a tap on the screen stops a script run or a
// workspace-function call.
#pragma once
#include <string>
#include <string_view>

#include "platform/Ui.h"

extern const char16_t* const AbortCaption;  // "Sumora"

// "Script aborted on line N because the screen was tapped" for a run of the
// main list (functionName null), "\"Name\" aborted on line N because the
// screen was tapped" for a workspace function; N is blockIndex + 1.
std::u16string abortMessage(const char16_t* functionName, int blockIndex);

// Shows that message with the caption "Sumora" and an OK button.
void showAbortMessage(Ui& ui, const char16_t* functionName, int blockIndex);
