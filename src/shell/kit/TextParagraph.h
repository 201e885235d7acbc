// Text wrapped at word boundaries to the control's width ('\n' starts a new
// line, a word wider than the line is cut where it no longer fits), with an
// optional icon at its left. Never takes focus.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "display/PixelImage.h"
#include "shell/kit/DialogControl.h"

class TextParagraph final : public DialogControl {
public:
    // icon may be null; it is not owned and must outlive the control.
    explicit TextParagraph(std::u16string text, const PixelImage* icon = nullptr)
        : text_(std::move(text)), icon_(icon) {}

    int height(const TextMetrics& metrics, int width) const override;
    void paint(Painter& painter, const DialogRect& area, bool focused) const override;
    std::u16string rowText() const override { return text_; }

    // The lines text takes at `width` pixels in the Entry font.
    static std::vector<std::u16string_view> wrap(const TextMetrics& metrics, std::u16string_view text, int width);

private:
    int textLeft() const;

    std::u16string text_;
    const PixelImage* icon_;
};
