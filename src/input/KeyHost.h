// What the key handler reaches beyond itself: the entry line, the block
// list's operations and the window. The workbench implements it.
#pragma once
#include <cstdint>

#include "workspace/EditLine.h"

class KeyHost {
public:
    virtual ~KeyHost() = default;
    virtual EditLine& entryLine() = 0;
    // commitEditLine of the block list (form 0 EXE, 2 in place).
    virtual void commit(int form) = 0;
    // The key legend should be drawn again.
    virtual void legendChanged() = 0;
    // Runs a menu command after the current key.
    virtual void postCommand(int id) = 0;
};
