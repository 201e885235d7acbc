// The key pages of a bundled Library: what each key of shift levels 2-4
// types and how the legend shows it.
//
// Keys are the keypad's characters '1'-'9', '0' and '.' (the star key). In
// algebraic entry a key types `text` at the caret (a function's name with
// its "("). In RPN entry the program hands a line holding "@" (the operand's
// place): a key with an `rpn` template containing "@" replaces that line by
// the template and asks for a commit, so the program puts the operand in;
// any other key types its `rpn` text (the bare name or operator) and lets
// the program's expression builder combine it with the stack.
#pragma once
#include <cstddef>
#include <cstdint>

#include "sumora_library.h"

namespace bundled {

struct KeyDef {
    int level;            // 2, 3 or 4
    char key;             // '0'-'9' or '.'
    const char* label;    // legend text, at most 7 characters
    const char16_t* text; // typed in algebraic entry
    const char16_t* rpn;  // RPN entry: a name or operator, or a template with "@"
};

// The legend colours of the three levels (0x00RRGGBB), matching the
// program's level strips: green, dark red, blue.
constexpr uint32_t LevelColour[5] = {0x000000, 0x868686, 0x00AC00, 0x800000, 0x3366CC};

struct KeyPage {
    const KeyDef* keys;
    size_t count;
    const char* title;  // shown on the pound key, at most 7 characters
};

// MapKeyboard for a page: types the key's text into edit; returns a
// SUMORA_KEY_* request (0 for keys the page does not have).
uint32_t typeKey(const KeyPage& page, uint32_t keyCode, SumoraEditControl* edit);

// LoadBMP for a page: the 3 x 4 key grid with each key's three labels in
// the colours of their levels. False when the buffer is smaller than the
// legend.
bool drawLegend(const KeyPage& page, SumoraPixelBuffer* buffer);

// GetNameBitmap: the Library's name in the legend font on white.
int drawName(const char* name, SumoraPixelBuffer* buffer);

}  // namespace bundled
