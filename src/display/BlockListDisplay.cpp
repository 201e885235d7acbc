/*
 * Measures and draws the block list. paint walks down from firstVisible and gives each block that
 * fits to drawBlock, which places the entry line, records whether the answer was cut and leaves
 * the drawing to drawBlockOn. That one changes neither block nor entry line, so answerLines can
 * replay it into a painter that only collects text. Heights and drawing both rest on extraLines
 * and rowsShown, so a change to the row rules must reach blockHeight and drawAnswer alike.
 */
#include "display/BlockListDisplay.h"

#include <algorithm>
#include <map>

#include "display/BlockIcons.h"
#include "display/ScreenGeometry.h"
#include "display/WrappedText.h"
#include "format/ValueText.h"
#include "language/Errors.h"
#include "platform/Text.h"
#include "workspace/MatrixString.h"

namespace {

constexpr int L = screen::LineHeight;
constexpr int TextWidth = 156;     // block text, answers and messages
constexpr int TextLeft = 3;
constexpr int CutTextRight = 141;  // a text too wide ends here, "..." follows
constexpr int AnswerLeft = 10;
constexpr int ValueX = 30;
constexpr int SizeLabelX = 2;
constexpr int ColumnLabelX = 6;
constexpr int AngleIconX = 156;
constexpr int ErrorIconX = 146;
constexpr int CommentIconX = 134;
constexpr uint32_t Ink = 0x000000;
constexpr uint32_t BottomSeparator = 0x323232;
constexpr uint32_t TopSeparator = 0xFFFFFF;

// A Painter that keeps only the texts, by line, for answerLines.
class LineCollector final : public Painter {
public:
    explicit LineCollector(const TextMetrics& metrics) : metrics_(metrics) {}
    int textWidth(FontId font, std::u16string_view text) const override { return metrics_.textWidth(font, text); }
    void setClip(int, int, int, int) override {}
    void resetClip() override {}
    void fillRect(int, int, int, int, uint32_t) override {}
    void drawLine(int, int, int, int, uint32_t) override {}
    void drawText(FontId, int, int y, std::u16string_view text, uint32_t) override { add(y, text); }
    void drawTextOnBackground(FontId, int, int y, std::u16string_view text, uint32_t, uint32_t) override {
        add(y, text);
    }
    void drawImage(int, int, const PixelImage&) override {}

    // The lines from row `from` down, in order.
    std::vector<std::u16string> linesFrom(int from) const {
        // The map is keyed by y, so the lines come out top to bottom whatever the drawing order
        // was.
        std::vector<std::u16string> out;
        for (const auto& [y, text] : lines_)
            if (y >= from) out.push_back(text);
        return out;
    }

private:
    void add(int y, std::u16string_view text) {
        std::u16string& line = lines_[y];
        if (!line.empty()) line += u' ';
        line += text;
    }
    const TextMetrics& metrics_;
    std::map<int, std::u16string> lines_;
};

}  // namespace

// Lines the active block needs beyond its first. An entry of five lines still adds only 2, and
// with the graph visible none are added.
int BlockListDisplay::extraLines(bool isActive) const {
    if (!isActive || screen_.graphVisible) return 0;
    return std::clamp(entryLine_.lineCount() - 1, 0, 2);
}

// Extra entry lines and answer rows share a budget of three. With answerRows 3 and a three-line
// entry, e is 2 and one answer row remains.
int BlockListDisplay::rowsShown(bool isActive) const {
    int r = std::clamp<int>(formats_.currentSlot().answerRows, 0, 3);
    const int e = extraLines(isActive);
    if (e + r > 3) r = 3 - e;
    return r;
}

// The order of the cases matters: the graph view fixes two lines for any block, and a comment
// takes one line although its state is not 0. A 2x2 answer with three rows allowed takes min(4, 3)
// + 1 = 4 lines.
int BlockListDisplay::blockHeight(const Block& block, bool isActive) const {
    const int e = extraLines(isActive);
    const int r = rowsShown(isActive);
    if (screen_.graphVisible) return 2 * L;
    if (formats_.currentSlot().answerRows <= 0 || block.state == CommentState) return L + e * L;
    if (block.state != 0) return 2 * L + e * L;
    const Matrix* a = block.answer;
    if (a && a->type == MATRIX_STRING) {
        // With a null painter this pass only counts lines. Width and row limit must equal those in
        // drawAnswer, or the text would not match the height reserved for it.
        const TextBox box{TextWidth, AnswerLeft, 0, L, r};
        const int n = drawWrappedText(metrics_, nullptr, FontId::Answer, matrixString(a), box, false, Ink, 0);
        return (n + 1) * L + e * L;
    }
    // A missing or empty answer still reserves one row.
    const int n = std::max(1, a ? int(a->rows) * int(a->cols) : 1);
    return (std::min(n, r) + 1) * L + e * L;
}

