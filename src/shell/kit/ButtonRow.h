// A row of push buttons of equal width, centred, a little below the control
// above it. Left/Right move between
// them while the row has focus; Action or a click presses one and calls
// onPress with its index.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "shell/kit/DialogControl.h"

class ButtonRow final : public DialogControl {
public:
    ButtonRow(std::vector<std::u16string> labels, std::function<void(int)> onPress)
        : labels_(std::move(labels)), onPress_(std::move(onPress)) {}

    int current() const { return current_; }
    void setCurrent(int index) { current_ = index; }

    int height(const TextMetrics& metrics, int width) const override;
    bool takesFocus() const override { return !labels_.empty(); }
    void paint(Painter& painter, const DialogRect& area, bool focused) const override;
    bool key(DialogKey key) override;
    bool click(const DialogRect& area, int x, int y) override;
    // "[OK] [Help]".
    std::u16string rowText() const override;

private:
    DialogRect button(const DialogRect& area, int index) const;

    std::vector<std::u16string> labels_;
    std::function<void(int)> onPress_;
    int current_ = 0;
};
