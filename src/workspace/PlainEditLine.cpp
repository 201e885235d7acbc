/*
 * Holds the text and an ordered selection in UTF-16 units; equal ends are a caret. Setting or
 * replacing text leaves the caret behind what was inserted.
 */
#include "workspace/PlainEditLine.h"

#include <algorithm>

void PlainEditLine::setText(std::u16string_view text) {
    text_ = std::u16string(text);
    start_ = end_ = int(text_.size());
}

void PlainEditLine::selection(int& start, int& end) const {
    start = start_;
    end = end_;
}

void PlainEditLine::setSelection(int start, int end) {
    const int size = int(text_.size());
    start = std::clamp(start, 0, size);
    end = std::clamp(end, 0, size);
    // Ends given backwards are swapped, since replaceSelection needs a length that is not
    // negative.
    start_ = std::min(start, end);
    end_ = std::max(start, end);
}

void PlainEditLine::replaceSelection(std::u16string_view text) {
    text_.replace(size_t(start_), size_t(end_ - start_), text);
    start_ = end_ = start_ + int(text.size());
}
