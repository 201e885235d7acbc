/*
 * Converts between widget points and handheld pixels and reports mouse and wheel input as signals.
 * Painting and pointer input both take scale() and screenRect() afresh from the widget's current
 * size, so they agree after a resize with nothing stored to refresh. The setters only store a
 * value and ask Qt for a repaint or a new layout.
 */
#include "shell/ScreenWidget.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <algorithm>

#include "display/ScreenGeometry.h"

ScreenWidget::ScreenWidget(QWidget* parent) : QWidget(parent) {
    // Qt then skips erasing the background, so paintEvent must cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void ScreenWidget::setPreferredScale(int scale) {
    preferredScale_ = std::max(1, scale);
    updateGeometry();
}

int ScreenWidget::scale() const {
    // The tighter side decides: 600 x 400 gives min(3, 2) = 2. A widget smaller than the screen
    // would give 0, and the pointer code divides by this, hence the floor of 1.
    return std::max(1, std::min(width() / screen::Width, height() / screen::Height));
}

void ScreenWidget::setImage(const QImage& image) {
    image_ = image;
    update();
}

QRect ScreenWidget::screenRect() const {
    const int s = scale();
    const int w = screen::Width * s, h = screen::Height * s;
    return QRect((width() - w) / 2, (height() - h) / 2, w, h);
}

QPoint ScreenWidget::widgetPoint(int x, int y) const {
    const QRect r = screenRect();
    return r.topLeft() + QPoint(x, y) * scale();
}

bool ScreenWidget::screenPoint(QPoint widget, int& x, int& y) const {
    const QRect r = screenRect();
    if (!r.contains(widget)) return false;
    x = (widget.x() - r.x()) / scale();
    y = (widget.y() - r.y()) / scale();
    return true;
}

QSize ScreenWidget::sizeHint() const {
    return QSize(screen::Width * preferredScale_, screen::Height * preferredScale_);
}

QSize ScreenWidget::minimumSizeHint() const { return QSize(screen::Width, screen::Height); }

void ScreenWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = screenRect();
    // The margin around a hand-resized screen.
    p.fillRect(rect(), Qt::black);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (!image_.isNull()) p.drawImage(r, image_);
}

void ScreenWidget::mousePressEvent(QMouseEvent* event) {
    int x = 0, y = 0;
    if (event->button() == Qt::LeftButton && screenPoint(event->position().toPoint(), x, y))
        Q_EMIT pressed(x, y);
}

void ScreenWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    const QRect r = screenRect();
    // Not clipped, unlike a press: a drag off the left or top edge can give negative pixels.
    const QPoint p = event->position().toPoint() - r.topLeft();
    Q_EMIT dragged(p.x() / scale(), p.y() / scale());
}

void ScreenWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint() - screenRect().topLeft();
    Q_EMIT released(p.x() / scale(), p.y() / scale());
}

void ScreenWidget::wheelEvent(QWheelEvent* event) {
    constexpr int Step = 120;  // one notch of a common wheel
    // Fine-grained wheels send parts of a notch, so the remainder is carried over: 50, 50, 50
    // emits one step at 150 and keeps 30.
    wheelAngle_ += event->angleDelta().y();
    const int steps = wheelAngle_ / Step;
    wheelAngle_ -= steps * Step;
    if (steps) Q_EMIT wheelTurned(steps);
}
