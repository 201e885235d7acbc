// A list of rows in columns (the handheld's report-style list view) in a
// 1-pixel frame: an optional header line of column titles, an optional icon
// before each row's first cell, one selected row or none, and as many rows
// in view as it was made for, scrolled so the selection stays in view.
//
// Keys: Up/Down move the selection (from none to the first row) and are
// left to the dialog at the first and the last row, so the focus can move
// on; Left/Right scroll the columns sideways when they are wider than the
// box. Action goes to onActivate, and is left to the dialog (its OK) when
// there is none. A click selects the row under it; a click on the row that
// is selected already activates it.
//
// rowTexts() gives the header ("Name | Size") and then one line per row:
// "> " for the selected row, "  " for the others, "[icon name] " and the
// cells joined by " | ".
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "display/PixelImage.h"
#include "shell/kit/DialogControl.h"

struct ListColumn {
    std::u16string title;
    int width = 0;  // pixels
};

// An image of the list's icons; it is not owned and must outlive the list.
struct ListIcon {
    const PixelImage* image = nullptr;
    std::u16string name;  // how rowTexts() names it: "folder"
};

struct ListRow {
    std::vector<std::u16string> cells;
    int icon = -1;  // index into the list's icons, -1 for none
};

class ListView final : public DialogControl {
public:
    // `visibleRows` rows are in view (at least 1).
    explicit ListView(int visibleRows);

    // Column widths in pixels; one column filling the box when none are set.
    // With `header` the titles are drawn in a line above the rows.
    void setColumns(std::vector<ListColumn> columns, bool header);
    const std::vector<ListColumn>& columns() const { return columns_; }
    void setIcons(std::vector<ListIcon> icons) { icons_ = std::move(icons); }
    // The background of the rows (the page's white unless set).
    void setBackground(uint32_t rgb) { background_ = rgb; }

    // Replaces the rows; `selected` is an index or -1 for none. The list
    // scrolls to its top (or to the selection).
    void setRows(std::vector<ListRow> rows, int selected = -1);
    const std::vector<ListRow>& rows() const { return rows_; }
    int selected() const { return selected_; }
    // Selects index (-1, or any index outside the rows, for none) and
    // scrolls it into view. Does not call onSelect.
    void select(int index);
    int firstVisible() const { return first_; }
    int visibleRows() const { return visibleRows_; }

    // Called after the user moves the selection (keys or a click).
    std::function<void()> onSelect;
    // The Action key (and a click on the selected row); returns whether it
    // was used.
    std::function<bool()> onActivate;

    int height(const TextMetrics& metrics, int width) const override;
    bool takesFocus() const override { return enabled(); }
    void paint(Painter& painter, const DialogRect& area, bool focused) const override;
    bool key(DialogKey key) override;
    bool click(const DialogRect& area, int x, int y) override;
    // The header line, or the first row's line when there is none.
    std::u16string rowText() const override;
    std::vector<std::u16string> rowTexts() const override;

    // The line of one row as rowTexts() gives it.
    std::u16string rowLine(int index) const;

private:
    void moveTo(int index);
    void scrollIntoView();
    int headerHeight() const;
    int columnsWidth(int boxWidth) const;

    int visibleRows_;
    std::vector<ListColumn> columns_;
    bool header_ = false;
    std::vector<ListIcon> icons_;
    std::vector<ListRow> rows_;
    int selected_ = -1;
    int first_ = 0;
    int sideways_ = 0;           // pixels scrolled to the right
    mutable int lastWidth_ = 0;  // of the box, from the last layout
    uint32_t background_;
};
