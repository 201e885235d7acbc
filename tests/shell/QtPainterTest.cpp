// The core's headers come before Qt's: Qt's "slots" keyword macro would
// otherwise rewrite FormatSettings::slots.
#include "display/BlockIcons.h"
#include "display/ScreenGeometry.h"
#include "program/Program.h"
#include "program/Workbench.h"
#include "support/FakeShell.h"
#include "support/FakeUi.h"
#include "support/TempRoot.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <cstdlib>
#include <set>

#include "shell/QtApplication.h"
#include "shell/QtPainter.h"

namespace {

struct QtPainterTest : ::testing::Test {
    void SetUp() override { ensureQtApplication(); }
};

TEST_F(QtPainterTest, TheFontsAreDejaVuAndFitTheLayout) {
    QtPainter metrics;
    for (FontId id : {FontId::Entry, FontId::Answer, FontId::Label}) {
        SCOPED_TRACE(int(id));
        EXPECT_TRUE(QFontInfo(QtPainter::font(id)).family().startsWith(QStringLiteral("DejaVu Sans")));
        const QFontMetrics fm(QtPainter::font(id));
        // The glyphs stay inside a 16-pixel line with the baseline at 11.
        EXPECT_LE(fm.ascent(), QtPainter::Baseline);
        EXPECT_LE(fm.descent(), 16 - QtPainter::Baseline);
    }
    // 26 digits fill the 156 pixels of a line, in block text and answers.
    const std::u16string digits(26, u'8');
    for (FontId id : {FontId::Entry, FontId::Answer}) {
        EXPECT_LE(metrics.textWidth(id, digits), 156);
        EXPECT_GT(metrics.textWidth(id, digits + u"8"), 156);
    }
    // "..." of a cut text fits between 141 and 156.
    EXPECT_LE(metrics.textWidth(FontId::Entry, u"..."), 15);
    // The labels end before the values at x 30.
    EXPECT_LE(6 + metrics.textWidth(FontId::Label, u"c10:"), 30);
    EXPECT_LE(2 + metrics.textWidth(FontId::Label, u"20x20"), 30);
    // A complex answer in the default format fits beside them, left of the scroll bar.
    EXPECT_LE(30 + metrics.textWidth(FontId::Answer, u" 1.2346E+003+1.2346E+003i"), 176);
}

QRgb rgbAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// The colours inside a rectangle of the image.
std::set<QRgb> coloursIn(const QImage& image, int x, int y, int w, int h) {
    std::set<QRgb> out;
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) out.insert(rgbAt(image, xx, yy));
    return out;
}

struct ScreenTest : QtPainterTest {
    TempRoot root;
    FakeUi ui;
    Program program{DeviceFileSystem::withRoot(root.path(), root.path() / "no-libraries"), &ui};
    FakeShell shell;
    std::unique_ptr<QtPainter> metrics;
    std::unique_ptr<Workbench> bench;
    QImage image{screen::Width, screen::Height, QImage::Format_RGB32};

    void SetUp() override {
        QtPainterTest::SetUp();
        metrics = std::make_unique<QtPainter>();
        bench = std::make_unique<Workbench>(program, shell, *metrics);
    }
    void type(const char16_t* text) {
        program.editLine().setText(text);
        program.commitEditLine(CommitExecute);
    }
    // SUMORA_SCREEN_PNG=PREFIX keeps each screen as PREFIX-name.png to look at.
    void saveIfAsked(const char* name) const {
        if (const char* prefix = std::getenv("SUMORA_SCREEN_PNG"))
            image.save(QString::fromUtf8(prefix) + "-" + name + ".png");
    }
    void render() {
        image.fill(Qt::magenta);
        QtPainter painter(&image);
        bench->paint(painter);
    }
};

