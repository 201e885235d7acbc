// The "Var" dialog: one value shown full screen until "OK" or "Cancel" (or
// Back). A string is drawn wrapped as a string answer is in the block list,
// the page scrolling with Up/Down when it is long; anything else shows in
// the grid of ValueViewerGrid.
//
// Uses the value and the format settings given, which must outlive it.
#pragma once
#include "format/FormatSettings.h"
#include "shell/kit/DialogHost.h"
#include "shell/kit/ScreenDialog.h"
#include "values/Matrix.h"

class ValueViewerGrid;

class ValueViewer final : public ScreenDialog {
public:
    ValueViewer(const Matrix& value, const FormatSettings& formats);

    // Null for a string.
    ValueViewerGrid* grid() const { return grid_; }

private:
    ValueViewerGrid* grid_ = nullptr;
};

// Shows the viewer on `host` until it is closed.
void runValueViewer(DialogHost& host, const Matrix& value, const FormatSettings& formats);
