// A SumoraEditControl over an in-memory line, for key mapper tests.
#pragma once
#include <algorithm>
#include <string>

#include "sumora_library.h"

namespace libtest {

// Keeps a line and its selection in memory and exposes them through the callbacks of a
// SumoraEditControl. Each callback finds the object again through context, so a Library's edits
// land in text, start and end, where a test reads or presets them directly. The caret begins at
// the end of the text.
class FakeEditControl {
public:
    explicit FakeEditControl(std::u16string initial = u"") : text(std::move(initial)) {
        start = end = int(text.size());
        control.context = this;
        control.getText = [](void* c, uint16_t* buffer, int capacity) {
            auto* self = static_cast<FakeEditControl*>(c);
            if (buffer && capacity > 0) {
                int n = std::min(int(self->text.size()), capacity - 1);
                for (int i = 0; i < n; ++i) buffer[i] = self->text[size_t(i)];
                buffer[n] = 0;
            }
            // The full length even when the copy was cut: capacity 4 on "12345" stores "123" and a
            // zero, and returns 5.
            return int(self->text.size());
        };
        control.getSelection = [](void* c, int* s, int* e) {
            auto* self = static_cast<FakeEditControl*>(c);
            *s = self->start;
            *e = self->end;
        };
        control.setSelection = [](void* c, int s, int e) {
            auto* self = static_cast<FakeEditControl*>(c);
            const int n = int(self->text.size());
            // Ordered and clamped so that replaceSelection gets a valid range: (5, -1) on three
            // characters selects 0 to 3.
            self->start = std::clamp(std::min(s, e), 0, n);
            self->end = std::clamp(std::max(s, e), 0, n);
        };
        control.replaceSelection = [](void* c, const uint16_t* t) {
            auto* self = static_cast<FakeEditControl*>(c);
            std::u16string insert;
            for (; *t; ++t) insert.push_back(char16_t(*t));
            self->text.replace(size_t(self->start), size_t(self->end - self->start), insert);
            self->start = self->end = self->start + int(insert.size());
        };
    }
    // context points at this object, so a copy's callbacks would edit the original.
    FakeEditControl(const FakeEditControl&) = delete;
    FakeEditControl& operator=(const FakeEditControl&) = delete;

    std::u16string text;
    int start = 0, end = 0;
    SumoraEditControl control{};
};

}  // namespace libtest
