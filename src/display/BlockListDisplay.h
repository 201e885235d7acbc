// The block list as the screen shows it: how tall each block is drawn, the
// drawing of the visible blocks from firstVisible down with the entry line
// over the active one, and the answer lines as drawn. It is the list
// operations' ListMetrics.
//
// Uses (never owns) the list, the format settings, the screen state (it
// records the active block's top there), the entry line (it places and
// draws it), the text metrics of the window's fonts and the language host
// that names error states; all must outlive it.
#pragma once
#include <string>
#include <vector>

#include "display/EntryLine.h"
#include "display/Painter.h"
#include "display/ScreenState.h"
#include "display/ScrollBar.h"
#include "format/FormatSettings.h"
#include "language/LanguageHost.h"
#include "workspace/BlockList.h"
#include "workspace/ListMetrics.h"

class BlockListDisplay final : public ListMetrics {
public:
    static constexpr uint32_t ListBackground = 0xC0C0C0;
    static constexpr uint32_t ActiveBackground = 0xFFFFFF;

    BlockListDisplay(BlockList& list, const FormatSettings& formats, ScreenState& screen, EntryLine& entryLine,
                     const TextMetrics& metrics, LanguageHost& messages)
        : list_(list),
          formats_(formats),
          screen_(screen),
          entryLine_(entryLine),
          metrics_(metrics),
          messages_(messages) {}

    // Pixels the block takes; the active block grows with the entry line's
    // extra lines and gives up answer lines for them.
    int blockHeight(const Block& block, bool isActive) const override;
    int listAreaHeight() const override { return screen_.listAreaHeight; }

    // Draws block at top and returns its bottom (top + blockHeight). The
    // active block gets the entry line over its text. Sets the block's
    // CutShort flag when ".." was drawn, clears it otherwise.
    int drawBlock(Painter& painter, Block& block, int top, bool isActive);

    // Draws the list area from firstVisible, records the active block's top
    // (-1 when it was not drawn) and shows or hides the entry line.
    void paint(Painter& painter);

    // The lines under the block's text as drawn now: each line's texts in
    // drawing order, joined by a blank ("2x3 1.0000", "c2: 2.0000", ..).
    std::vector<std::u16string> answerLines(const Block& block) const;

    // The scroll bar as the list stands: range 0 to count - 1, page 1,
    // position firstVisible.
    ScrollBarState scrollBar() const;

private:
    int extraLines(bool isActive) const;
    int rowsShown(bool isActive) const;
    // The drawing of drawBlock without touching the block or the entry
    // line; cutShort says whether ".." was drawn.
    int drawBlockOn(Painter& painter, const Block& block, int top, bool isActive, bool& cutShort) const;
    void drawAnswer(Painter& painter, const Block& block, int y, bool isActive, uint32_t background,
                    bool& cutShort) const;

    BlockList& list_;
    const FormatSettings& formats_;
    ScreenState& screen_;
    EntryLine& entryLine_;
    const TextMetrics& metrics_;
    LanguageHost& messages_;
};
