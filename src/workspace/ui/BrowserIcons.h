// The file browser's 12 x 12 icons, our own artwork drawn from the pixel
// tables in BrowserIcons.cpp, indexed as the browser's rows are kinded:
// 0 a file (a page with a folded corner), 1 a folder, 2 the parent (a
// folder with an arrow pointing up).
#pragma once
#include "display/PixelImage.h"

constexpr int BrowserIconSize = 12;
constexpr int BrowserIconCount = 3;

// Icon `index` (0-2); made once.
const PixelImage& browserIcon(int index);
