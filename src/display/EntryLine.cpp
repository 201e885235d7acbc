#include "display/EntryLine.h"

#include <algorithm>

#include "display/ScreenGeometry.h"

void EntryLine::setText(std::u16string_view text) {
    text_ = std::u16string(text.substr(0, std::min<size_t>(text.size(), screen::EntryLineMaxLength)));
    start_ = end_ = int(text_.size());
}

void EntryLine::selection(int& start, int& end) const {
    start = start_;
    end = end_;
}

void EntryLine::setSelection(int start, int end) {
    const int n = int(text_.size());
    start_ = std::clamp(start, 0, n);
    end_ = std::clamp(end, 0, n);
    if (start_ > end_) std::swap(start_, end_);
}

void EntryLine::replaceSelection(std::u16string_view text) {
    const size_t kept = text_.size() - size_t(end_ - start_);
    const size_t room = kept < size_t(screen::EntryLineMaxLength) ? screen::EntryLineMaxLength - kept : 0;
    const bool refused = text.size() > room;
    text = text.substr(0, std::min(text.size(), room));
    text_.replace(size_t(start_), size_t(end_ - start_), text);
    start_ = end_ = start_ + int(text.size());
    if (refused && onLimit) onLimit();
}

int EntryLine::lineCount() const { return 1; }
