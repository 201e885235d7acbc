/*
 * Edits the list of blocks while keeping its three indexes, the edit line and the display in step
 * with it. Each insertion or deletion first changes the vector and the indexes, then shows the
 * active block and, except in dropFirstBlock, refreshes the display. The two bulk deletions commit
 * the edit line and ask the user before removing their range. Copying and pasting go through a
 * separate held block, which shares no storage with the list.
 */
#include "workspace/BlockList.h"

#include <algorithm>

const char16_t* const DeleteAboveQuestion = u"Do you want to delete all blocks above this one?";
const char16_t* const DeleteBelowQuestion = u"Do you want to delete all blocks below this one?";

namespace {
constexpr const char16_t* Caption = u"Sumora";

// Keeps the indexes inside the list after blocks went away.
void clampIndexes(BlockList& list) {
    // The maximum with 0 keeps the clamp range valid; ansIndex is limited only from above because
    // -1 has a meaning of its own.
    const int16_t last = int16_t(std::max(0, list.count() - 1));
    list.activeIndex = std::clamp<int16_t>(list.activeIndex, 0, last);
    list.firstVisible = std::clamp<int16_t>(list.firstVisible, 0, last);
    if (list.ansIndex > last) list.ansIndex = last;
}

// What every delete command does last.
void afterDelete(ListContext& cx) {
    showActiveBlock(cx);
    cx.metrics.refreshRpnIndicator();
    cx.metrics.updateScrollBar();
    cx.ui.requestRepaint();
    cx.undo.kind = 0;
}
}  // namespace

BlockList::BlockList() { reset(); }

void BlockList::reset() {
    blocks.clear();
    blocks.reserve(SlotCapacity);
    blocks.push_back(std::make_unique<Block>());
    activeIndex = 0;
    ansIndex = -1;
    firstVisible = 0;
}

int16_t activeIndex(const BlockList& list) { return list.activeIndex; }

void showActiveBlock(ListContext& cx) {
    const Block* b = cx.list.active();
    cx.editLine.setText(b && b->text ? std::u16string_view(*b->text) : std::u16string_view());
}

void insertBlock(ListContext& cx, int i) {
    BlockList& list = cx.list;
    i = std::clamp(i, 0, int(list.count()));
    int place = i;
    if (list.count() < BlockList::InsertLimit) {
        list.blocks.insert(list.blocks.begin() + i, std::make_unique<Block>());
    } else if (i == 0) {
        list.blocks[0] = std::make_unique<Block>();
    } else {
        // The first block goes; those before place i move down one, so the
        // new block lands just before the block that was at i.
        list.blocks.erase(list.blocks.begin());
        // With 100 blocks and i 40, the erase moves old block 40 to 39; inserting at 39 puts it
        // back at 40, and the count stays 100.
        place = i - 1;
        list.blocks.insert(list.blocks.begin() + place, std::make_unique<Block>());
    }
    // The new block takes the angle mode of the block before it and becomes
    // active. (In a full list that is place i-1: taking i would put the
    // caret on the old block and clear its degrees bit.)
    if (place > 0) {
        Block& fresh = *list.blocks[size_t(place)];
        const Block& before = *list.blocks[size_t(place - 1)];
        fresh.flags = (fresh.flags & ~blockflag::Degrees) | (before.flags & blockflag::Degrees);
    }
    list.activeIndex = int16_t(place);
    clampIndexes(list);
    showActiveBlock(cx);
    cx.metrics.refreshRpnIndicator();
    cx.metrics.updateScrollBar();
    cx.ui.requestRepaint();
}

void dropFirstBlock(ListContext& cx) {
    BlockList& list = cx.list;
    if (list.count() < 2) return;
    // When block 0 is active or first visible, that index stays 0 and names the next block; an
    // ansIndex of 0 becomes -1, since that answer is gone.
    list.blocks.erase(list.blocks.begin());
    list.activeIndex = int16_t(std::max(0, list.activeIndex - 1));
    list.firstVisible = int16_t(std::max(0, list.firstVisible - 1));
    // The ANS block moved down with the others.
    if (list.ansIndex >= 0) --list.ansIndex;
    showActiveBlock(cx);
}

void deleteBlock(ListContext& cx, int i) {
    BlockList& list = cx.list;
    if (list.count() < 2 || i < 0 || i >= list.count()) return;
    // Deleting block 2 while 5 is active makes the active index 4, still the same block; deleting
    // the active block itself selects the one after it, or the new last one.
    if (i < list.activeIndex) --list.activeIndex;
    list.blocks.erase(list.blocks.begin() + i);
    if (list.activeIndex >= list.count()) list.activeIndex = int16_t(list.count() - 1);
    clampIndexes(list);
    afterDelete(cx);
}

void deleteBlocksAbove(ListContext& cx, int i) {
    commitEditLine(cx, CommitStore);
    BlockList& list = cx.list;
    // The range is checked only after the commit, which can itself change the number of blocks.
    if (list.count() < 2 || i <= 0 || i >= list.count()) return;
    if (cx.ui.messageBox(DeleteAboveQuestion, Caption, UiIcon::Exclamation, UiButtons::YesNo) !=
        UiAnswer::Yes)
        return;
    list.blocks.erase(list.blocks.begin(), list.blocks.begin() + i);
    list.activeIndex = 0;
    list.firstVisible = 0;
    // For i 5, an ANS block at 7 moves to 2, while one at 3 was deleted and gives -1.
    list.ansIndex = int16_t(list.ansIndex >= i ? list.ansIndex - i : -1);
    clampIndexes(list);
    afterDelete(cx);
}

void deleteBlocksBelow(ListContext& cx, int i) {
    commitEditLine(cx, CommitStore);
    BlockList& list = cx.list;
    if (list.count() < 2 || i < 0 || i >= list.count()) return;
    if (cx.ui.messageBox(DeleteBelowQuestion, Caption, UiIcon::Exclamation, UiButtons::YesNo) !=
        UiAnswer::Yes)
        return;
    list.blocks.erase(list.blocks.begin() + i + 1, list.blocks.end());
    // With i 3, an active block 6 is gone and 3 takes over; clampIndexes then limits the other two
    // indexes to 3.
    if (list.activeIndex > i) list.activeIndex = int16_t(i);
    clampIndexes(list);
    afterDelete(cx);
}

void copyToHeld(const BlockList& list, int i, std::unique_ptr<Block>& held) {
    const Block* source = list.at(i);
    if (!source) return;
    auto copy = std::make_unique<Block>();
    copyBlock(*source, *copy);
    held = std::move(copy);
}

void pasteFromHeld(ListContext& cx, int i, const Block* held) {
    BlockList& list = cx.list;
    if (!held || !list.at(i)) return;
    auto copy = std::make_unique<Block>();
    copyBlock(*held, *copy);
    list.blocks[size_t(i)] = std::move(copy);
    // Only the active block is mirrored in the edit line, so a paste elsewhere leaves the line
    // being typed alone.
    if (i == list.activeIndex) showActiveBlock(cx);
    cx.ui.requestRepaint();
}
