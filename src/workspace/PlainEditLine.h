// An EditLine kept in memory: the edit line of the command-line evaluator and
// of tests. Positions outside the text are clamped into it.
#pragma once
#include "workspace/EditLine.h"

class PlainEditLine : public EditLine {
public:
    std::u16string text() const override { return text_; }
    void setText(std::u16string_view text) override;
    void selection(int& start, int& end) const override;
    void setSelection(int start, int end) override;
    void replaceSelection(std::u16string_view text) override;

private:
    std::u16string text_;
    int start_ = 0;
    int end_ = 0;
};
