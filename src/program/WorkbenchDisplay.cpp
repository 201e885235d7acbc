// The workbench's screen: painting, the list's scroll bar and the entry
// line's limit and line count.
#include <algorithm>

#include "display/LegendArt.h"
#include "display/ScreenGeometry.h"
#include "language/Errors.h"
#include "program/Workbench.h"

void Workbench::paint(Painter& painter) {
    if (screen_.graphVisible) {
        graph_.paint(painter);
        return;
    }
    display_.paint(painter);
    drawScrollBar(painter, display_.scrollBar(), scrollBarRect());
    const int area = screen_.listAreaHeight;
    // The row under the scroll bar belongs to the list's background.
    painter.fillRect(screen::ScrollBarX, area - 1, screen::ScrollBarWidth, 1, BlockListDisplay::ListBackground);
    // Below the list: the key legend covers this when it is shown.
    painter.fillRect(0, area, screen::Width, screen::Height - area, BlockListDisplay::ListBackground);
    if (screen_.legendVisible)
        paintLegend(painter, screen_.legendY,
                    LegendState{keys_.shiftLevel(), keys_.helpMode(), rpnActive(), &program_.libraries()});
}

ScrollBarRect Workbench::scrollBarRect() const {
    return ScrollBarRect{screen::ScrollBarX, 0, screen::ScrollBarWidth, screen_.listAreaHeight - 1};
}

void Workbench::scroll(ScrollRequest request, int position) {
    const ScrollBarState bar = display_.scrollBar();
    const int moved = scrolledPosition(bar, request, position);
    if (moved == bar.position) return;
    program_.blockList().firstVisible = int16_t(moved);
    shell_.repaintList();
}

void Workbench::updateScrollBar() { shell_.repaintList(); }

void Workbench::wireEntryLine() {
    entryLine_.onLimit = [this] { showError(program_.ui(), program_, err::TooLong); };
    entryLine_.onChange = [this] { entryLineChanged(); };
}

// A change of the entry line's line count makes the active block taller or
// shorter; when it would run past the list area the list scrolls by one.
void Workbench::entryLineChanged() {
    if (screen_.graphVisible) return;
    const int lines = std::min(entryLine_.lineCount(), screen::EntryLineMaxLines);
    if (lines == screen_.entryLineCount) return;
    screen_.entryLineCount = lines;
    BlockList& list = program_.blockList();
    if (const Block* active = list.active()) {
        if (screen_.activeTop + display_.blockHeight(*active, true) > screen_.listAreaHeight)
            list.firstVisible = int16_t(std::min(list.firstVisible + 1, std::max(0, list.count() - 1)));
    }
    shell_.repaintList();
}
