// The menu commands and the commands no menu shows, on the active block.
#include "program/CommandIds.h"
#include "program/Workbench.h"

void Workbench::handleCommand(int notification, int) {
    if (notification != 0) return;
    shell_.repaintList();
}
