// The token cursor of the entry line: after every key the token just before
// the caret is selected, so the last thing typed is highlighted, Back
// deletes it whole, and Left and Right step the highlight token by token.
// A token is a run of the letters A-Z and a-z, or one other character.
#pragma once
#include "workspace/EditLine.h"

// -1: selects the token that ends where the selection starts (an empty
// selection at 0 when it starts there). +1: the token that starts where the
// selection ends (nothing past the end). Reads at most 199 characters.
void selectTokenAtCaret(EditLine& line, int direction);

// The selection collapses to its end.
void collapseSelectionToEnd(EditLine& line);
