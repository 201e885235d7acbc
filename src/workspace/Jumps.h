// Pairing of the control statements of a block list (IF, ELSE, END, WHILE,
// FOR) and the jump targets written into their operands before a run.
//
// After pairing, a statement's operand holds a block index:
//   IF     the block after its ELSE, or after its END when it has no ELSE
//   ELSE   the block after its END
//   END    of IF/ELSE: the block after itself; of WHILE/FOR: the loop's block
//   WHILE, FOR  the block after their END
// Every statement is first given the index past the last block, so one that
// stays unpaired (an opener never closed, or anything after a pairing error)
// ends the run instead of jumping to whatever an earlier pairing left there.
#pragma once
#include <memory>
#include <span>

#include "language/ErrorCode.h"
#include "workspace/Block.h"

// Statements open at once that pairing can follow.
constexpr int MaxOpenStatements = 20;

// Pairs the statements of `blocks` in order (null blocks and blocks without
// tokens are passed over) and writes their operands. Returns 0, or stops at
// the first fault and returns it, leaving what was paired so far:
//   15 an ELSE whose innermost open statement is not an IF, or an END with
//      nothing open;
//   13 a 21st statement open at once.
// The caller reports the code in the error box; the run goes on regardless.
ErrorCode prepareJumps(std::span<const std::unique_ptr<Block>> blocks);
