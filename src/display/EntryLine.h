// The entry line: the active block's text being edited, drawn into the
// screen by the program itself (a native control over a scaled image would
// neither scale nor show in a screenshot). It keeps the text, the selection
// and the 99-character limit, and wraps at the handheld's width.
#pragma once
#include <functional>
#include <string>

#include "display/Painter.h"
#include "workspace/EditLine.h"

class EntryLine final : public EditLine {
public:
    explicit EntryLine(const TextMetrics& metrics) : metrics_(metrics) {}

    std::u16string text() const override { return text_; }
    void setText(std::u16string_view text) override;
    void selection(int& start, int& end) const override;
    void setSelection(int start, int end) override;
    // Text past the limit is refused: what fits goes in, the rest is
    // dropped and onLimit is called.
    void replaceSelection(std::u16string_view text) override;
    int lineCount() const override;

    // Called when typing or pasting reached the limit.
    std::function<void()> onLimit;

private:
    const TextMetrics& metrics_;
    std::u16string text_;
    int start_ = 0;
    int end_ = 0;
};
