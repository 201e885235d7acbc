/*
 * Fills the SDK's edit control with callbacks that act on the wrapped EditLine. Each callback gets
 * the adapter back from the context pointer, so the control works only while this adapter exists.
 */
#include "input/EditControlAdapter.h"

#include <algorithm>
#include <string>

EditControlAdapter::EditControlAdapter(EditLine& line) : line_(line) {
    control_.context = this;
    control_.getText = [](void* c, uint16_t* buffer, int capacity) {
        const std::u16string text = static_cast<EditControlAdapter*>(c)->line_.text();
        if (buffer && capacity > 0) {
            // One place is kept for the terminator: a capacity of 4 takes at most 3 characters,
            // while the full length is still returned.
            const int n = std::min(int(text.size()), capacity - 1);
            std::copy_n(text.data(), n, buffer);
            buffer[n] = 0;
        }
        return int(text.size());
    };
    control_.getSelection = [](void* c, int* start, int* end) {
        int s = 0, e = 0;
        static_cast<EditControlAdapter*>(c)->line_.selection(s, e);
        if (start) *start = s;
        if (end) *end = e;
    };
    control_.setSelection = [](void* c, int start, int end) {
        EditLine& line = static_cast<EditControlAdapter*>(c)->line_;
        const int n = int(line.text().size());
        // On a line of 3 characters, a start of 5 and an end of -1 select 0..3.
        line.setSelection(std::clamp(std::min(start, end), 0, n), std::clamp(std::max(start, end), 0, n));
    };
    control_.replaceSelection = [](void* c, const uint16_t* text) {
        std::u16string insert;
        if (text)
            for (; *text; ++text) insert.push_back(char16_t(*text));
        static_cast<EditControlAdapter*>(c)->line_.replaceSelection(insert);
    };
}
