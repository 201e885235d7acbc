// The nesting count of the wait cursor shown while a script runs or a
// workspace function is called: the cursor goes on when the count becomes 1
// and off when it falls to 0, or at once when the run was aborted (every
// enclosing run then stops too).
//
// The Ui is told only of those two changes, so its own on/off calls always
// pair up however the nesting ends.
#pragma once
#include <cstdint>

#include "platform/Ui.h"

class ScriptWaitCursor {
public:
    void begin(Ui& ui);
    // `aborted`: the script-abort flag.
    void end(Ui& ui, bool aborted);
    int16_t depth() const { return depth_; }
    bool showing() const { return shown_; }

private:
    int16_t depth_ = 0;
    bool shown_ = false;
};
