// The block list as the screen shows it: how tall each block is drawn, and
// the drawing of the visible blocks, the entry line over the active one and
// the scroll bar. It is the list operations' ListMetrics.
#pragma once
#include "display/EntryLine.h"
#include "display/Painter.h"
#include "display/ScreenState.h"
#include "format/FormatSettings.h"
#include "workspace/BlockList.h"
#include "workspace/ListMetrics.h"

class BlockListDisplay final : public ListMetrics {
public:
    BlockListDisplay(const BlockList& list, const FormatSettings& formats, ScreenState& screen,
                     const EntryLine& entryLine, const TextMetrics& metrics)
        : list_(list), formats_(formats), screen_(screen), entryLine_(entryLine), metrics_(metrics) {}

    int blockHeight(const Block& block, bool isActive) const override;
    int listAreaHeight() const override { return screen_.listAreaHeight; }

    // Draws the list area (and records the active block's top in the screen state).
    void paint(Painter& painter);

private:
    const BlockList& list_;
    const FormatSettings& formats_;
    ScreenState& screen_;
    const EntryLine& entryLine_;
    const TextMetrics& metrics_;
};
