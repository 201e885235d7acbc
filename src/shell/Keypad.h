// The handheld's keypad beside the screen: one button per key, its face
// showing what the key types at the current shift level (from the key
// table, as the legend does) and lit in that level's colour. A click
// presses the key.
#pragma once
#include <QWidget>

#include "input/KeyCodes.h"

class Keypad final : public QWidget {
    Q_OBJECT
public:
    explicit Keypad(QWidget* parent = nullptr);

    // Cells grow with the screen's scale.
    void setScale(int scale);
    void setShiftLevel(int level);
    int shiftLevel() const { return level_; }
    // The face a key shows now, and where its button is (for tests).
    QString face(HandheldKey key) const;
    QRect keyRect(HandheldKey key) const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void pressed(HandheldKey key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int cellWidth() const;
    int cellHeight() const;
    int scale_ = 3;
    int level_ = 0;
};
