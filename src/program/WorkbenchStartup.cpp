// The run's start and end as the window drives them.
#include <iostream>

#include "program/Workbench.h"

void Workbench::startUp(const std::optional<std::filesystem::path>& file, uint32_t now) {
    // Loaded once per run; a window that needed them earlier has them already.
    if (program_.libraries().count() == 0) program_.loadLibraries(std::cerr);
    program_.startUp(file, program_.libraryNames());
    revealBlocksBeforeActive();
    shell_.repaintScreen();
    recovery_.arm(now);
}

bool Workbench::openFile(const std::filesystem::path& file) {
    const bool loaded = program_.openHostWorkspace(file);
    revealBlocksBeforeActive();
    const BlockList& list = program_.blockList();
    setRpnActive(list.activeIndex == list.count() - 1);
    if (screen_.graphVisible) graph_.replot();
    shell_.repaintScreen();
    return loaded;
}

// A loaded list leaves its last block, the empty one, first visible: alone
// at the top, the work looks lost. The blocks before it that fit come into
// view above it instead, as Down would scroll them.
void Workbench::revealBlocksBeforeActive() {
    BlockList& list = program_.blockList();
    const Block* active = list.at(list.activeIndex);
    if (!active) return;
    int height = display_.blockHeight(*active, true);
    int first = list.activeIndex;
    while (first > 0) {
        height += display_.blockHeight(*list.at(first - 1), false);
        if (height > screen_.listAreaHeight) break;
        --first;
    }
    list.firstVisible = int16_t(first);
}

void Workbench::tick(uint32_t now) {
    recovery_.tick(now);
    graph_.tick(now);
}

bool Workbench::shutDown() {
    const bool saved = program_.shutDown(program_.libraryNames());
    if (saved)
        recovery_.discard();
    else
        recovery_.writeNow();
    return saved;
}
