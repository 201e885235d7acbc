/*
 * Draws the handheld's keys as a grid and turns mouse clicks into key signals. One table places
 * the keys, and keyRect derives each key's rectangle from it for both painting and hit testing, so
 * what is drawn and what is clickable agree. The scale sets all sizes; the shift level and the
 * typed faces decide colours and labels, and changing any of them schedules a repaint.
 */
#include "shell/Keypad.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "input/KeyTable.h"
#include "display/LegendArt.h"

namespace {

// Where each key sits, in cells of a 3-column grid: the volume keys and
// Record on top, the direction pad with Back, then the phone's digit block.
struct KeyPlace {
    HandheldKey key;
    int column, row;
};
// A key missing here is neither drawn nor clickable. Columns and Rows must cover the largest
// indices used, 2 and 7.
constexpr KeyPlace Places[] = {
    {HandheldKey::VolumeUp, 0, 0},   {HandheldKey::VolumeDown, 1, 0}, {HandheldKey::Record, 2, 0},
    {HandheldKey::Up, 1, 1},         {HandheldKey::Back, 2, 1},
    {HandheldKey::Left, 0, 2},       {HandheldKey::Action, 1, 2},     {HandheldKey::Right, 2, 2},
    {HandheldKey::Down, 1, 3},
    {HandheldKey::Digit1, 0, 4},     {HandheldKey::Digit2, 1, 4},     {HandheldKey::Digit3, 2, 4},
    {HandheldKey::Digit4, 0, 5},     {HandheldKey::Digit5, 1, 5},     {HandheldKey::Digit6, 2, 5},
    {HandheldKey::Digit7, 0, 6},     {HandheldKey::Digit8, 1, 6},     {HandheldKey::Digit9, 2, 6},
    {HandheldKey::Star, 0, 7},       {HandheldKey::Digit0, 1, 7},     {HandheldKey::Pound, 2, 7},
};
constexpr int Columns = 3;
constexpr int Rows = 8;
constexpr int Margin = 4;  // window pixels around the grid, times the scale

const KeyPlace* placeOf(HandheldKey key) {
    for (const KeyPlace& p : Places)
        if (p.key == key) return &p;
    return nullptr;
}

QColor qcolour(uint32_t rgb) { return QColor::fromRgb(QRgb(0xFF000000u | rgb)); }

}  // namespace

// Without focus of its own, a click on the keypad leaves the keyboard focus where it was.
Keypad::Keypad(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void Keypad::setScale(int scale) {
    // A scale below 1 would give cells of no size, or negative ones.
    scale_ = std::max(1, scale);
    updateGeometry();
    update();
}

// Does nothing when neither the level nor a face differs, so callers may repeat it without causing
// repaints.
void Keypad::setShiftLevel(int level, const Faces& typed) {
    if (level == level_ && typed == typed_) return;
    level_ = level;
    typed_ = typed;
    update();
}

int Keypad::cellWidth() const { return 20 * scale_; }
int Keypad::cellHeight() const { return 22 * scale_; }

QSize Keypad::sizeHint() const {
    return QSize(Columns * cellWidth() + 2 * Margin * scale_, Rows * cellHeight());
}

QString Keypad::face(HandheldKey key) const {
    // A typed face wins over the key table even when it is an empty string; only an unset one
    // falls through to keyFace.
    if (const std::optional<QString>& typed = typed_[size_t(key)]) return *typed;
    std::u16string_view f = keyFace(key, level_);
    return QString(reinterpret_cast<const QChar*>(f.data()), qsizetype(f.size()));
}

// The grid is centred in the widget and each key is inset by one scale unit on all sides. At scale
// 2 in a widget of 136 by 352, cells are 40 by 44, left is 8 and top 0, so Digit5 (column 1, row
// 5) starts at 50, 222 and measures 36 by 40. A key without a place gets an empty rectangle.
QRect Keypad::keyRect(HandheldKey key) const {
    const KeyPlace* p = placeOf(key);
    if (!p) return {};
    const int left = (width() - Columns * cellWidth()) / 2;
    const int top = (height() - Rows * cellHeight()) / 2;
    const int gap = scale_;
    return QRect(left + p->column * cellWidth() + gap, top + p->row * cellHeight() + gap,
                 cellWidth() - 2 * gap, cellHeight() - 2 * gap);
}

void Keypad::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0x30, 0x30, 0x30));
    const QColor lit = qcolour(levelColour(level_));
    QFont font = p.font();
    font.setPixelSize(5 * scale_);
    font.setBold(true);
    p.setFont(font);
    // Lit: a tint of the level's colour behind the face and its colour as
    // the frame; the face itself stays black, readable at every level.
    auto tint = [&](QColor base) {
        if (level_ == 0) return base;
        constexpr int Part = 3;  // of 8: how much of the level's colour shows
        // Five parts base to three parts level colour: a base of 240 becomes 150 where the level's
        // channel is 0, and 245 where it is 255.
        return QColor((base.red() * (8 - Part) + lit.red() * Part) / 8,
                      (base.green() * (8 - Part) + lit.green() * Part) / 8,
                      (base.blue() * (8 - Part) + lit.blue() * Part) / 8);
    };
    for (const KeyPlace& place : Places) {
        const QRect r = keyRect(place.key);
        // Keys whose table row sends a character get the lighter base colour.
        const bool digitKey = keyRow(place.key).sends != 0;
        p.setPen(QPen(level_ == 0 ? QColor(0x90, 0x90, 0x90) : lit, level_ == 0 ? scale_ : 2 * scale_));
        p.setBrush(tint(digitKey ? QColor(0xF0, 0xF0, 0xF0) : QColor(0xD0, 0xD8, 0xE0)));
        p.drawRoundedRect(r, 3 * scale_, 3 * scale_);
        p.setPen(Qt::black);
        // A long face (of one or two lines) shrinks until it fits its key.
        const QString text = face(place.key);
        const QRect room = r.adjusted(scale_, 0, -scale_, 0);
        // Starts again from the full size for each key, so one long face doesn't shrink the next.
        // At scale 2 it goes from 10 pixels down to 6 at the least; text that still doesn't fit is
        // drawn at that size.
        QFont fitted = font;
        auto fits = [&] {
            const QRect need = QFontMetrics(fitted).boundingRect(room, Qt::AlignCenter, text);
            return need.width() <= room.width() && need.height() <= room.height();
        };
        while (fitted.pixelSize() > 6 && !fits()) fitted.setPixelSize(fitted.pixelSize() - 1);
        p.setFont(fitted);
        p.drawText(r, Qt::AlignCenter, text);
    }
}

// Left button only. A click in the gap between keys hits no rectangle and emits nothing.
void Keypad::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    for (const KeyPlace& place : Places)
        if (keyRect(place.key).contains(event->position().toPoint())) {
            Q_EMIT pressed(place.key);
            return;
        }
}
