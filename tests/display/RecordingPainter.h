// A Painter for tests: fixed-width text (FixedWidthMetrics) and a record of
// every drawing call, in order, with helpers to find what was drawn where.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "display/Painter.h"
#include "support/FixedWidthMetrics.h"

// One painter call. The kind decides which fields count; the others keep their defaults, and a
// Text entry has zero w and h.
struct DrawCall {
    enum Kind { Clip, NoClip, Fill, Line, Text, Image } kind = Fill;
    FontId font = FontId::Entry;
    int x = 0, y = 0, w = 0, h = 0;
    std::u16string text;
    uint32_t rgb = 0;
    uint32_t background = 0;  // text drawn on a background
    bool opaque = false;
    const PixelImage* image = nullptr;
};

class RecordingPainter final : public Painter {
public:
    // Measuring is not recorded, so calls holds drawing and clipping alone.
    int textWidth(FontId font, std::u16string_view text) const override { return metrics.textWidth(font, text); }
    void setClip(int x, int y, int w, int h) override { add(DrawCall::Clip, x, y, w, h); }
    void resetClip() override { add(DrawCall::NoClip, 0, 0, 0, 0); }
    void fillRect(int x, int y, int w, int h, uint32_t rgb) override { add(DrawCall::Fill, x, y, w, h).rgb = rgb; }
    // A line keeps its second end in w, h.
    void drawLine(int x1, int y1, int x2, int y2, uint32_t rgb) override {
        add(DrawCall::Line, x1, y1, x2, y2).rgb = rgb;
    }
    // The text is copied into the entry, so the record stays valid after the caller's string is
    // gone.
    void drawText(FontId font, int x, int y, std::u16string_view text, uint32_t rgb) override {
        DrawCall& c = add(DrawCall::Text, x, y, 0, 0);
        c.font = font;
        c.text = text;
        c.rgb = rgb;
    }
    void drawTextOnBackground(FontId font, int x, int y, std::u16string_view text, uint32_t rgb,
                              uint32_t background) override {
        // drawText() has just appended the entry, so calls.back() is that same text. One opaque
        // Text entry results, not a fill and a text.
        drawText(font, x, y, text, rgb);
        calls.back().background = background;
        calls.back().opaque = true;
    }
    // Keeps the image's address and not its pixels, so drewImageAt() finds this very object and
    // not an equal copy.
    void drawImage(int x, int y, const PixelImage& image) override {
        add(DrawCall::Image, x, y, image.width, image.height).image = &image;
    }

    // The text calls whose text is `text`.
    std::vector<DrawCall> textsOf(std::u16string_view text) const {
        // Matches whole strings and returns copies in drawing order, which stay usable after calls
        // is cleared.
        std::vector<DrawCall> out;
        for (const DrawCall& c : calls)
            if (c.kind == DrawCall::Text && c.text == text) out.push_back(c);
        return out;
    }
    bool drewImageAt(const PixelImage& image, int x, int y) const {
        for (const DrawCall& c : calls)
            if (c.kind == DrawCall::Image && c.image == &image && c.x == x && c.y == y) return true;
        return false;
    }
    int count(DrawCall::Kind kind) const {
        int n = 0;
        for (const DrawCall& c : calls) n += c.kind == kind;
        return n;
    }

    // Tests pass these same metrics to the code under test, so its layout agrees with textWidth().
    FixedWidthMetrics metrics;
    // Grows until a test clears it; the painter itself does not empty it between paints.
    std::vector<DrawCall> calls;

private:
    // The reference lasts until the next add(), since growing the vector may move its entries.
    // Callers fill in the remaining fields at once.
    DrawCall& add(DrawCall::Kind kind, int x, int y, int w, int h) {
        DrawCall& c = calls.emplace_back();
        c.kind = kind;
        c.x = x;
        c.y = y;
        c.w = w;
        c.h = h;
        return c;
    }
};
