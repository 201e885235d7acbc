// "Grid Setting": the grid mode list ("No Grid", "Auto Grid", "Fixed Grid"),
// "Square Aspect", and the fixed grid's "x-grid" and "y-grid" spacings
// ("%G", filled only in the fixed mode). OK stores the mode in xGrid (0,
// -1, or the x spacing read as a number; text that is no finite number
// counts as 0), the y spacing, and squareAspect; Cancel changes nothing.
// Both close with 1.
#pragma once
#include "graph/GraphView.h"
#include "graph/ui/BackErasingDialog.h"

class CheckBox;
class SpinList;
class TextField;

class GridSettingDialog final : public BackErasingDialog {
public:
    explicit GridSettingDialog(GraphView& view);  // view outlives the dialog

    SpinList& modeList() const { return *mode_; }
    CheckBox& squareBox() const { return *square_; }
    TextField& xField() const { return *x_; }
    TextField& yField() const { return *y_; }

private:
    void accept();

    GraphView& view_;
    SpinList* mode_;
    CheckBox* square_;
    TextField* x_;
    TextField* y_;
};
