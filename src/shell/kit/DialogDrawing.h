// Small shapes the kit's controls share, drawn through the Painter with
// one-pixel lines so they stay crisp at every scale.
#pragma once
#include <cstdint>

#include "display/Painter.h"
#include "shell/kit/DialogControl.h"

namespace dialogdraw {
// A one-pixel frame just inside r.
void frame(Painter& painter, const DialogRect& r, uint32_t rgb);
// A solid triangle pointing left (dir -1) or right (dir 1), 9 pixels high,
// centred in r.
void arrow(Painter& painter, const DialogRect& r, int dir, uint32_t rgb);
// A tick mark centred in r, two pixels thick.
void tick(Painter& painter, const DialogRect& r, uint32_t rgb);
// The y at which a RowHeight text cell centres in r.
int textTop(const DialogRect& r);
}  // namespace dialogdraw
