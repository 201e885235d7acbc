// The screen's Painter over a QPainter on a QImage of the handheld's screen,
// with the three screen fonts. DejaVu Sans Condensed (fonts-dejavu-core,
// found through fontconfig) at pixel sizes whose digits are 6 pixels wide,
// so a line of 26 digits fills the 156 pixels the block list lays out; hinted
// and drawn without antialiasing, so every glyph is crisp at any whole scale.
// Text is placed with its baseline 11 pixels below the top of its 16-pixel
// line.
//
// Constructed without an image it only measures (the Workbench's metrics).
#pragma once
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <array>
#include <memory>
#include <optional>

#include "display/Painter.h"

class QtPainter final : public Painter {
public:
    static constexpr int Baseline = 11;

    // image null: measuring only; otherwise draws on image until destroyed.
    explicit QtPainter(QImage* image = nullptr);
    ~QtPainter() override;
    QtPainter(const QtPainter&) = delete;
    QtPainter& operator=(const QtPainter&) = delete;

    // The fonts of the screen, made once.
    static const QFont& font(FontId id);

    int textWidth(FontId font, std::u16string_view text) const override;
    void setClip(int x, int y, int w, int h) override;
    void resetClip() override;
    void fillRect(int x, int y, int w, int h, uint32_t rgb) override;
    void drawLine(int x1, int y1, int x2, int y2, uint32_t rgb) override;
    void drawText(FontId font, int x, int y, std::u16string_view text, uint32_t rgb) override;
    void drawTextOnBackground(FontId font, int x, int y, std::u16string_view text, uint32_t rgb,
                              uint32_t background) override;
    void drawImage(int x, int y, const PixelImage& image) override;

private:
    std::array<QFontMetrics, 3> metrics_;
    std::unique_ptr<QPainter> painter_;
};
