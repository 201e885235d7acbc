/*
 * Draws rectangles, lines, text and images on a QImage through one QPainter, and measures text
 * with the same three fonts it draws with. A FontId is used directly as an index into the fonts
 * and the metrics, so its values must stay 0 to 2 in the order Entry, Answer, Label. Without an
 * image no QPainter is made: the drawing calls then do nothing, while textWidth still answers.
 */
#include "shell/QtPainter.h"

#include <QString>

namespace {

// The length is passed on because a view need not end in a NUL; QString copies the characters, so
// the result may outlive the view.
QString qtext(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

QColor colour(uint32_t rgb) { return QColor::fromRgb(QRgb(0xFF000000u | rgb)); }

struct FontLook {
    int pixels;
    QFont::Weight weight;
};

// Entry (block text), Answer (bold), Label ("2x3", "c2:", "..").
constexpr FontLook Looks[3] = {{11, QFont::Normal}, {10, QFont::Bold}, {9, QFont::Normal}};

QFont makeFont(const FontLook& look) {
    QFont f(QStringLiteral("DejaVu Sans Condensed"));
    f.setPixelSize(look.pixels);
    f.setWeight(look.weight);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    f.setHintingPreference(QFont::PreferFullHinting);
    // Widths of a prefix then add up, so carets and cuts land on glyphs.
    f.setKerning(false);
    return f;
}

// The cell an opaque text fills: the glyphs' rows of its 16-pixel line.
constexpr int CellTop = 1;
constexpr int CellHeight = 14;

}  // namespace

// Built on the first call rather than at program start, since QFont needs the application object
// to exist.
const QFont& QtPainter::font(FontId id) {
    static const std::array<QFont, 3> fonts = {makeFont(Looks[0]), makeFont(Looks[1]), makeFont(Looks[2])};
    return fonts[size_t(id)];
}

QtPainter::QtPainter(QImage* image)
    : metrics_{QFontMetrics(font(FontId::Entry)), QFontMetrics(font(FontId::Answer)),
               QFontMetrics(font(FontId::Label))} {
    if (image) painter_ = std::make_unique<QPainter>(image);
}

QtPainter::~QtPainter() = default;

int QtPainter::textWidth(FontId id, std::u16string_view text) const {
    return metrics_[size_t(id)].horizontalAdvance(qtext(text));
}

void QtPainter::setClip(int x, int y, int w, int h) {
    if (painter_) painter_->setClipRect(x, y, w, h);
}

void QtPainter::resetClip() {
    if (painter_) painter_->setClipping(false);
}

void QtPainter::fillRect(int x, int y, int w, int h, uint32_t rgb) {
    if (painter_ && w > 0 && h > 0) painter_->fillRect(x, y, w, h, colour(rgb));
}

void QtPainter::drawLine(int x1, int y1, int x2, int y2, uint32_t rgb) {
    if (!painter_) return;
    // A pen of width 0 is cosmetic: one pixel wide whatever the painter's transform.
    painter_->setPen(QPen(colour(rgb), 0));
    painter_->drawLine(x1, y1, x2, y2);
}

void QtPainter::drawText(FontId id, int x, int y, std::u16string_view text, uint32_t rgb) {
    if (!painter_ || text.empty()) return;
    painter_->setFont(font(id));
    painter_->setPen(colour(rgb));
    // Qt takes the baseline, callers give the line's top: y = 20 puts the baseline at 31.
    painter_->drawText(x, y + Baseline, qtext(text));
}

void QtPainter::drawTextOnBackground(FontId id, int x, int y, std::u16string_view text, uint32_t rgb,
                                     uint32_t background) {
    // For y = 20 this fills rows 21 to 34, leaving the first and last row of the line as they
    // were.
    fillRect(x, y + CellTop, textWidth(id, text), CellHeight, background);
    drawText(id, x, y, text, rgb);
}

void QtPainter::drawImage(int x, int y, const PixelImage& image) {
    if (!painter_ || image.pixels.empty()) return;
    // This QImage only wraps the pixels without copying them, so they must hold width times height
    // 32-bit values and stay alive until it is drawn.
    const QImage q(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                   QImage::Format_ARGB32);
    painter_->drawImage(x, y, q);
}

