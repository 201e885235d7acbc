/*
 * Keeps a selection and two scroll offsets over a set of rows, and draws the part in view. Up,
 * Down and clicks change the selection through moveTo(), which reports to onSelect, while the
 * program's own changes go through select(), which stays silent; both end in scrollIntoView().
 * paint() records the box width that key() needs to limit sideways scrolling. Drawing, hit testing
 * and height() share headerHeight() and the row pitch, so they have to change together.
 */
#include "shell/kit/ListView.h"

#include <algorithm>

#include "shell/kit/DialogDrawing.h"
#include "shell/kit/DialogStyle.h"

using namespace dialogstyle;

namespace {
constexpr int Line = ParagraphLine;  // pitch of the rows and the header
constexpr int CellPadding = 2;       // left of a cell's text
constexpr int IconGap = 2;           // icon to text
constexpr int SidewaysStep = 24;     // pixels per Left/Right
constexpr uint32_t HeaderFace = ButtonFace;

// A small solid triangle, 5 pixels wide, its point up (dir -1) or down (1),
// its base line at y.
void scrollMark(Painter& painter, int x, int y, int dir, uint32_t rgb) {
    // Each pass is one pixel shorter at both ends and one row nearer the tip: x to x + 4, then x +
    // 1 to x + 3, then the single pixel x + 2.
    for (int i = 0; i < 3; ++i) painter.drawLine(x + i, y + dir * i, x + 4 - i, y + dir * i, rgb);
}
}  // namespace

ListView::ListView(int visibleRows) : visibleRows_(std::max(1, visibleRows)), background_(Page) {}

void ListView::setColumns(std::vector<ListColumn> columns, bool header) {
    columns_ = std::move(columns);
    header_ = header;
    sideways_ = 0;
}

void ListView::setRows(std::vector<ListRow> rows, int selected) {
    rows_ = std::move(rows);
    first_ = 0;
    select(selected);
}

void ListView::select(int index) {
    selected_ = index >= 0 && index < int(rows_.size()) ? index : -1;
    scrollIntoView();
}

void ListView::scrollIntoView() {
    const int most = std::max(0, int(rows_.size()) - visibleRows_);
    // Moves the view no further than needed. With 10 rows, 4 in view, first_ 0 and row 6 selected,
    // the range is 3 to 6, so first_ becomes 3 and row 6 is the last one shown.
    if (selected_ >= 0) first_ = std::clamp(first_, selected_ - visibleRows_ + 1, selected_);
    first_ = std::clamp(first_, 0, most);
}

void ListView::moveTo(int index) {
    // Staying on the same row is not a move, so onSelect is not called; otherwise it runs after
    // select() and sees the new selection.
    if (index == selected_) return;
    select(index);
    if (onSelect) onSelect();
}

int ListView::headerHeight() const { return header_ ? Line + 1 : 0; }

// The 2 is the frame's top and bottom pixel; 4 rows with a header need 2 + 15 + 56 = 73.
int ListView::height(const TextMetrics&, int) const { return 2 + headerHeight() + visibleRows_ * Line; }

int ListView::columnsWidth(int boxWidth) const {
    if (columns_.empty()) return boxWidth;
    int w = 0;
    for (const ListColumn& c : columns_) w += c.width;
    return w;
}

bool ListView::key(DialogKey key) {
    if (!enabled()) return false;
    switch (key) {
    case DialogKey::Up:
        if (selected_ <= 0) return false;
        moveTo(selected_ - 1);
        return true;
    case DialogKey::Down:
        if (rows_.empty() || selected_ + 1 >= int(rows_.size())) return false;
        moveTo(selected_ + 1);
        return true;
    case DialogKey::Left:
    case DialogKey::Right: {
        // Columns of 200 pixels in a box 168 wide leave most = 200 - 166 = 34, so two Right
        // presses give 24 and then 34. At either end the key still counts as used.
        const int inner = std::max(0, lastWidth_ - 2);
        const int most = std::max(0, columnsWidth(inner) - inner);
        if (most == 0) return false;
        sideways_ = std::clamp(sideways_ + (key == DialogKey::Left ? -SidewaysStep : SidewaysStep), 0, most);
        return true;
    }
    case DialogKey::Action: return onActivate ? onActivate() : false;
    default: return false;
    }
}

bool ListView::click(const DialogRect& area, int, int y) {
    if (!enabled()) return false;
    const int top = area.y + 1 + headerHeight();
    if (y < top) return true;
    const int index = first_ + (y - top) / Line;
    // The frame's bottom pixel divides to one row past the view: with 4 rows and no header, (57 -
    // 1) / 14 = 4. The second test keeps it from selecting a hidden row.
    if (index >= int(rows_.size()) || index >= first_ + visibleRows_) return true;
    if (index == selected_) {
        if (onActivate) onActivate();
    } else {
        moveTo(index);
    }
    return true;
}

