// What the RPN builder and its Undo do to one stack block.
#pragma once
#include <string_view>

#include "workspace/BlockList.h"

// Block i (when there is one) gets `text` and is evaluated with block i-1
// as ANS; afterwards ANS is block i.
void setAndEvaluate(ListContext& cx, int i, std::u16string_view text);
// The block gives up its text (null) and its answer is the scalar 0: an
// entry block again.
void releaseText(Block& block);
