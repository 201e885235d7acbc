// The workbench's side of the graph: showing and hiding it, and the keys it
// takes while it covers the screen.
#include "input/KeyTable.h"
#include "program/Workbench.h"

// Swaps the graph and the list. The new state goes to the program before replot runs, and the
// repaint comes last so that it draws the finished state.
void Workbench::toggleGraph() {
    if (screen_.graphVisible) {
        screen_.graphVisible = false;
        // Back on the list, the legend returns except in full screen at shift level 0.
        screen_.legendVisible = !(screen_.fullScreen && keys_.shiftLevel() == 0);
    } else {
        screen_.legendVisible = false;
        screen_.graphVisible = true;
    }
    program_.setGraphShowing(screen_.graphVisible);
    if (screen_.graphVisible) graph_.replot();
    shell_.repaintScreen();
}

// False hands the key back to press, which passes it to the key handler as a hot key; Pound is
// swallowed.
bool Workbench::graphKey(HandheldKey key) {
    switch (key) {
    case HandheldKey::Back:
    case HandheldKey::VolumeUp:
    case HandheldKey::VolumeDown:
    case HandheldKey::Record: return false;
    case HandheldKey::Up:
    case HandheldKey::Down:
    case HandheldKey::Left:
    case HandheldKey::Right: graph_.arrow(key); return true;
    case HandheldKey::Action: graph_.character(keycode::Exe); return true;
    case HandheldKey::Star: graph_.character(keyRow(HandheldKey::Star).sends); return true;
    case HandheldKey::Pound: return true;
    // Digit3 gives '0' + 3 = '3', so Digit0 to Digit9 must be consecutive.
    default: graph_.character(char16_t(u'0' + int(key) - int(HandheldKey::Digit0))); return true;
    }
}
