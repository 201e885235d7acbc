/*
 * Keeps an editable text with its selection, wraps it to a fixed width and paints the lines around
 * the caret. Text edits end in changed, which rewraps, scrolls and then calls onChange; moving the
 * selection or the box only scrolls. The line starts must match the text before anything slices by
 * them, so new code that alters the text has to go through changed as well. Positions count UTF-16
 * units, and the caret is the end of the selection.
 */
#include "display/EntryLine.h"

#include <algorithm>
#include <cstdlib>

#include "display/ScreenGeometry.h"

namespace {
constexpr uint32_t TextColour = 0x000000;
constexpr uint32_t Background = 0xFFFFFF;
constexpr uint32_t HighlightColour = 0x000080;
constexpr uint32_t HighlightText = 0xFFFFFF;
constexpr int CaretTop = 1;     // the caret's rows within a line's cell
constexpr int CaretHeight = 13;
}  // namespace

void EntryLine::setText(std::u16string_view text) {
    // Text over the limit is cut here without a call to onLimit, unlike in replaceSelection.
    text_ = std::u16string(text.substr(0, std::min<size_t>(text.size(), screen::EntryLineMaxLength)));
    start_ = end_ = int(text_.size());
    changed();
}

void EntryLine::selection(int& start, int& end) const {
    start = start_;
    end = end_;
}

void EntryLine::setSelection(int start, int end) {
    const int n = int(text_.size());
    start_ = std::clamp(start, 0, n);
    end_ = std::clamp(end, 0, n);
    // Reversed ends are swapped, so 7 and 3 become 3 and 7 and the caret goes to the right end.
    if (start_ > end_) std::swap(start_, end_);
    scrollToCaret();
}

void EntryLine::replaceSelection(std::u16string_view text) {
    // The selected part is about to go and does not count against the limit: a full line with two
    // units selected has room for two.
    const size_t kept = text_.size() - size_t(end_ - start_);
    const size_t room = kept < size_t(screen::EntryLineMaxLength) ? screen::EntryLineMaxLength - kept : 0;
    const bool refused = text.size() > room;
    text = text.substr(0, std::min(text.size(), room));
    text_.replace(size_t(start_), size_t(end_ - start_), text);
    start_ = end_ = start_ + int(text.size());
    changed();
    // Called after changed, so the listener finds the shortened text already in place.
    if (refused && onLimit) onLimit();
}

// Returns the offset at which each line starts. The first is 0 even for empty text, so the result
// is never empty, and each later one is larger than the one before.
std::vector<int> EntryLine::wrap() const {
    // A line breaks after its last blank when it has one, else where the
    // text stops fitting (an expression seldom has blanks).
    std::vector<int> starts{0};
    const std::u16string_view all(text_);
    int pos = 0;
    while (true) {
        const std::u16string_view rest = all.substr(size_t(pos));
        int fit = metrics_.charactersThatFit(FontId::Entry, rest, WrapWidth);
        if (fit >= int(rest.size())) break;
        // At least one character per line, or the loop would never advance when nothing fits.
        fit = std::max(fit, 1);
        int cut = fit;
        // Looks backwards for a blank and keeps it on this line. For "ab cd" with room for four
        // characters the cut is 3, giving "ab " and "cd".
        for (int k = fit; k > 0; --k) {
            if (rest[size_t(k - 1)] == u' ') {
                cut = k;
                break;
            }
        }
        pos += cut;
        starts.push_back(pos);
    }
    return starts;
}

int EntryLine::lineCount() const { return int(starts_.size()); }

void EntryLine::place(int x, int y, int width, int height) {
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
    scrollToCaret();
}

// The 2 makes up for the two pixels BlockListDisplay takes off when no answer rows are shown, so
// the last line still counts.
int EntryLine::shownLines() const { return std::max(1, (height_ + 2) / LinePitch); }

int EntryLine::lineOf(int position) const {
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
    return int(after - starts_.begin()) - 1;
}

void EntryLine::scrollToCaret() {
    const int caretLine = lineOf(end_);
    const int shown = shownLines();
    const int last = std::max(0, int(starts_.size()) - shown);
    if (caretLine < firstLine_) firstLine_ = caretLine;
    if (caretLine >= firstLine_ + shown) firstLine_ = caretLine - shown + 1;
    // After the text has shrunk, this pulls the view back so that no rows stay empty while lines
    // are hidden above. Five lines with three shown allow a first line of at most 2.
    firstLine_ = std::clamp(firstLine_, 0, last);
}

void EntryLine::changed() {
    starts_ = wrap();
    scrollToCaret();
    if (onChange) onChange();
}

void EntryLine::paint(Painter& p) {
    if (!visible_) return;
    scrollToCaret();
    p.setClip(x_, y_, width_, height_);
    p.fillRect(x_, y_, width_, height_, Background);
    const int shown = shownLines();
    const std::u16string_view all(text_);
    for (int k = 0; k < shown; ++k) {
        const int line = firstLine_ + k;
        if (line >= int(starts_.size())) break;
        const int from = starts_[size_t(line)];
        const int to = line + 1 < int(starts_.size()) ? starts_[size_t(line) + 1] : int(text_.size());
        const std::u16string_view text = all.substr(size_t(from), size_t(to - from));
        const int y = y_ + k * LinePitch;
        p.drawText(FontId::Entry, x_, y, text, TextColour);
        // Clamping to this line's range lets a selection over several lines be highlighted piece
        // by piece; a line outside it gets s == e and no highlight.
        const int s = std::clamp(start_, from, to), e = std::clamp(end_, from, to);
        if (s < e) {
            const int sx = x_ + metrics_.textWidth(FontId::Entry, all.substr(size_t(from), size_t(s - from)));
            const std::u16string_view selected = all.substr(size_t(s), size_t(e - s));
            p.drawTextOnBackground(FontId::Entry, sx, y, selected, HighlightText, HighlightColour);
        }
        // The caret shows only without a selection. lineOf settles a position on a break, so it is
        // not drawn on two lines.
        const bool caretHere = start_ == end_ && lineOf(end_) == line;
        if (caretHere) {
            const int cx = x_ + metrics_.textWidth(FontId::Entry, all.substr(size_t(from), size_t(end_ - from)));
            p.drawLine(cx, y + CaretTop, cx, y + CaretTop + CaretHeight - 1, TextColour);
        }
    }
    p.resetClip();
}

// Finds the text position nearest to a point by measuring each prefix of the line under it. Points
// above or below the box count as its first or last shown line, and between two equally near
// positions the earlier one wins.
int EntryLine::positionAt(int x, int y) const {
    const int row = y < y_ ? 0 : (y - y_) / LinePitch;
    const int line = std::clamp(firstLine_ + std::min(row, shownLines() - 1), 0, int(starts_.size()) - 1);
    const int from = starts_[size_t(line)];
    const int to = line + 1 < int(starts_.size()) ? starts_[size_t(line) + 1] : int(text_.size());
    const std::u16string_view all(text_);
    int best = from, bestDistance = -1;
    for (int p = from; p <= to; ++p) {
        // The end of a wrapped line is the start of the next: not a place on this one.
        if (p == to && line + 1 < int(starts_.size()) && p > from) break;
        const int px = x_ + metrics_.textWidth(FontId::Entry, all.substr(size_t(from), size_t(p - from)));
        const int d = std::abs(px - x);
        if (bestDistance < 0 || d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    return best;
}
