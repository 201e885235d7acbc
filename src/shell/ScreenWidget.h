// The handheld's screen in the window: the 176 x 180 image drawn at the
// largest whole factor that fits the widget (nearest neighbour, so every
// handheld pixel stays a crisp square), centred, the margin black.
#pragma once
#include <QImage>
#include <QWidget>

class ScreenWidget final : public QWidget {
    Q_OBJECT
public:
    explicit ScreenWidget(QWidget* parent = nullptr);

    // The scale the window opens at (its size hint); the drawing follows the
    // widget's real size.
    void setPreferredScale(int scale);
    int preferredScale() const { return preferredScale_; }
    // The largest whole factor that fits the widget now (at least 1).
    int scale() const;
    // Shown from the next paint on; the image is copied (shared).
    void setImage(const QImage& image);
    const QImage& image() const { return image_; }
    // The widget point of a screen pixel's top-left corner, and back (false
    // for a point outside the screen).
    QPoint widgetPoint(int x, int y) const;
    bool screenPoint(QPoint widget, int& x, int& y) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // A left-button press on the screen, in screen pixels, and the moves
    // while the button is held.
    void pressed(int x, int y);
    void dragged(int x, int y);
    // The left button let go (anywhere), in screen pixels.
    void released(int x, int y);
    // The wheel turned by whole steps (positive: away from the user).
    void wheelTurned(int steps);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QRect screenRect() const;
    QImage image_;
    int preferredScale_ = 3;
    int wheelAngle_ = 0;  // eighths of a degree not yet a whole step
};
