// What the screen's drawing code needs of a drawing surface. The window
// implements it over a QPainter on the 176 x 180 screen image; tests use a
// recording fake with fixed-width text. Coordinates are screen pixels,
// colours 0xRRGGBB. Nothing here owns what it is given.
#pragma once
#include <cstdint>
#include <string_view>

#include "display/PixelImage.h"

// The three fonts of the screen: the entry line and block text, answers
// (bold), and small labels ("2x3", "c2:", "..").
enum class FontId { Entry, Answer, Label };

// Measuring only: block heights are needed outside painting too.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Width in pixels of text drawn on one line in font.
    virtual int textWidth(FontId font, std::u16string_view text) const = 0;
    // How many leading characters of text fit in `width` pixels.
    virtual int charactersThatFit(FontId font, std::u16string_view text, int width) const;
};

class Painter : public TextMetrics {
public:
    // Later drawing is limited to the rectangle (x, y, w, h) until reset.
    virtual void setClip(int x, int y, int w, int h) = 0;
    virtual void resetClip() = 0;
    virtual void fillRect(int x, int y, int w, int h, uint32_t rgb) = 0;
    // A one-pixel line, both ends included.
    virtual void drawLine(int x1, int y1, int x2, int y2, uint32_t rgb) = 0;
    // Text on one line, its cell's top-left corner at (x, y), not clipped
    // beyond the current clip. With a background the cell is filled first.
    virtual void drawText(FontId font, int x, int y, std::u16string_view text, uint32_t rgb) = 0;
    virtual void drawTextOnBackground(FontId font, int x, int y, std::u16string_view text, uint32_t rgb,
                                      uint32_t background) = 0;
    // The image with its alpha (0 transparent) at (x, y).
    virtual void drawImage(int x, int y, const PixelImage& image) = 0;
};
