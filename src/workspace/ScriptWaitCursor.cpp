/*
 * Turns nested calls into single cursor changes; an end left over after an abort just resets the
 * count to 0.
 */
#include "workspace/ScriptWaitCursor.h"

void ScriptWaitCursor::begin(Ui& ui) {
    if (depth_ < INT16_MAX) ++depth_;
    if (depth_ == 1 && !shown_) {
        ui.setWaitCursor(true);
        shown_ = true;
    }
}

void ScriptWaitCursor::end(Ui& ui, bool aborted) {
    --depth_;
    if (depth_ > 0 && !aborted) return;
    depth_ = 0;
    if (shown_) {
        ui.setWaitCursor(false);
        shown_ = false;
    }
}
