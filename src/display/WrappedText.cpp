/*
 * Breaks text into lines greedily: it measures how much fits, steps back to a break character,
 * emits the line and measures again from there. Measuring and drawing share this one path, so the
 * line count is the same with or without a painter.
 */
#include "display/WrappedText.h"

#include <algorithm>

namespace {
constexpr std::u16string_view BreakCharacters = u"=%&'^,+-*/()|{} ";
constexpr int LookBack = 25;
constexpr int EllipsisRoom = 10;  // pixels kept at the right for "..."
constexpr std::u16string_view Ellipsis = u"...";
}  // namespace

bool isBreakCharacter(char16_t c) { return BreakCharacters.find(c) != std::u16string_view::npos; }

int drawWrappedText(const TextMetrics& metrics, Painter* painter, FontId font, std::u16string_view text,
                    const TextBox& box, bool graphVisible, uint32_t rgb, uint32_t background) {
    const auto draw = [&](int x, int y, std::u16string_view part) {
        if (painter) painter->drawTextOnBackground(font, x, y, part, rgb, background);
    };
    const int n = int(text.size());
    if (graphVisible) {
        const int fit = metrics.charactersThatFit(font, text, box.width - EllipsisRoom);
        draw(box.left, box.top, text.substr(0, size_t(fit)));
        if (fit < n) draw(box.left + box.width - EllipsisRoom, box.top, Ellipsis);
        return 1;
    }
    // Here and below, f is the index in the whole text of the first character that does not fit,
    // not a length.
    int f = metrics.charactersThatFit(font, text, box.width);
    int lines = 1;
    int start = 0;
    int y = box.top;
    while (f < n && lines < box.maxLines) {
        int end = f;
        // The break character itself begins the next line: with "12+345" and f = 4, the search
        // stops at k = 2, giving "12" and then "+345".
        for (int k = f; k > 0 && k >= f - LookBack; --k) {
            if (isBreakCharacter(text[size_t(k)])) {
                end = k;
                break;
            }
        }
        // A line that would be empty (the break right at its start) ends
        // where the text stopped fitting instead, so the text moves on.
        if (end <= start) end = f;
        ++lines;
        draw(box.left, y, text.substr(size_t(start), size_t(end - start)));
        start = end;
        y += box.lineHeight;
        f = end + metrics.charactersThatFit(font, text.substr(size_t(end)), box.width - EllipsisRoom);
    }
    if (f < n) {
        // Gives up the last four fitting characters before the dots. The floor of 0 matters
        // because a negative count would become a huge size_t.
        const int kept = std::max(0, f - start - 4);
        draw(box.left, y, text.substr(size_t(start), size_t(kept)));
        draw(box.left + box.width - EllipsisRoom, y, Ellipsis);
    } else {
        draw(box.left, y, text.substr(size_t(start)));
    }
    return lines;
}
