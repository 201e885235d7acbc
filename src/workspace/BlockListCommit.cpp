// commitEditLine and evaluateAllBlocks: the two operations that evaluate the
// list, and the bit of scrolling that commit does.
#include <algorithm>

#include "workspace/BlockList.h"

namespace {
constexpr int LineHeight = 16;
constexpr int ScrollTrigger = 4 * LineHeight;  // four text lines

// The scroll offset: how far below the top of the list area the active block
// starts, i.e. the heights of the blocks drawn above it.
int scrollOffset(const ListContext& cx) {
    const BlockList& list = cx.list;
    int offset = 0;
    for (int k = list.firstVisible; k < list.activeIndex; ++k)
        if (const Block* b = list.at(k)) offset += cx.metrics.blockHeight(*b, false);
    return offset;
}

void recordUndo(ListContext& cx, int form, const std::u16string& line, bool onLast) {
    UndoRecord& undo = cx.undo;
    if (form != CommitExecute) {
        undo.clear();
        return;
    }
    if (cx.rpnMode && onLast) return;
    if (onLast) {
        undo.kind = 1;
        undo.text = line.substr(0, MaxBlockText);
    } else {
        const Block* b = cx.list.active();
        undo.text = b && b->text ? *b->text : std::u16string();
        undo.kind = int16_t(-(cx.list.activeIndex + 1));
    }
}

// Commit on a block that is not the last (or a CommitStore): later blocks again.
void evaluateLaterBlocks(ListContext& cx) {
    BlockList& list = cx.list;
    const Block& active = *list.active();
    if (list.firstVisible < list.activeIndex &&
        cx.metrics.blockHeight(active, true) + scrollOffset(cx) > ScrollTrigger)
        ++list.firstVisible;
    for (int k = list.activeIndex + 1; k < list.count(); ++k) {
        Block& b = *list.blocks[size_t(k)];
        if (b.flags & blockflag::Skip) continue;
        evaluateBlock(cx.interp, b);
        setAnsIndex(list, k);
    }
    setAnsIndex(list, list.activeIndex);
}

// Form 0 on the last block: a new block after it.
void appendAfterActive(ListContext& cx) {
    BlockList& list = cx.list;
    auto fresh = std::make_unique<Block>();
    const Block& active = *list.active();
    fresh->flags = active.flags & blockflag::Degrees;
    const int area = cx.metrics.listAreaHeight();
    const int pair = cx.metrics.blockHeight(active, false) + cx.metrics.blockHeight(*fresh, true);
    list.blocks.push_back(std::move(fresh));
    while (list.firstVisible < list.activeIndex && pair + scrollOffset(cx) > area)
        ++list.firstVisible;
    if (pair <= area) ++list.activeIndex;
    showActiveBlock(cx);
    if (list.count() > BlockList::MaxBlocks) dropFirstBlock(cx);
    cx.metrics.updateScrollBar();
}
}  // namespace

bool commitEditLine(ListContext& cx, int form) {
    BlockList& list = cx.list;
    cx.scriptAborted = false;
    if (!list.active()) return false;
    setAnsIndex(list, list.activeIndex - 1);

    // The whole line is read: a line over 99 characters is refused by
    // setBlockText (error 7) rather than cut and evaluated as a different
    // expression.
    const std::u16string line = cx.editLine.text();
    const bool onLast = list.activeIndex == list.count() - 1;
    recordUndo(cx, form, line, onLast);

    Block& active = *list.active();
    setBlockText(cx.interp, active, line);
    evaluateBlock(cx.interp, active);
    setAnsIndex(list, list.activeIndex);

    if (!onLast || form != CommitExecute)
        evaluateLaterBlocks(cx);
    else
        appendAfterActive(cx);

    cx.ui.requestRepaint();
    return true;
}

void evaluateAllBlocks(ListContext& cx) {
    BlockList& list = cx.list;
    setAnsIndex(list, -1);
    // The count is read again before each block: a script may change the list.
    for (int i = 0; i < list.count(); ++i) {
        cx.scriptAborted = false;
        evaluateBlock(cx.interp, *list.blocks[size_t(i)]);
        setAnsIndex(list, i);
    }
    const int16_t last = int16_t(std::max(0, list.count() - 1));
    list.firstVisible = last;
    list.activeIndex = last;
    showActiveBlock(cx);
    cx.metrics.updateScrollBar();
    cx.ui.requestRepaint();
}