int BlockListDisplay::drawBlock(Painter& painter, Block& block, int top, bool isActive) {
    if (isActive) {
        const int e = extraLines(isActive);
        // Without answer rows the block ends right under the entry line. Two pixels less make it
        // stop at bottom - 1, which leaves the separator row free.
        const int shrink = formats_.currentSlot().answerRows <= 0 ? 2 : 0;
        entryLine_.place(TextLeft, top + 1, TextWidth, L + e * L - shrink);
    }
    bool cutShort = false;
    const int bottom = drawBlockOn(painter, block, top, isActive, cutShort);
    if (cutShort)
        block.flags |= blockflag::CutShort;
    else
        block.flags &= ~blockflag::CutShort;
    if (isActive) {
        // The entry line is painted after the block, whose background fill would otherwise cover
        // it.
        entryLine_.setVisible(true);
        entryLine_.paint(painter);
    }
    return bottom;
}

int BlockListDisplay::drawBlockOn(Painter& p, const Block& block, int top, bool isActive, bool& cutShort) const {
    cutShort = false;
    const int bottom = top + blockHeight(block, isActive);
    const int e = extraLines(isActive);
    const uint32_t background = isActive ? ActiveBackground : ListBackground;
    p.fillRect(0, top, screen::ListWidth, bottom - top, background);

    // The active block's text is left out here because the entry line shows it.
    if (!isActive && block.text) {
        const std::u16string_view text(*block.text);
        if (!text.empty() && metrics_.textWidth(FontId::Entry, text) > TextWidth) {
            p.setClip(TextLeft, top + 1, CutTextRight - TextLeft, bottom - top - 1);
            p.drawTextOnBackground(FontId::Entry, TextLeft, top + 1, text, Ink, background);
            // The dots get a clip of their own, 156 - 141 = 15 pixels wide, which ends just before
            // the angle icon at 156.
            p.setClip(CutTextRight, top + 1, TextWidth - CutTextRight, bottom - top - 1);
            p.drawTextOnBackground(FontId::Entry, CutTextRight, top + 1, u"...", Ink, background);
            p.resetClip();
        } else {
            p.drawTextOnBackground(FontId::Entry, TextLeft, top + 1, text, Ink, background);
        }
    }
    p.drawImage(AngleIconX, top + 2, blockIcon(blockDegrees(block) ? BlockIcon::Degrees : BlockIcon::Radians));

    const bool oneLine = formats_.currentSlot().answerRows <= 0 || block.state == CommentState;
    if (oneLine) {
        if (block.state != 0) p.drawImage(CommentIconX, top + 2, blockIcon(BlockIcon::ErrorMark));
    } else {
        // Colour codes outside 1 to 7 give a null icon and so no swatch.
        if (const PixelImage* swatch = graphColourIcon(blockColour(block))) p.drawImage(AngleIconX, top + L, *swatch);
        if (block.state != 0) p.drawImage(ErrorIconX, top + L, blockIcon(BlockIcon::ErrorMark));
        if (blockHasText(block)) drawAnswer(p, block, top + L + e * L, isActive, background, cutShort);
    }

    // The separators come last so that the fill and the texts cannot cover them.
    p.drawLine(0, bottom - 1, screen::ListWidth, bottom - 1, BottomSeparator);
    p.drawLine(0, top, screen::ListWidth, top, TopSeparator);
    return bottom;
}

