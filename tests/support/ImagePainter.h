// A Painter for tests that fills and draws images into a PixelImage of the
// screen's size (clip honoured), so a test reads the pixels it painted; text
// is not rasterised but recorded with its place and colour, at fixed widths.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "display/Painter.h"
#include "display/ScreenGeometry.h"
#include "support/FixedWidthMetrics.h"

class ImagePainter : public Painter {
public:
    struct Text {
        FontId font;
        int x, y;
        std::u16string text;
        uint32_t rgb;
    };

    PixelImage image{screen::Width, screen::Height, 0xFF000000};
    std::vector<Text> texts;
    FixedWidthMetrics metrics;

    // The pixel at (x, y) as 0xRRGGBB.
    uint32_t rgb(int x, int y) const { return image.at(x, y) & 0xFFFFFF; }
    // Whether every opaque pixel of `picture` is painted at (x, y) as it is.
    bool shows(const PixelImage& picture, int x, int y) const {
        for (int j = 0; j < picture.height; ++j)
            for (int i = 0; i < picture.width; ++i)
                if ((picture.at(i, j) >> 24) && rgb(x + i, y + j) != (picture.at(i, j) & 0xFFFFFF)) return false;
        return true;
    }

    int textWidth(FontId font, std::u16string_view text) const override { return metrics.textWidth(font, text); }
    void setClip(int x, int y, int w, int h) override { clip_ = {x, y, w, h}; }
    void resetClip() override { clip_ = {0, 0, image.width, image.height}; }
    void fillRect(int x, int y, int w, int h, uint32_t rgb) override {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) put(i, j, 0xFF000000 | rgb);
    }
    void drawLine(int x1, int y1, int x2, int y2, uint32_t rgb) override {
        const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
        for (int s = 0; s <= steps; ++s)
            put(x1 + (steps ? (x2 - x1) * s / steps : 0), y1 + (steps ? (y2 - y1) * s / steps : 0), 0xFF000000 | rgb);
    }
    void drawText(FontId font, int x, int y, std::u16string_view text, uint32_t rgb) override {
        texts.push_back(Text{font, x, y, std::u16string(text), rgb});
    }
    void drawTextOnBackground(FontId font, int x, int y, std::u16string_view text, uint32_t rgb,
                              uint32_t background) override {
        fillRect(x, y, textWidth(font, text), screen::LineHeight, background);
        drawText(font, x, y, text, rgb);
    }
    void drawImage(int x, int y, const PixelImage& source) override {
        for (int j = 0; j < source.height; ++j)
            for (int i = 0; i < source.width; ++i)
                if (source.at(i, j) >> 24) put(x + i, y + j, source.at(i, j));
    }

private:
    struct Rect {
        int x, y, w, h;
    } clip_{0, 0, screen::Width, screen::Height};
    void put(int x, int y, uint32_t argb) {
        if (x >= clip_.x && y >= clip_.y && x < clip_.x + clip_.w && y < clip_.y + clip_.h) image.set(x, y, argb);
    }
};
