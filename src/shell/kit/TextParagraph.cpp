/*
 * Wraps text at blanks and line breaks and draws it beside an optional icon. height() and paint()
 * each wrap again with the same width rule, so the reserved height matches the lines drawn. The
 * lines are views into the text, which must outlive them.
 */
#include "shell/kit/TextParagraph.h"

#include <algorithm>

#include "shell/kit/DialogStyle.h"

using namespace dialogstyle;

namespace {

// Lines of one '\n'-free stretch of text.
void wrapLine(const TextMetrics& metrics, std::u16string_view line, int width,
              std::vector<std::u16string_view>& out) {
    // An empty stretch still yields a line, so blank lines keep their height.
    if (line.empty()) {
        out.push_back(line);
        return;
    }
    while (!line.empty()) {
        // Taking at least one character lets the loop end even when the width fits none.
        size_t fits = size_t(std::max(1, metrics.charactersThatFit(FontId::Entry, line, width)));
        // The search includes the character after the fitting part: "ab cd" with two fitting
        // breaks after "ab". A blank at 0 is refused, as it would give an empty line.
        if (fits < line.size()) {
            // Break after the last blank that fits, unless the word alone is wider.
            const size_t blank = line.substr(0, fits + 1).find_last_of(u' ');
            if (blank != std::u16string_view::npos && blank > 0) fits = blank;
        }
        out.push_back(line.substr(0, std::min(fits, line.size())));
        line.remove_prefix(std::min(fits, line.size()));
        while (!line.empty() && line.front() == u' ') line.remove_prefix(1);
    }
}

}  // namespace

std::vector<std::u16string_view> TextParagraph::wrap(const TextMetrics& metrics, std::u16string_view text,
                                                     int width) {
    std::vector<std::u16string_view> lines;
    for (;;) {
        const size_t end = text.find(u'\n');
        wrapLine(metrics, text.substr(0, end), width, lines);
        if (end == std::u16string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

int TextParagraph::textLeft() const { return icon_ ? icon_->width + 6 : 0; }

int TextParagraph::height(const TextMetrics& metrics, int width) const {
    const int lines = int(wrap(metrics, text_, width - textLeft()).size());
    // Three lines need 3 * 14 + 2 = 44 pixels.
    const int textHeight = lines * ParagraphLine + (RowHeight - ParagraphLine);
    return std::max(textHeight, icon_ ? icon_->height : 0);
}

void TextParagraph::paint(Painter& painter, const DialogRect& area, bool) const {
    if (icon_) painter.drawImage(area.x, area.y, *icon_);
    const int left = area.x + textLeft();
    int y = area.y;
    for (std::u16string_view line : wrap(painter, text_, area.w - textLeft())) {
        painter.drawText(FontId::Entry, left, y, line, Text);
        y += ParagraphLine;
    }
}
