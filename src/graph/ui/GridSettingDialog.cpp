/*
 * Edits the view's grid spacings and square aspect through a dialog. The grid mode has no field of
 * its own: modeOf derives it from the sign of xGrid when the dialog opens, and accept encodes the
 * chosen mode back into xGrid. The view is written only in accept.
 */
#include "graph/ui/GridSettingDialog.h"

#include <cmath>

#include "format/NumberPrinter.h"
#include "format/ValueText.h"
#include "graph/ui/GraphDialogLayout.h"
#include "graph/ui/GraphDialogs.h"
#include "shell/kit/CheckBox.h"
#include "shell/kit/OkCancel.h"
#include "shell/kit/SpinList.h"
#include "shell/kit/TextField.h"

using namespace graphdialog;

namespace {

// The values are the list's entry indexes, so their order must match the strings given to
// setEntries.
enum GridMode { NoGrid, AutoGrid, FixedGrid };

// For example, 0 gives No Grid, -1 gives Auto Grid and 2.5 gives Fixed Grid.
int modeOf(double xGrid) { return xGrid == 0 ? NoGrid : xGrid < 0 ? AutoGrid : FixedGrid; }

// A spacing that is not a finite number would be kept as the grid mode
// (and shown back as "NAN"): it counts as 0.
double spacingOf(const TextField& field) {
    const double v = parseNumber(field.text());
    return std::isfinite(v) ? v : 0;
}

}  // namespace

GridSettingDialog::GridSettingDialog(GraphView& view) : BackErasingDialog(u"Grid Setting"), view_(view) {
    mode_ = &add(std::make_unique<SpinList>(), ModeIndent);
    mode_->setEntries({u"No Grid", u"Auto Grid", u"Fixed Grid"}, modeOf(view.xGrid));
    square_ = &add(std::make_unique<CheckBox>(u"Square Aspect", view.squareAspect == 1), SquareIndent);
    x_ = &add(std::make_unique<TextField>(u"x-grid", SpacingLabelWidth, FieldLength), SpacingIndent);
    y_ = &add(std::make_unique<TextField>(u"y-grid", SpacingLabelWidth, FieldLength), SpacingIndent);
    if (modeOf(view.xGrid) == FixedGrid) {
        x_->setText(printNumber(std::u16string_view(u"%G"), view.xGrid));
        y_->setText(printNumber(std::u16string_view(u"%G"), view.yGrid));
    }
    setOkCancel(*this, [this] { accept(); }, 1);
}

void GridSettingDialog::accept() {
    switch (mode_->selected()) {
    // The first two modes leave yGrid as it was.
    case NoGrid: view_.xGrid = 0; break;
    case AutoGrid: view_.xGrid = -1.0; break;
    case FixedGrid:
        // The sign still decides the mode: an x spacing entered as 0 reads back as No Grid, and -2
        // as Auto Grid.
        view_.xGrid = spacingOf(*x_);
        view_.yGrid = spacingOf(*y_);
        break;
    default: break;
    }
    view_.squareAspect = square_->checked() ? 1 : 0;
    finish(1);
}

int runGridSettingDialog(DialogHost& host, GraphView& view) {
    GridSettingDialog dialog(view);
    return host.runModal(dialog);
}