TEST_F(ScreenTest, BlocksAreDrawnCrispWithSeparatorsAndIcons) {
    type(u"2+3");
    type(u"1/0");
    program.blockList().firstVisible = 0;
    render();
    saveIfAsked("blocks");
    // Nothing of the screen is left unpainted.
    EXPECT_EQ(coloursIn(image, 0, 0, screen::Width, screen::Height).count(qRgb(255, 0, 255) & 0xFFFFFF), 0u);
    // Block 0: its text line, the answer line, the separators.
    EXPECT_EQ(rgbAt(image, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(image, 100, 31), 0x323232u);
    EXPECT_EQ(rgbAt(image, 100, 20), 0xC0C0C0u);
    // The answer " 5.0000" in black on silver, drawn without antialiasing.
    const std::set<QRgb> answer = coloursIn(image, 30, 16, 60, 15);
    EXPECT_EQ(answer, (std::set<QRgb>{0x000000u, 0xC0C0C0u}));
    // Block 1 is an error: the message and the mark at 146.
    EXPECT_EQ(program.blockList().blocks[1]->state, 52);
    const PixelImage& mark = blockIcon(BlockIcon::ErrorMark);
    EXPECT_EQ(rgbAt(image, 146 + 6, 32 + 16 + 6), mark.at(6, 6) & 0xFFFFFF);
    EXPECT_TRUE(coloursIn(image, 10, 48, 80, 15).count(0x000000u));
    // The active block (the empty third) is past the 64-pixel area.
    EXPECT_EQ(program.blockList().activeIndex, 2);
}

TEST_F(ScreenTest, TheEntryLineShowsItsTextAndCaretOverTheActiveBlock) {
    program.editLine().setText(u"12+34");
    render();
    saveIfAsked("entry");
    // The caret after the text: one black column, the line's height.
    const int caretX = 3 + metrics->textWidth(FontId::Entry, u"12+34");
    for (int y = 2; y <= 14; ++y) EXPECT_EQ(rgbAt(image, caretX, y), 0x000000u) << y;
    EXPECT_EQ(rgbAt(image, caretX + 2, 8), 0xFFFFFFu);
    // The text is black on white, nothing in between.
    EXPECT_EQ(coloursIn(image, 3, 1, caretX - 3, 14), (std::set<QRgb>{0x000000u, 0xFFFFFFu}));
}

TEST_F(ScreenTest, AFullScreenOfEveryKindOfBlock) {
    program.formats().currentSlot().answerRows = 3;
    bench->screen().listAreaHeight = screen::ListAreaFullScreen;
    bench->screen().legendVisible = false;
    type(u"{1,2,3|4,5,6}");
    type(u"{1,2|3,4}*(1+2i)");
    type(u"123456789012345678901234567890+1");
    type(u"*a comment line");
    type(u"1/0");
    type(u"sqrt(-2)");
    program.blockList().blocks[1]->flags |= 2;  // graphed green
    program.blockList().blocks[5]->flags |= blockflag::Degrees;
    program.blockList().firstVisible = 0;
    program.editLine().setText(u"2*3+4*5+6*7+8*9+10*11+12*13+14*15");
    program.editLine().setSelection(2, 5);
    render();
    saveIfAsked("full");
    // "2x3" and ".." cut the first matrix short; the list is drawn to the bottom.
    EXPECT_TRUE(program.blockList().blocks[0]->flags & blockflag::CutShort);
    EXPECT_FALSE(program.blockList().blocks[4]->flags & blockflag::CutShort);
    const PixelImage* green = graphColourIcon(2);
    ASSERT_NE(green, nullptr);
    const int top1 = 64;  // after the first block's four lines
    EXPECT_EQ(rgbAt(image, 156 + 5, top1 + 16 + 5), green->at(5, 5) & 0xFFFFFF);
    EXPECT_EQ(rgbAt(image, 0, screen::Height - 1) & 0xFFFFFF, 0xC0C0C0u);

    // Further down: the error, the string-free answers and the two-line entry
    // line with its selection.
    program.blockList().firstVisible = 3;
    render();
    saveIfAsked("full-end");
    const int activeTop = bench->screen().activeTop;
    ASSERT_GT(activeTop, 0);
    const int selectionX = 3 + metrics->textWidth(FontId::Entry, u"2*");
    EXPECT_EQ(rgbAt(image, selectionX + 1, activeTop + 2), 0x000080u);
}

}  // namespace
