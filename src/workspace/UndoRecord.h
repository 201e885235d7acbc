// What the last commit changed, for the Undo command.
//   kind 0: nothing to undo.
//   kind 1: the commit appended a block; text is the committed line.
//   kind -(i+1): block i's text was replaced; text is what it held before.
#pragma once
#include <cstdint>
#include <string>

struct UndoRecord {
    int16_t kind = 0;
    std::u16string text;  // at most 99 characters

    void clear() {
        kind = 0;
        text.clear();
    }
};
