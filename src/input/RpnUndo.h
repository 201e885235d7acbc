// The one-level "Undo" of the RPN builder and of commits.
#pragma once
#include "workspace/BlockList.h"

// Reverses what the undo record names (kinds in UndoRecord.h), then the
// record is empty and the list is to be drawn again. Kind 0, or a record
// whose blocks are no longer there, does nothing.
void undoLastOperation(ListContext& cx);
