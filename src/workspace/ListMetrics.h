// What the list operations need of the block list display: the drawn height
// of a block and the height of the list area (pixels), and the notifications
// the display acts on. The window implements it with its fonts; the command
// line and tests use FixedListMetrics.
#pragma once

struct Block;

class ListMetrics {
public:
    virtual ~ListMetrics() = default;
    virtual int blockHeight(const Block& block, bool isActive) const = 0;
    virtual int listAreaHeight() const = 0;
    // The scroll bar should show the list's count and first visible block.
    virtual void updateScrollBar() {}
    // The RPN entry indicator follows whether the active block is the last.
    virtual void refreshRpnIndicator() {}
};
