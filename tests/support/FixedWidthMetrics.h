// TextMetrics for tests: every character of a font is the same width, so a
// test can work out widths and wraps by hand.
#pragma once
#include <array>

#include "display/Painter.h"

class FixedWidthMetrics : public TextMetrics {
public:
    // Pixels per character of FontId::Entry, Answer and Label.
    std::array<int, 3> charWidth{6, 6, 4};

    int textWidth(FontId font, std::u16string_view text) const override {
        return charWidth[size_t(font)] * int(text.size());
    }
};
