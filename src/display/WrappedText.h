// Text wrapped onto the 16-pixel lines of a block: at most maxLines lines of
// `width` pixels, a line ending just before a break character found among
// the 25 characters before the fitting point, and "..." where text is left
// over. With the graph window showing, one line cut short instead.
#pragma once
#include <cstdint>
#include <string_view>

#include "display/Painter.h"

struct TextBox {
    int width = 0;       // pixels a line may take
    int left = 0;        // where lines start
    int top = 0;         // the first line's cell top
    int lineHeight = 16;
    int maxLines = 1;
};

// The characters a line may end before: "=%&'^,+-*/()|{} ".
bool isBreakCharacter(char16_t c);

// Lays text out in font and returns the number of lines used (1 for empty
// text). Measures only when painter is null; otherwise draws each line in
// rgb on `background` (the cell filled first, as the block's text is drawn).
int drawWrappedText(const TextMetrics& metrics, Painter* painter, FontId font, std::u16string_view text,
                    const TextBox& box, bool graphVisible, uint32_t rgb, uint32_t background);
