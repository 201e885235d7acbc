// The key legend under the block list: what each key of the keypad does at
// the current shift level. Layers, bottom first: the current Library's own
// legend (levels 2-4), the program's artwork for the level (made here from
// the key table at first use), the RPN overlay while RPN entry is in force
// (a badge, and the RPN meanings of the level-1 keys), the indicators for a shift level and help
// mode, and the 3-pixel top and 2-pixel bottom strips in the level's colour.
#pragma once
#include <cstdint>

#include "display/Painter.h"
#include "display/PixelImage.h"
#include "libraries/LibrarySet.h"

namespace legend {
constexpr int Width = 176;
constexpr int Height = 116;
constexpr int ArtTop = 3;       // the artwork's rows 3-113
constexpr int ArtHeight = 111;
constexpr int BottomStripTop = 114;
constexpr int CellWidth = 58;   // the keypad grid the Libraries draw too
constexpr int CellHeight = 27;
constexpr int GridLeft = 1;
constexpr int GridTop = 1;
// The RPN overlay's badge, in the pound key's cell below its face and left
// of the indicators (artwork coordinates).
constexpr int RpnBadgeLeft = 2 * CellWidth + GridLeft + 3;
constexpr int RpnBadgeTop = 3 * CellHeight + GridTop + 16;
}  // namespace legend

struct LegendState {
    int shiftLevel = 0;
    bool helpMode = false;
    bool rpnActive = false;
    LibrarySet* libraries = nullptr;  // null or none loaded: no Library layer
};

// The level brush of shift level 0-4, as 0xRRGGBB.
uint32_t levelColour(int level);

// The program's artwork of a level: 176 x 111, alpha 0 where the Library's
// legend shows through. The labels are drawn over it by paintLegend.
const PixelImage& levelLegend(int level);
// The 16 x 16 indicators: a shift level is chosen, help mode is on.
const PixelImage& shiftIndicator();
const PixelImage& helpIndicator();
// The badge of the RPN overlay, shown while RPN entry is in force.
const PixelImage& rpnBadge();

// Draws the whole legend with its top at y (176 x 116).
void paintLegend(Painter& painter, int y, const LegendState& state);
