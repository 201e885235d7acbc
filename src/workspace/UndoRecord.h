// What the last commit or RPN operation changed, for the Undo command.
//   kind 0: nothing to undo.
//   kind 1: a block was pushed (appended) from the entry; text is the entry.
//   kind 2: RPN merged the two stack blocks S and T; text is T's old text,
//           text2 S's.
//   kind 3: RPN rewrote T in place; text is T's old text.
//   kind 4: RPN rewrote T and consumed the entry; text is the entry, text2
//           T's old text.
//   kind -(i+1): block i's text was replaced; text is what it held before.
#pragma once
#include <cstdint>
#include <string>

struct UndoRecord {
    int16_t kind = 0;
    std::u16string text;   // at most 99 characters
    std::u16string text2;  // at most 99 characters

    void clear() {
        kind = 0;
        text.clear();
        text2.clear();
    }
};
