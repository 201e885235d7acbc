// The run's start and end as the window drives them.
#include <iostream>

#include "program/Workbench.h"

void Workbench::startUp(const std::optional<std::filesystem::path>& file, uint32_t now) {
    // Loaded once per run; a window that needed them earlier has them already.
    if (program_.libraries().count() == 0) program_.loadLibraries(std::cerr);
    program_.startUp(file, program_.libraryNames());
    shell_.repaintScreen();
    recovery_.arm(now);
}

bool Workbench::openFile(const std::filesystem::path& file) {
    const bool loaded = program_.openHostWorkspace(file);
    const BlockList& list = program_.blockList();
    setRpnActive(list.activeIndex == list.count() - 1);
    shell_.repaintScreen();
    return loaded;
}

void Workbench::tick(uint32_t now) { recovery_.tick(now); }

bool Workbench::shutDown() {
    const bool saved = program_.shutDown(program_.libraryNames());
    if (saved)
        recovery_.discard();
    else
        recovery_.writeNow();
    return saved;
}
