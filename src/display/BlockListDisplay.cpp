#include "display/BlockListDisplay.h"

int BlockListDisplay::blockHeight(const Block&, bool) const { return 2 * screen::LineHeight; }

void BlockListDisplay::paint(Painter& painter) {
    painter.fillRect(0, 0, screen::Width, screen_.listAreaHeight, 0xC0C0C0);
}
