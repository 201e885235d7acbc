#include "display/Painter.h"

int TextMetrics::charactersThatFit(FontId font, std::u16string_view text, int width) const {
    // Widths grow with the prefix, so the longest prefix that fits is found
    // by halving.
    size_t low = 0, high = text.size();
    while (low < high) {
        const size_t mid = (low + high + 1) / 2;
        if (textWidth(font, text.substr(0, mid)) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    return int(low);
}
