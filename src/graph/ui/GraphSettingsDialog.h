// "Graph Settings": x min, x max, y min, y max ("%6.6G" of the view's
// edges), the "Pen" width list "1" "2" "3" and "Default". OK reads the
// edits as numbers (text that is no number counts as 0; an edit left as it
// was filled keeps the edge it shows, not its six-digit rounding), sets
// the ranges (an empty or inverted range falls back to the defaults), with
// "Default" also stores them as the defaults, and sets the pen width;
// Cancel changes nothing. Both close with 1.
#pragma once
#include <array>

#include "graph/GraphView.h"
#include "graph/ui/BackErasingDialog.h"
#include "shell/kit/DialogHost.h"

class CheckBox;
class SpinList;
class TextField;

class GraphSettingsDialog final : public BackErasingDialog {
public:
    // `host` shows the error box; both must outlive the dialog.
    GraphSettingsDialog(DialogHost& host, GraphView& view);

    // x min, x max, y min, y max.
    TextField& field(int index) const { return *fields_[size_t(index)]; }
    SpinList& penList() const { return *pen_; }
    CheckBox& defaultBox() const { return *default_; }

private:
    void accept();

    DialogHost& host_;
    GraphView& view_;
    std::array<TextField*, 4> fields_{};
    std::array<double, 4> edges_{};
    std::array<std::u16string, 4> filled_;
    SpinList* pen_;
    CheckBox* default_;
};
