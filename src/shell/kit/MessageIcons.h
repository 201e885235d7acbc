// The message boxes' icons, our own 16 x 16 artwork: information (a blue
// disc with an "i"), question (a blue disc with a "?"), exclamation (a
// yellow warning triangle with a "!"), error (a red disc with an "x").
#pragma once
#include "display/PixelImage.h"
#include "platform/Ui.h"

constexpr int MessageIconSize = 16;

// The icon for `icon`, made once; null for UiIcon::None.
const PixelImage* messageIcon(UiIcon icon);
