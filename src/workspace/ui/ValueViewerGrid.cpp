/*
 * Draws a numeric value as a scrolling table and keeps the marked row and the first row and column
 * in view. The layout and each paint store the text metrics, and paint also stores the width;
 * column widths and the Right key depend on them. cell() makes the text for measuring, drawing and
 * rowTexts(), so all three agree. Column 0 is the row number throughout, which puts matrix column
 * c at grid column c + 1.
 */
#include "workspace/ui/ValueViewerGrid.h"

#include <algorithm>

#include "format/ValueText.h"
#include "platform/Text.h"
#include "shell/kit/DialogDrawing.h"
#include "shell/kit/DialogStyle.h"

using namespace dialogstyle;

namespace {

constexpr int CellPadding = 3;  // text inset at each side of a cell
constexpr int FrameWidth = 1;
// The kit's list pitch, so the grid reads like the program's other lists.
constexpr int Line = ParagraphLine;
// One pixel more than a line, for the rule paint() draws under the titles.
constexpr int HeaderHeight = Line + 1;
constexpr int TextRaise = (RowHeight - Line) / 2;

// Guards the indexing in cell(): both parts must be there and have room for every element, so a 2
// x 3 matrix needs a capacity of 6. The product is taken in size_t, not in the type of the
// dimensions. When this fails the grid keeps 0 rows and 0 columns.
bool holdsShape(const Matrix& m) {
    if (m.type != MATRIX_NUMBER && m.type != MATRIX_MATRIX) return false;
    const size_t cells = size_t(m.rows) * m.cols;
    return m.re && m.im && cells > 0 && m.capacity >= cells;
}

}  // namespace

ValueViewerGrid::ValueViewerGrid(const Matrix& value, const FormatSettings& formats, int height)
    : value_(value), formats_(formats), height_(height) {
    if (holdsShape(value)) {
        rows_ = value.rows;
        cols_ = value.cols;
    }
    // One entry more than the matrix has columns, for the row numbers; a value without a shape
    // still has that one.
    widths_.assign(size_t(cols_) + 1, -1);
}

// At least one row, however low the box is, so that mark() can always bring the marked row into
// view.
int ValueViewerGrid::rowsInView() const { return std::max(1, (height_ - 2 * FrameWidth - HeaderHeight) / Line); }

std::u16string ValueViewerGrid::title(int column) const {
    return column == 0 ? u"R\\C" : fromUtf8(std::to_string(column));
}

std::u16string ValueViewerGrid::cell(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column > cols_) return {};
    if (column == 0) return fromUtf8(std::to_string(row + 1));
    // Elements lie row after row: with 3 columns, row 1 and grid column 2 give 1 * 3 + 1 = 4.
    const size_t at = size_t(row) * size_t(cols_) + size_t(column - 1);
    return formatNumber(formats_, value_.re[at], value_.im[at], false, formats_.currentSlot().polarForm);
}

int ValueViewerGrid::columnWidth(int column) const {
    if (column < 0 || column > cols_ || !metrics_) return 0;
    int& w = widths_[size_t(column)];
    if (w < 0) {
        // Measured once, when first needed: a wide matrix never formats
        // the columns nobody scrolls to.
        int widest = metrics_->textWidth(FontId::Entry, title(column));
        // Measures from row 0 wherever the grid is scrolled, so a width does not depend on when
        // the column is first shown. A wider cell further down is cut by the clip in paint().
        const int lastRow = std::min(rows_, rowsInView());
        for (int r = 0; r < lastRow; ++r) widest = std::max(widest, metrics_->textWidth(FontId::Entry, cell(r, column)));
        w = widest + 2 * CellPadding;
    }
    return w;
}

// The layout's call is what first supplies the metrics; until then columnWidth() gives 0 and
// stores nothing.
int ValueViewerGrid::height(const TextMetrics& metrics, int) const {
    metrics_ = &metrics;
    return height_;
}

int ValueViewerGrid::columnsThatFit(int width) const {
    int used = 0, n = 0;
    for (int c = firstColumn_; c <= cols_; ++c) {
        used += columnWidth(c);
        // The first column counts even when it alone is too wide. With a width of 100 and columns
        // of 30, 50 and 40, the sums are 30, 80 and 120, so two fit.
        if (used > width && n > 0) break;
        ++n;
    }
    return n;
}

// Keeps the row within the matrix and scrolls no further than needed. With 8 rows in view from row
// 0, marking row 10 makes row 3 the first, so rows 3 to 10 show.
void ValueViewerGrid::mark(int row) {
    if (rows_ == 0) return;
    marked_ = std::clamp(row, 0, rows_ - 1);
    if (marked_ < firstRow_) firstRow_ = marked_;
    if (marked_ >= firstRow_ + rowsInView()) firstRow_ = marked_ - rowsInView() + 1;
}

