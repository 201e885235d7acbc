// A single-selection list shown one entry at a time between a left and a
// right arrow (the handheld's list with its up-down control). Left/Right
// and clicks on the arrows step it without wrapping; the selection may be
// empty (-1). A disabled list takes no focus and shows no entry. An optional
// label sits to its left, `labelWidth` pixels wide.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "shell/kit/DialogControl.h"

class SpinList final : public DialogControl {
public:
    explicit SpinList(std::u16string label = {}, int labelWidth = 0)
        : label_(std::move(label)), labelWidth_(labelWidth) {}

    // Replaces the entries; `selected` is an index or -1 for none.
    void setEntries(std::vector<std::u16string> entries, int selected);
    const std::vector<std::u16string>& entries() const { return entries_; }
    int selected() const { return selected_; }
    // Selects index (clamped into the list; -1 empties the selection).
    void select(int index);
    // Called after the user steps the list to another entry.
    std::function<void()> onSelect;

    bool takesFocus() const override { return enabled(); }
    void paint(Painter& painter, const DialogRect& area, bool focused) const override;
    bool key(DialogKey key) override;
    bool click(const DialogRect& area, int x, int y) override;
    // "Mode < Floating >", "Digits < > (disabled)".
    std::u16string rowText() const override;

private:
    // One step left (-1) or right (1); from an empty selection to entry 0.
    void step(int dir);
    DialogRect box(const DialogRect& area) const;

    std::u16string label_;
    int labelWidth_;
    std::vector<std::u16string> entries_;
    int selected_ = -1;
};