void BlockListDisplay::drawAnswer(Painter& p, const Block& block, int y, bool isActive, uint32_t background,
                                  bool& cutShort) const {
    const bool graph = screen_.graphVisible;
    // An error message takes the place of the answer and is limited to one row, matching the two
    // lines blockHeight reserves.
    if (block.state != 0) {
        const std::u16string message = errorMessage(messages_, block.state);
        drawWrappedText(metrics_, &p, FontId::Entry, message, TextBox{TextWidth, AnswerLeft, y, L, 1}, graph, Ink,
                        background);
        return;
    }
    const Matrix* a = block.answer;
    if (!a) return;
    if (a->type == MATRIX_STRING) {
        drawWrappedText(metrics_, &p, FontId::Answer, matrixString(a),
                        TextBox{TextWidth, AnswerLeft, y, L, rowsShown(isActive)}, graph, Ink, background);
        return;
    }
    const int rows = a->rows, cols = a->cols;
    if (rows != 1 || cols != 1)
        p.drawTextOnBackground(FontId::Label, SizeLabelX, y, fromUtf8(std::to_string(rows) + "x" + std::to_string(cols)),
                               Ink, background);
    // Number of value rows to draw: one beside the graph, otherwise at most three and no more than
    // there are elements. The active block may lose rows to its entry line.
    int m = 1;
    if (!graph) {
        m = std::min<int>(std::min<int>(formats_.currentSlot().answerRows, rows * cols), 3);
        if (isActive) m = std::min(m, rowsShown(true));
    }
    const bool numeric = (a->type == MATRIX_NUMBER || a->type == MATRIX_MATRIX) && a->re && a->im;
    const bool polar = formats_.currentSlot().polarForm;
    int used = 0;
    bool stopped = false;
    // Values are listed column by column. For a 2x2 answer with m = 3 the rows show column 1 in
    // full and the first value of column 2; the fourth value finds used == m and stops both loops.
    for (int c = 0; c < cols && !stopped; ++c) {
        for (int r = 0; r < rows; ++r) {
            if (used == m) {
                stopped = true;
                break;
            }
            if (r == 0 && c > 0)
                p.drawTextOnBackground(FontId::Label, ColumnLabelX, y, fromUtf8("c" + std::to_string(c + 1) + ":"), Ink,
                                       background);
            if (numeric) {
                // Storage runs row by row although the display runs by column: in a 2x3 matrix,
                // row 1 and column 2 give 1 * 3 + 2 = 5.
                const size_t k = size_t(r) * size_t(cols) + size_t(c);
                p.drawTextOnBackground(FontId::Answer, ValueX, y,
                                       formatNumber(formats_, a->re[k], a->im[k], blockDegrees(block), polar), Ink,
                                       background);
            }
            // An element without a number to show still uses up its row.
            y += L;
            ++used;
        }
    }
    if (stopped) {
        // y has already moved past the last row, so the mark goes one line back, onto the last
        // value drawn.
        p.drawText(FontId::Label, 0, y - L, u"..", Ink);
        cutShort = true;
    }
}

void BlockListDisplay::paint(Painter& painter) {
    const int area = screen_.listAreaHeight;
    // Reset first, so that -1 remains if the loop ends before it reaches the active block.
    screen_.activeTop = -1;
    int y = 0;
    const int active = list_.activeIndex;
    for (int i = std::max<int>(0, list_.firstVisible); i < list_.count(); ++i) {
        Block& block = *list_.blocks[size_t(i)];
        const bool isActive = i == active;
        // A block that does not fit whole is not drawn and ends the list, even when it is the
        // first one.
        if (y + blockHeight(block, isActive) > area) break;
        if (isActive) screen_.activeTop = y;
        y = drawBlock(painter, block, y, isActive);
    }
    painter.fillRect(0, y, screen::Width, area - y, ListBackground);
    // Hides the entry line when its block is out of view; otherwise it would stay at its former
    // place.
    entryLine_.setVisible(screen_.activeTop >= 0);
}

std::vector<std::u16string> BlockListDisplay::answerLines(const Block& block) const {
    LineCollector collector(metrics_);
    // The active block is recognised by address, so a copy of it is measured as an inactive one.
    const bool isActive = &block == list_.at(list_.activeIndex);
    bool cutShort = false;
    drawBlockOn(collector, block, 0, isActive, cutShort);
    // Drawn at top 0, the block's own text lies at y = 1 and the answer starts at L or lower, so
    // this cut drops the text.
    return collector.linesFrom(L);
}

ScrollBarState BlockListDisplay::scrollBar() const {
    // An empty list gives the range 0 to 0, not 0 to -1.
    return ScrollBarState{0, std::max(0, list_.count() - 1), 1, list_.firstVisible};
}
