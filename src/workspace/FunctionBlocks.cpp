/*
 * Holds the function blocks by slot number and owns them. Callers look a name up with find and
 * pass the slot it returns to at or view, both of which tolerate its -1.
 */
#include "workspace/FunctionBlocks.h"

Block* FunctionBlockTable::at(int slot) {
    return slot >= 0 && slot < Slots ? slots_[size_t(slot)].get() : nullptr;
}

const Block* FunctionBlockTable::at(int slot) const {
    return slot >= 0 && slot < Slots ? slots_[size_t(slot)].get() : nullptr;
}

bool FunctionBlockTable::put(int slot, std::unique_ptr<Block> block) {
    if (slot < 0 || slot >= Slots) return false;
    slots_[size_t(slot)] = std::move(block);
    return true;
}

int FunctionBlockTable::find(const char16_t* name, int* paramCount) const {
    if (!name) return -1;
    for (int k = 0; k < Slots; ++k) {
        const Block* b = slots_[size_t(k)].get();
        // With duplicate names the lowest slot wins; when nothing matches, *paramCount is left
        // untouched.
        if (b && b->name && *b->name == name) {
            if (paramCount) *paramCount = int(b->flags);
            return k;
        }
    }
    return -1;
}

bool FunctionBlockTable::view(int slot, FunctionBlockView& view) {
    Block* b = at(slot);
    if (!b) return false;
    // The view takes over the block's pointers, so refill it after a put or clear on this slot.
    view.tokens = b->tokens;
    view.answer = b->answer;
    view.paramCount = int(b->flags);
    return true;
}

void FunctionBlockTable::clear() {
    for (auto& slot : slots_) slot.reset();
}
