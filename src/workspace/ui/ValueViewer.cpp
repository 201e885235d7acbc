#include "workspace/ui/ValueViewer.h"

#include "display/ScreenGeometry.h"
#include "display/WrappedText.h"
#include "shell/kit/DialogStyle.h"
#include "workspace/MatrixString.h"
#include "workspace/ui/ValueViewerGrid.h"

namespace {

// The grid fills the page under the title bar (a dialog's controls start
// a gap and a line below it and keep a gap at the bottom).
constexpr int GridHeight = screen::Height - (dialogstyle::TitleHeight + dialogstyle::RowGap + 1) - dialogstyle::RowGap;
// A string longer than this many lines ends in "..." (the block list's own
// strings stop at three).
constexpr int StringLines = 400;

// A string wrapped by the block list's text drawer, as tall as its lines.
class WrappedString final : public DialogControl {
public:
    explicit WrappedString(std::u16string text) : text_(std::move(text)) {}

    int height(const TextMetrics& metrics, int width) const override {
        return screen::LineHeight * drawWrappedText(metrics, nullptr, FontId::Answer, text_, box(0, 0, width), false,
                                                    dialogstyle::Text, dialogstyle::Page);
    }
    void paint(Painter& painter, const DialogRect& area, bool) const override {
        drawWrappedText(painter, &painter, FontId::Answer, text_, box(area.x, area.y, area.w), false,
                        dialogstyle::Text, dialogstyle::Page);
    }
    std::u16string rowText() const override { return text_; }

private:
    static TextBox box(int left, int top, int width) {
        return TextBox{width, left, top, screen::LineHeight, StringLines};
    }
    std::u16string text_;
};

}  // namespace

ValueViewer::ValueViewer(const Matrix& value, const FormatSettings& formats) : ScreenDialog(u"Var") {
    if (value.type == MATRIX_STRING)
        add(std::make_unique<WrappedString>(matrixString(&value)));
    else
        grid_ = &add(std::make_unique<ValueViewerGrid>(value, formats, GridHeight));
    setSoftKey(0, u"OK", [this] { finish(1); });
    setSoftKey(1, u"Cancel", [this] { finish(0); });
}

void runValueViewer(DialogHost& host, const Matrix& value, const FormatSettings& formats) {
    ValueViewer viewer(value, formats);
    host.runModal(viewer);
}
