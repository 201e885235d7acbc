// The handheld's keypad beside the screen: one button per key, its face
// showing what the key types at the current shift level (from the key
// table, as the legend does, or at levels 2-4 what the current Library's
// key types) and lit in that level's colour; while the graph shows, what
// each key does there. A face may have two lines. A click presses the key.
#pragma once
#include <QWidget>
#include <array>
#include <optional>

#include "input/KeyCodes.h"

class Keypad final : public QWidget {
    Q_OBJECT
public:
    explicit Keypad(QWidget* parent = nullptr);

    // Cells grow with the screen's scale.
    void setScale(int scale);
    // What each key types at the level where the key table does not say
    // (the Library's keys, blank for one that types nothing), by
    // HandheldKey; the others show the table's face.
    using Faces = std::array<std::optional<QString>, HandheldKeyCount>;
    void setShiftLevel(int level, const Faces& typed = {});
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
    Faces typed_;
};
