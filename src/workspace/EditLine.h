// The one-line edit control over the active block, as the model sees it.
// The window implements it over its line edit; PlainEditLine keeps the text
// in memory for the command line and tests. Positions count UTF-16 units.
#pragma once
#include <string>
#include <string_view>

class EditLine {
public:
    virtual ~EditLine() = default;
    virtual std::u16string text() const = 0;
    // Replaces the whole text; the caret goes to its end.
    virtual void setText(std::u16string_view text) = 0;
    // The selection [start, end) (start == end: the caret), start <= end.
    virtual void selection(int& start, int& end) const = 0;
    virtual void setSelection(int start, int end) = 0;
    // Replaces the selection by text; the caret goes after it.
    virtual void replaceSelection(std::u16string_view text) = 0;
    // Lines the control shows (the display makes the active block taller).
    virtual int lineCount() const { return 1; }
};
