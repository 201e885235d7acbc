// The value viewer's grid: a numeric value as a header line ("R\C", "1",
// "2", ...) over one line per matrix row, the first column the row number.
// Cells are formatted only when drawn (as the viewer's rows are asked for),
// so a matrix of any size opens at once.
//
// Columns are sized to their titles and the cells first in view (each when
// first shown). Keys: Up/Down
// move the marked row, scrolling it into view; Left/Right scroll the columns
// sideways by one column while they are wider than the box. Clicks mark the
// row under them.
//
// Uses the value and the format settings given, which must outlive it and
// not change while it is shown.
#pragma once
#include <string>
#include <vector>

#include "format/FormatSettings.h"
#include "shell/kit/DialogControl.h"
#include "values/Matrix.h"

class ValueViewerGrid final : public DialogControl {
public:
    // `height` pixels tall; a value that is no number or matrix, or whose
    // storage does not hold its shape, shows the header only.
    ValueViewerGrid(const Matrix& value, const FormatSettings& formats, int height);

    int rowCount() const { return rows_; }
    int columnCount() const { return cols_ + 1; }
    // The text of a cell: column 0 the row number, column c the element
    // (row, c - 1) in the display format (radians, the current polar form).
    std::u16string cell(int row, int column) const;
    std::u16string title(int column) const;
    // A column's width in pixels, sized to its title and the cells first in
    // view; 0 before the grid was laid out.
    int columnWidth(int column) const;
    int marked() const { return marked_; }
    int firstRow() const { return firstRow_; }
    int firstColumn() const { return firstColumn_; }
    int rowsInView() const;

    int height(const TextMetrics& metrics, int width) const override;
    bool takesFocus() const override { return true; }
    void paint(Painter& painter, const DialogRect& area, bool focused) const override;
    bool key(DialogKey key) override;
    bool click(const DialogRect& area, int x, int y) override;
    // The header line: "R\C | 1 | 2".
    std::u16string rowText() const override;
    // The header and then the rows in view, the marked one after "> ".
    std::vector<std::u16string> rowTexts() const override;

private:
    void mark(int row);
    // The columns from firstColumn_ on that fit in `width`, at least one.
    int columnsThatFit(int width) const;

    const Matrix& value_;
    const FormatSettings& formats_;
    int height_;
    int rows_ = 0;
    int cols_ = 0;
    int marked_ = -1;
    int firstRow_ = 0;
    int firstColumn_ = 0;
    mutable std::vector<int> widths_;             // -1 until measured
    mutable const TextMetrics* metrics_ = nullptr;  // of the last layout
    mutable int lastWidth_ = 0;
};
