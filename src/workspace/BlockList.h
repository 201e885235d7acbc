// The workspace's ordered list of blocks and its operations.
//
// The list owns its blocks. It always holds at least one block once made;
// activeIndex names the block mirrored in the edit line, ansIndex the block
// whose answer ANS yields (-1 none; block i is evaluated with i-1), and
// firstVisible the first block the display draws.
//
// Size limits: insertBlock on a list of 100 or more drops the first block;
// commitEditLine may grow the list to 101 blocks and drops the first block
// when it would reach 102.
//
// The operations that touch the edit line, the display or the user get them
// through a ListContext, which the Program builds from its own parts.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "language/Interpreter.h"
#include "platform/Ui.h"
#include "workspace/Block.h"
#include "workspace/EditLine.h"
#include "workspace/ListMetrics.h"
#include "workspace/UndoRecord.h"

struct BlockList {
    static constexpr int SlotCapacity = 104;
    static constexpr int MaxBlocks = 101;    // commit drops the first block beyond this
    static constexpr int InsertLimit = 100;  // insert drops the first block from this count

    std::vector<std::unique_ptr<Block>> blocks;
    int16_t activeIndex = 0;
    int16_t ansIndex = -1;
    int16_t firstVisible = 0;

    BlockList();  // one empty block, indexes 0, ANS -1

    int16_t count() const { return int16_t(blocks.size()); }
    // The block at i, or null outside the list.
    Block* at(int i) { return i >= 0 && i < count() ? blocks[size_t(i)].get() : nullptr; }
    const Block* at(int i) const {
        return i >= 0 && i < count() ? blocks[size_t(i)].get() : nullptr;
    }
    Block* active() { return at(activeIndex); }

    // Frees every block and leaves one empty block, indexes 0 and ANS -1.
    void reset();
};

// What the list operations reach beyond the list. Built fresh for each call.
struct ListContext {
    BlockList& list;
    Interpreter& interp;
    EditLine& editLine;
    ListMetrics& metrics;
    Ui& ui;
    UndoRecord& undo;
    bool& scriptAborted;  // cleared before each block a commit or full evaluation runs
    bool rpnMode = false;
};

// ---- Indexes and the edit line ----

// The active index; the ANS index becomes i, or -1 when bit 15 of i is set.
int16_t activeIndex(const BlockList& list);
inline void setAnsIndex(BlockList& list, int i) {
    list.ansIndex = (i & 0x8000) ? int16_t(-1) : int16_t(i);
}

// The edit line shows the active block's text (empty when it has none).
void showActiveBlock(ListContext& cx);

// ---- Adding and removing blocks (the Eqn. menu) ----

// "Insert Eqn.": a new empty block before block i, which becomes active.
// With 100 or more blocks the first block is freed first (at i 0 the new
// block takes its place). i is clamped into 0..count.
void insertBlock(ListContext& cx, int i);
// Frees block 0 (when at least two blocks); the indexes follow.
void dropFirstBlock(ListContext& cx);
// "Delete Eqn.": frees block i (when at least two blocks).
void deleteBlock(ListContext& cx, int i);
// "All Above": after a CommitStore and a Yes to the question, frees
// blocks 0..i-1. "All Below": likewise frees blocks i+1..count-1.
void deleteBlocksAbove(ListContext& cx, int i);
void deleteBlocksBelow(ListContext& cx, int i);
// Their questions (caption "Sumora").
extern const char16_t* const DeleteAboveQuestion;
extern const char16_t* const DeleteBelowQuestion;

// ---- Copy and paste through the held block ----

// "Copy Eqn." / "Paste Eqn.".
void copyToHeld(const BlockList& list, int i, std::unique_ptr<Block>& held);
void pasteFromHeld(ListContext& cx, int i, const Block* held);

// ---- Committing and evaluating (BlockListCommit.cpp) ----

// Commits the edit line into the active block. CommitExecute (EXE) executes
// it: on the last block a new block is appended and normally becomes active;
// elsewhere the later blocks are evaluated again. CommitStore stores it in
// place and evaluates the later blocks. False (nothing done) when no block
// is active.
constexpr int CommitExecute = 0;
constexpr int CommitStore = 2;
bool commitEditLine(ListContext& cx, int form);

// Evaluates every block in order (after loading and at start-up); the
// last block becomes active and first visible.
void evaluateAllBlocks(ListContext& cx);
