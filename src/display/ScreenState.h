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
