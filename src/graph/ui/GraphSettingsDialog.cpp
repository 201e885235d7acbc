#include "graph/ui/GraphSettingsDialog.h"

#include "format/NumberPrinter.h"
#include "format/ValueText.h"
#include "graph/ui/GraphDialogLayout.h"
#include "graph/ui/GraphDialogs.h"
#include "shell/kit/CheckBox.h"
#include "shell/kit/MessageBoxDialog.h"
#include "shell/kit/OkCancel.h"
#include "shell/kit/SpinList.h"
#include "shell/kit/TextField.h"

using namespace graphdialog;

namespace {

constexpr const char16_t* FieldLabels[4] = {u"x min", u"x max", u"y min", u"y max"};
constexpr std::u16string_view BadDefaults =
    u"Default ranges need finite bounds, each max greater than its min.";

// Whether setRanges takes both ranges as they are.
bool usableRanges(const GraphView& view, double xMin, double xMax, double yMin, double yMax) {
    GraphView probe;
    probe.plotHeight = view.plotHeight;
    return probe.setRanges(xMin, xMax, yMin, yMax);
}

}  // namespace

GraphSettingsDialog::GraphSettingsDialog(DialogHost& host, GraphView& view)
    : BackErasingDialog(u"Graph Settings"), host_(host), view_(view) {
    edges_ = {view.xMin(), view.xMax(), view.yMin(), view.yMax()};
    for (size_t i = 0; i < 4; ++i) {
        fields_[i] = &add(std::make_unique<TextField>(FieldLabels[i], RangeLabelWidth, FieldLength), RangeIndent);
        filled_[i] = printNumber(std::u16string_view(u"%6.6G"), edges_[i]);
        fields_[i]->setText(filled_[i]);
    }
    pen_ = &add(std::make_unique<SpinList>(u"Pen", RangeLabelWidth), RangeIndent);
    pen_->setEntries({u"1", u"2", u"3"}, view.penWidthIndex);
    default_ = &add(std::make_unique<CheckBox>(u"Default", false), DefaultIndent);
    setOkCancel(*this, [this] { accept(); }, 1);
}

void GraphSettingsDialog::accept() {
    // A zoomed-in view's edges can print alike to six digits: read back,
    // they would make an empty range and OK alone would reset the view.
    double v[4];
    bool edited = false;
    for (size_t i = 0; i < 4; ++i) {
        const bool same = fields_[i]->text() == filled_[i];
        v[i] = same ? edges_[i] : parseNumber(fields_[i]->text());
        edited = edited || !same;
    }
    // Defaults that setRanges would refuse leave every later fallback with
    // nothing to fall back to: they are not stored.
    if (default_->checked() && !usableRanges(view_, v[0], v[1], v[2], v[3])) {
        runMessageBox(host_, BadDefaults, u"Error", UiIcon::Exclamation, UiButtons::Ok);
        return;
    }
    if (edited) view_.setRanges(v[0], v[1], v[2], v[3]);
    if (default_->checked()) {
        view_.defaultXMin = v[0];
        view_.defaultXMax = v[1];
        view_.defaultYMin = v[2];
        view_.defaultYMax = v[3];
    }
    if (pen_->selected() >= 0) view_.penWidthIndex = uint16_t(pen_->selected());
    finish(1);
}

int runGraphSettingsDialog(DialogHost& host, GraphView& view) {
    GraphSettingsDialog dialog(host, view);
    return host.runModal(dialog);
}