bool ValueViewerGrid::key(DialogKey key) {
    switch (key) {
    case DialogKey::Up:
        if (rows_ == 0) return false;
        mark(marked_ < 0 ? 0 : marked_ - 1);
        return true;
    case DialogKey::Down:
        if (rows_ == 0) return false;
        // With nothing marked yet marked_ is -1, so the first Down marks row 0, as the first Up
        // does.
        mark(marked_ + 1);
        return true;
    case DialogKey::Left:
        firstColumn_ = std::max(0, firstColumn_ - 1);
        return true;
    case DialogKey::Right: {
        // Stop once the last column is in view.
        if (!metrics_) return true;
        int rest = 0;
        // Adds up the columns from the first one shown and stops as soon as they exceed the inner
        // width. With 100 pixels and columns of 40, 50 and 30 left, the sum is 120 and the view
        // moves on; then 50 + 30 = 80 fits and Right changes nothing.
        for (int c = firstColumn_; c <= cols_ && rest <= lastWidth_ - 2 * FrameWidth; ++c) rest += columnWidth(c);
        if (rest > lastWidth_ - 2 * FrameWidth) ++firstColumn_;
        return true;
    }
    default: return false;
    }
}

bool ValueViewerGrid::click(const DialogRect& area, int, int y) {
    const int top = area.y + FrameWidth + HeaderHeight;
    const int row = (y - top) / Line;
    // The test for y < top is needed besides the row number: division rounds toward zero, so a
    // click just above the first row would also give row 0. Clicks on the header are taken but
    // mark nothing.
    if (y < top || row >= rowsInView()) return true;
    if (firstRow_ + row < rows_) mark(firstRow_ + row);
    return true;
}

void ValueViewerGrid::paint(Painter& painter, const DialogRect& area, bool focused) const {
    metrics_ = &painter;
    lastWidth_ = area.w;
    const DialogRect inner{area.x + FrameWidth, area.y + FrameWidth, area.w - 2 * FrameWidth, area.h - 2 * FrameWidth};
    painter.fillRect(inner.x, inner.y, inner.w, Line, ButtonFace);
    const int shown = columnsThatFit(inner.w);
    const int lastRow = std::min(rows_, firstRow_ + rowsInView());
    // The marked row is highlighted across the box, as a list's selection is.
    if (marked_ >= firstRow_ && marked_ < lastRow)
        painter.fillRect(inner.x, inner.y + HeaderHeight + (marked_ - firstRow_) * Line, inner.w, Line,
                         focused ? FocusFrame : Focus);
    int x = inner.x;
    for (int c = firstColumn_; c < firstColumn_ + shown; ++c) {
        const int w = std::min(columnWidth(c), inner.x + inner.w - x);
        // Each column's text stays in its cell; the last one shown is cut at the frame.
        painter.setClip(x, inner.y, w, inner.h);
        painter.drawText(FontId::Entry, x + CellPadding, inner.y - TextRaise, title(c), Text);
        for (int r = firstRow_; r < lastRow; ++r) {
            const int y = inner.y + HeaderHeight + (r - firstRow_) * Line;
            const bool chosen = r == marked_;
            painter.drawText(FontId::Entry, x + CellPadding, y - TextRaise, cell(r, c), chosen && focused ? TitleText : Text);
        }
        // Back to the whole control, or the frame drawn after the loop would be cut to the last
        // column.
        painter.setClip(area.x, area.y, area.w, area.h);
        if (x + w < inner.x + inner.w) painter.drawLine(x + w - 1, inner.y, x + w - 1, inner.y + Line - 1, DisabledFrame);
        x += w;
    }
    painter.drawLine(inner.x, inner.y + Line, inner.x + inner.w - 1, inner.y + Line, dialogstyle::Frame);
    dialogdraw::frame(painter, area, focused ? FocusFrame : dialogstyle::Frame);
}

std::u16string ValueViewerGrid::rowText() const {
    std::u16string line;
    for (int c = 0; c <= cols_; ++c) line += (c ? u" | " : u"") + title(c);
    return line;
}

// Unlike paint(), this gives every column, however far the grid is scrolled sideways; only the
// rows are limited to those in view.
std::vector<std::u16string> ValueViewerGrid::rowTexts() const {
    std::vector<std::u16string> lines{rowText()};
    for (int r = firstRow_; r < rows_ && r < firstRow_ + rowsInView(); ++r) {
        std::u16string line = r == marked_ ? u"> " : u"  ";
        for (int c = 0; c <= cols_; ++c) line += (c ? u" | " : u"") + cell(r, c);
        lines.push_back(std::move(line));
    }
    return lines;
}
