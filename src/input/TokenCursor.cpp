/*
 * Moves the entry line's selection by one token, backward from its start or forward from its end,
 * working on a bounded copy of the text.
 */
#include "input/TokenCursor.h"

#include <algorithm>
#include <string>

namespace {

constexpr size_t TextLimit = 199;

bool isLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

}  // namespace

void selectTokenAtCaret(EditLine& line, int direction) {
    std::u16string text = line.text();
    if (text.size() > TextLimit) text.resize(TextLimit);
    const int n = int(text.size());
    int start = 0, end = 0;
    line.selection(start, end);
    // The line's own selection may lie beyond the shortened copy; clamping keeps the indexes into
    // text valid.
    start = std::clamp(start, 0, n);
    end = std::clamp(end, 0, n);
    if (direction < 0) {
        if (start == 0) {
            line.setSelection(0, 0);
            return;
        }
        int first = start - 1;
        if (isLetter(text[size_t(first)]))
            while (first > 0 && isLetter(text[size_t(first - 1)])) --first;
        line.setSelection(first, start);
        return;
    }
    if (end >= n) {
        line.setSelection(end, end);
        return;
    }
    // In "2sin" with the selection ending at 1, last runs from 2 to 4, which selects "sin".
    int last = end + 1;
    if (isLetter(text[size_t(end)]))
        while (last < n && isLetter(text[size_t(last)])) ++last;
    line.setSelection(end, last);
}

void collapseSelectionToEnd(EditLine& line) {
    int start = 0, end = 0;
    line.selection(start, end);
    line.setSelection(end, end);
}