void ListView::paint(Painter& painter, const DialogRect& area, bool focused) const {
    lastWidth_ = area.w;
    const DialogRect inner{area.x + 1, area.y + 1, area.w - 2, area.h - 2};
    painter.fillRect(inner.x, inner.y, inner.w, inner.h, background_);
    dialogdraw::frame(painter, area, !enabled() ? DisabledFrame : focused ? FocusFrame : Frame);
    const uint32_t ink = enabled() ? Text : DisabledText;

    // The cells of one line, each clipped to its column.
    auto drawCells = [&](int y, const std::vector<std::u16string>& cells, const PixelImage* icon, uint32_t colour) {
        int x = inner.x - sideways_;
        // Without columns a line shows its first cell across the whole box, or nothing when it has
        // no cells.
        const size_t n = columns_.empty() ? std::min<size_t>(cells.size(), 1) : columns_.size();
        for (size_t c = 0; c < n; ++c) {
            const int w = columns_.empty() ? inner.w : columns_[c].width;
            // x may lie left of the box after sideways scrolling, so the clip is the visible part
            // of the column while the text still starts from x.
            const int left = std::max(x, inner.x), right = std::min(x + w, inner.x + inner.w);
            if (right > left) {
                painter.setClip(left, y, right - left, Line);
                int textX = x + CellPadding;
                if (c == 0 && icon) {
                    painter.drawImage(textX, y + (Line - icon->height) / 2, *icon);
                    textX += icon->width + IconGap;
                }
                // Text cells are 16 high and rows 14, so the text starts one pixel above the row
                // to stay centred.
                if (c < cells.size()) painter.drawText(FontId::Entry, textX, y - (RowHeight - Line) / 2, cells[c], colour);
            }
            x += w;
        }
        painter.resetClip();
    };

    int y = inner.y;
    if (header_) {
        painter.fillRect(inner.x, y, inner.w, Line, HeaderFace);
        std::vector<std::u16string> titles;
        for (const ListColumn& c : columns_) titles.push_back(c.title);
        drawCells(y, titles, nullptr, ink);
        painter.drawLine(inner.x, y + Line, inner.x + inner.w - 1, y + Line, enabled() ? Frame : DisabledFrame);
        y += Line + 1;
    }
    const int last = std::min(int(rows_.size()), first_ + visibleRows_);
    for (int i = first_; i < last; ++i, y += Line) {
        const ListRow& row = rows_[size_t(i)];
        const bool chosen = i == selected_;
        // The selection always shows; brighter while the list has the focus.
        if (chosen) painter.fillRect(inner.x, y, inner.w, Line, focused ? FocusFrame : Focus);
        const PixelImage* icon =
            row.icon >= 0 && row.icon < int(icons_.size()) ? icons_[size_t(row.icon)].image : nullptr;
        // White text goes with the dark fill of a focused selection; the pale unfocused fill keeps
        // the ordinary ink.
        drawCells(y, row.cells, icon, chosen && focused ? TitleText : ink);
    }
    // A mark at the right edge where rows lie above or below the view.
    if (first_ > 0) scrollMark(painter, inner.x + inner.w - 6, inner.y + headerHeight() + 3, -1, ink);
    if (last < int(rows_.size())) scrollMark(painter, inner.x + inner.w - 6, inner.y + inner.h - 4, 1, ink);
}

std::u16string ListView::rowLine(int index) const {
    // at() throws std::out_of_range for an index outside the rows, a negative one included.
    const ListRow& row = rows_.at(size_t(index));
    std::u16string line = index == selected_ ? u"> " : u"  ";
    if (row.icon >= 0 && row.icon < int(icons_.size())) line += u"[" + icons_[size_t(row.icon)].name + u"] ";
    for (size_t c = 0; c < row.cells.size(); ++c) {
        if (c > 0) line += u" | ";
        line += row.cells[c];
    }
    return line;
}

std::u16string ListView::rowText() const {
    const std::vector<std::u16string> lines = rowTexts();
    return lines.empty() ? std::u16string() : lines.front();
}

std::vector<std::u16string> ListView::rowTexts() const {
    std::vector<std::u16string> out;
    if (header_) {
        std::u16string line;
        for (size_t c = 0; c < columns_.size(); ++c) {
            if (c > 0) line += u" | ";
            line += columns_[c].title;
        }
        out.push_back(line);
    }
    // Rows scrolled out of view are listed too.
    for (int i = 0; i < int(rows_.size()); ++i) out.push_back(rowLine(i));
    if (!enabled()) {
        for (std::u16string& line : out) line += u" (disabled)";
    }
    return out;
}
