// A small 5 x 7 pixel font of our own for legends drawn by code: printable
// ASCII, each glyph in a 6-pixel advance (one blank column) and 8-pixel line.
#pragma once
#include <cstdint>

#include "sumora_library.h"

namespace bundled {

constexpr int GlyphWidth = 5;
constexpr int GlyphHeight = 7;
constexpr int GlyphAdvance = 6;
constexpr int LineHeight = 8;

// Seven rows of the glyph of ch, bit 4 the leftmost pixel; '?' for a
// character the font does not have.
const uint8_t* glyphRows(char ch);

// Draws ASCII text with its top-left corner at (x, y) in colour (0x00RRGGBB),
// clipped to the buffer. Returns the x after the last glyph.
int drawText(SumoraPixelBuffer& buffer, int x, int y, const char* text, uint32_t colour);

// Width in pixels of text drawn by drawText (without the trailing blank).
int textWidth(const char* text);

}  // namespace bundled
