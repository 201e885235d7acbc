// The entry line: the active block's text being edited, drawn into the
// screen by the program itself (a native control over a scaled image would
// neither scale nor show in a screenshot). It keeps the text, the selection
// and the 99-character limit, wraps at the handheld's width in the entry
// font, and shows the lines its place has room for, scrolled so that the
// caret stays in view.
//
// Uses the text metrics given (they must outlive it); owns nothing else.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "display/Painter.h"
#include "workspace/EditLine.h"

class EntryLine final : public EditLine {
public:
    static constexpr int WrapWidth = 156;  // pixels of text on one line
    static constexpr int LinePitch = 16;   // one wrapped line, as the list's lines

    explicit EntryLine(const TextMetrics& metrics) : metrics_(metrics) {}

    std::u16string text() const override { return text_; }
    void setText(std::u16string_view text) override;
    void selection(int& start, int& end) const override;
    void setSelection(int start, int end) override;
    // Text past the limit is refused: what fits goes in, the rest is
    // dropped and onLimit is called.
    void replaceSelection(std::u16string_view text) override;
    // The number of wrapped lines of the whole text (1 when empty).
    int lineCount() const override;
    // Where each wrapped line starts (the first at 0).
    const std::vector<int>& lineStarts() const { return starts_; }

    // Where the display puts it (screen pixels); it shows height / 16 lines,
    // at least one.
    void place(int x, int y, int width, int height);
    void setVisible(bool visible) { visible_ = visible; }
    bool visible() const { return visible_; }
    // The first wrapped line shown (scrolled to keep the caret in view).
    int firstShownLine() const { return firstLine_; }

    // Draws it at its place: white, the shown lines, the selection
    // highlighted, the caret when nothing is selected. Nothing when hidden.
    void paint(Painter& painter);
    // The caret position nearest the screen point (x, y), for a mouse press.
    int positionAt(int x, int y) const;

    // Called when typing or pasting reached the limit.
    std::function<void()> onLimit;
    // Called after every change of the text (the count of lines may differ).
    std::function<void()> onChange;

private:
    std::vector<int> wrap() const;
    int shownLines() const;
    int lineOf(int position) const;
    void scrollToCaret();
    void changed();

    const TextMetrics& metrics_;
    std::u16string text_;
    std::vector<int> starts_{0};  // of text_, kept with every change
    int start_ = 0;
    int end_ = 0;
    int x_ = 3, y_ = 1, width_ = WrapWidth, height_ = 14;
    bool visible_ = true;
    int firstLine_ = 0;
};
