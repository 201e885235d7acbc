// The "OK" / "Cancel" soft keys the program's dialogs share: OK runs `ok`
// (which finishes the dialog with its result), Cancel finishes it with
// `cancelResult`, which is also the result of a dialog ended early.
#pragma once
#include <functional>

#include "shell/kit/ScreenDialog.h"

inline void setOkCancel(ScreenDialog& dialog, std::function<void()> ok, int cancelResult) {
    dialog.setSoftKey(0, u"OK", std::move(ok));
    dialog.setSoftKey(1, u"Cancel", [&dialog, cancelResult] { dialog.finish(cancelResult); });
    dialog.setDefaultResult(cancelResult);
}
