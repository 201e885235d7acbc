#include "graph/KeypadPicture.h"

#include <gtest/gtest.h>

#include <set>

#include "support/ImagePainter.h"

namespace {

using namespace keypadpicture;

TEST(KeypadPicture, TenKeysInThePhoneGridAllInsideThePicture) {
    ImagePainter p;
    const int left = 30, top = 20;
    drawKeypadPicture(p, left, top);
    // Nothing outside the picture's rectangle is painted: it may lie over
    // the plot.
    for (int y = 0; y < screen::Height; ++y)
        for (int x = 0; x < screen::Width; ++x) {
            const bool inside = x >= left && y >= top && x < left + KeypadPictureWidth && y < top + KeypadPictureHeight;
            if (!inside) {
                ASSERT_EQ(p.image.at(x, y), 0xFF000000u) << x << "," << y;
            }
        }
    // Each digit once, on its key of the 1 2 3 / 4 5 6 / 7 8 9 / 0 grid.
    std::set<char16_t> digits;
    for (const Key& k : keys()) {
        SCOPED_TRACE(char(k.digit));
        digits.insert(k.digit);
        const int n = k.digit - u'0';
        EXPECT_EQ(k.column, n == 0 ? 1 : (n - 1) % 3);
        EXPECT_EQ(k.row, n == 0 ? 3 : (n - 1) / 3);
        const int x = left + k.column * ColumnStep, y = top + k.row * RowStep;
        EXPECT_NE(p.rgb(x + KeyWidth / 2, y + KeyHeight / 2), 0u);
        EXPECT_EQ(p.image.at(x, y), 0xFF000000u);  // a corner left out
        EXPECT_LE(x + KeyWidth, left + KeypadPictureWidth);
        EXPECT_LE(y + KeyHeight, top + KeysHeight);
    }
    EXPECT_EQ(digits.size(), 10u);
    for (const ImagePainter::Text& t : p.texts) {
        EXPECT_GE(t.x, left);
        EXPECT_GE(t.y, top - 1);  // the digit's cell starts above its glyphs
    }
}

}  // namespace
