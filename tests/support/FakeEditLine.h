// An EditLine for tests: the in-memory edit line that also counts how often
// its text was set and can pretend to show several lines.
#pragma once
#include "workspace/PlainEditLine.h"

class FakeEditLine : public PlainEditLine {
public:
    void setText(std::u16string_view text) override {
        ++setCount;
        PlainEditLine::setText(text);
    }
    int lineCount() const override { return lines; }

    int setCount = 0;
    int lines = 1;
};
