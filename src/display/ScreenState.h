// The window's layout state the list, the legend and the commands share.
#pragma once
#include "display/ScreenGeometry.h"

struct ScreenState {
    bool fullScreen = false;                       // not saved; starts off
    int listAreaHeight = screen::ListAreaWithLegend;
    int activeTop = -1;                            // of the last paint; -1 not drawn
    bool graphVisible = false;
    bool legendVisible = true;
    int legendY = screen::LegendY;
    int entryLineCount = 0;                        // last known, at most 3
};

// In full screen the legend comes up over the list where it leaves the
// active block in sight: in its usual place while the block starts above
// y 112, at the top of the screen when it starts lower.
inline void raiseLegend(ScreenState& s) {
    constexpr int LegendAtTopFrom = 112;  // the active block's top
    s.legendVisible = true;
    s.legendY = s.activeTop < LegendAtTopFrom ? screen::LegendY : screen::LegendRaisedY;
}
