#include <gtest/gtest.h>

#include "format/ValueText.h"
#include "platform/Text.h"
#include "shell/DialogTestHost.h"
#include "workspace/MatrixString.h"
#include "workspace/files/OwnedMatrix.h"
#include "workspace/ui/ValueViewer.h"
#include "workspace/ui/ValueViewerGrid.h"

namespace {

using K = DialogKey;

// A value made by the matrix library, empty until filled.
struct OwnedValue {
    OwnedMatrix owned{newMatrix(0, 0)};
    Matrix& m = *owned;
};

// A 3 x 4 matrix with elements 1.5, 2.5, ... row by row.
void fillThreeByFour(Matrix& m) {
    ASSERT_EQ(resizeMatrix(&m, 3, 4), MATRIX_OK);
    for (int k = 0; k < 12; ++k) {
        m.re[k] = k + 1.5;
        m.im[k] = 0;
    }
}

std::u16string number(const FormatSettings& f, double v) { return formatNumber(f, v, 0, false, false); }

TEST(DialogVariablesViewer, AMatrixShowsRowNumbersAndOneColumnPerMatrixColumn) {
    OwnedValue v;
    fillThreeByFour(v.m);
    FormatSettings formats;
    ValueViewer viewer(v.m, formats);
    EXPECT_EQ(viewer.title(), u"Var");
    EXPECT_EQ(viewer.softKeyLabel(0), u"OK");
    EXPECT_EQ(viewer.softKeyLabel(1), u"Cancel");
    ValueViewerGrid& grid = *viewer.grid();
    ASSERT_EQ(grid.rowCount(), 3);
    ASSERT_EQ(grid.columnCount(), 5);
    const std::u16string one = number(formats, 1.5);
    ASSERT_EQ(viewer.rows().size(), 5u);
    EXPECT_EQ(viewer.rows()[1], u"R\\C | 1 | 2 | 3 | 4");
    EXPECT_EQ(viewer.rows()[2], u"  1 | " + one + u" | " + number(formats, 2.5) + u" | " + number(formats, 3.5) +
                                    u" | " + number(formats, 4.5));
    EXPECT_EQ(grid.cell(0, 0), u"1");
    EXPECT_EQ(grid.cell(2, 0), u"3");
    EXPECT_EQ(grid.cell(0, 1), number(formats, 1.5));
    EXPECT_EQ(grid.cell(1, 3), number(formats, 7.5));  // second row, third column
    EXPECT_EQ(grid.cell(2, 4), number(formats, 12.5));
    EXPECT_EQ(grid.cell(3, 1), u"");

    renderDialog(viewer);  // lays the columns out
    saveShots(viewer, "value-viewer-matrix");
    // Sized to their contents: the row numbers' column narrower than an element's.
    EXPECT_LT(grid.columnWidth(0), grid.columnWidth(1));
    press(viewer, {K::Down, K::Down});
    EXPECT_EQ(grid.marked(), 1);
    const std::vector<std::u16string> lines = grid.rowTexts();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], u"> 2 | " + number(formats, 5.5) + u" | " + number(formats, 6.5) + u" | " +
                            number(formats, 7.5) + u" | " + number(formats, 8.5));
    // Four columns of elements are wider than the screen: Right scrolls until the last is in view.
    for (int i = 0; i < 10; ++i) viewer.key(K::Right);
    EXPECT_GT(grid.firstColumn(), 0);
    EXPECT_LT(grid.firstColumn(), 5);
    saveShots(viewer, "value-viewer-matrix-right");
    viewer.key(K::Back);
    EXPECT_TRUE(viewer.finished());
}

TEST(DialogVariablesViewer, AStringIsWrappedOnThePage) {
    OwnedValue v;
    const std::u16string text =
        u"A string answer long enough to need several lines of the screen, wrapped at blanks and operators.";
    ASSERT_EQ(copyStrMatrix(&v.m, text.c_str()), MATRIX_OK);
    FormatSettings formats;
    ValueViewer viewer(v.m, formats);
    EXPECT_EQ(viewer.grid(), nullptr);
    EXPECT_EQ(viewer.rows(), (std::vector<std::u16string>{u"Var", text}));
    const QImage image = renderDialog(viewer);
    saveShots(viewer, "value-viewer-string");
    // Text on the second and third line below the title: it wrapped.
    const auto inked = [&](int top) {
        for (int y = top; y < top + 16; ++y)
            for (int x = 0; x < 176; ++x)
                if (rgbAt(image, x, y) == 0x000000u) return true;
        return false;
    };
    EXPECT_TRUE(inked(21));
    EXPECT_TRUE(inked(37));
    EXPECT_TRUE(inked(53));
}

TEST(DialogVariablesViewer, OkCancelAndAHostEndingItEarlyAllClose) {
    OwnedValue v;
    fillThreeByFour(v.m);
    FormatSettings formats;
    for (int soft : {0, 1}) {
        ScriptedHost host;
        host.script = [soft](ScreenDialog& d) {
            d.softKey(soft);
            EXPECT_TRUE(d.finished());
        };
        runValueViewer(host, v.m, formats);
        EXPECT_EQ(host.lastTitle, u"Var");
    }
    // Values with no cells to show (empty, or storage short of the shape) show the header alone.
    OwnedValue empty;
    ValueViewer viewer(empty.m, formats);
    EXPECT_EQ(viewer.grid()->rowCount(), 0);
    Matrix lying{};
    lying.rows = 5;
    lying.cols = 5;
    lying.type = MATRIX_MATRIX;
    ValueViewer short_(lying, formats);
    EXPECT_EQ(short_.grid()->rowCount(), 0);
    renderDialog(short_);
}

}  // namespace
