// "Clear Variables": empties every global variable and keeps only the names
// still referred to, so the table fills from the bottom again.
#pragma once
#include <vector>

#include "language/Interpreter.h"
#include "workspace/BlockList.h"

// Entries kept: 0 and 1 (sX, sY), those named x y z t, and every entry a
// variable-reference token (library 0, code 0x200, 0x505 or 0xBF5, index
// 0..99) of `blocks` names. Every entry's value is released; kept entries
// move down in order and x y z t, sX and sY become 0. The tokens of `blocks`
// are renumbered to the new indexes.
//
// `blocks` must hold every block whose tokens live on: the list's blocks,
// and also the function blocks and the held block, whose compiled indexes
// would otherwise name the wrong variables afterwards. Null entries are
// skipped.
void compactVariables(Interpreter& in, const std::vector<Block*>& blocks);
// The list's blocks only.
void compactVariables(Interpreter& in, BlockList& list);
