// The function block table: 30 slots of named blocks, filled by loading a
// workspace file. A function block's name is the function's name, its text
// the defining expression and its flags word the parameter count (0-3).
#pragma once
#include <array>
#include <memory>

#include "language/LanguageHost.h"
#include "workspace/Block.h"

class FunctionBlockTable {
public:
    static constexpr int Slots = 30;

    // The block in a slot, or null (also for a slot out of range).
    Block* at(int slot);
    const Block* at(int slot) const;
    // Puts block into the slot (the old one is freed). False for a bad slot.
    bool put(int slot, std::unique_ptr<Block> block);
    // The first slot whose block has exactly this name, -1 for none; sets
    // *paramCount (when given) to that block's flags word.
    int find(const char16_t* name, int* paramCount) const;
    // Fills view from the block in slot; false for an empty or bad slot.
    bool view(int slot, FunctionBlockView& view);
    // Frees every function block.
    void clear();

private:
    std::array<std::unique_ptr<Block>, Slots> slots_;
};
