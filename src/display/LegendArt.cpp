/*
 * Composes the key legend by painting layers over one another, so a later layer may cover part of
 * an earlier one. paintLegend brings the level into range and decides which layers apply. Levels 0
 * and 1 get opaque white cells with text drawn on top, while higher levels get only grid lines on
 * a transparent ground, leaving the Library's picture visible beneath. Fixed artwork is built
 * pixel by pixel once and kept in function statics; the labels and the Library's picture are made
 * anew at each paint.
 */
#include "display/LegendArt.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "input/KeyTable.h"
#include "input/RpnKeys.h"

namespace {

using namespace legend;

// The colours here carry no alpha, so this is combined with them when a PixelImage pixel is set;
// without it the pixel would have alpha 0 and not show. Painter calls take the colours as they
// are.
constexpr uint32_t Opaque = 0xFF000000;
constexpr uint32_t CellColour = 0xFFFFFF;
constexpr uint32_t GridColour = 0xA0A0A0;
constexpr uint32_t KeyNameColour = 0x707070;
constexpr uint32_t ArtBackground = 0xFFFFFF;
constexpr uint32_t FaceColour = 0x000000;
// A face beside the key's name, on the cell's top line: the lower right of
// the pound key's cell is the indicators'.
constexpr int FaceLeft = 12;
constexpr int FaceTop = 3;

// Indexed by shift level. Raising MaxShiftLevel without adding a colour here would still compile
// and leave the new level black.
constexpr std::array<uint32_t, keycode::MaxShiftLevel + 1> LevelColours = {0x000000, 0x868686, 0x00AC00,
                                                                           0x800000, 0x3366CC};

// Levels 0 and 1 are the program's own keys: the artwork covers the Library.
bool ownLevel(int level) { return level <= 1; }

// The left edge of a cell's inside; its grid line runs one pixel before it. Column 1 gives 1 + 58
// = 59, with the line at x = 58.
int cellX(int column) { return GridLeft + column * CellWidth; }
int cellY(int row) { return GridTop + row * CellHeight; }

// Parts of the rectangle outside the image are dropped, because PixelImage::set ignores them.
void fill(PixelImage& image, int x0, int y0, int w, int h, uint32_t rgb) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) image.set(x, y, Opaque | rgb);
}

// Contains no text: it is built without a Painter, so paintLabels adds the wording at paint time.
PixelImage makeLevelLegend(int level) {
    PixelImage image(Width, ArtHeight, 0);
    const uint32_t lines = ownLevel(level) ? GridColour : LevelColours[size_t(level)];
    if (ownLevel(level)) fill(image, 0, 0, Width, ArtHeight, CellColour);
    // One more line than there are columns, to close the grid on the right. The extra pixel of
    // length makes these lines meet the horizontal ones in the last corner.
    for (int c = 0; c <= LegendColumns; ++c)
        fill(image, cellX(c) - 1, GridTop - 1, 1, LegendRows * CellHeight + 1, lines);
    for (int r = 0; r <= LegendRows; ++r)
        fill(image, GridLeft - 1, cellY(r) - 1, LegendColumns * CellWidth + 1, 1, lines);
    return image;
}

// Pictures of 16 x 16: '#' the outline colour, 'o' the fill, '.' transparent.
using Picture = std::array<std::string_view, 16>;

constexpr Picture ShiftPicture = {
    "................", "................", ".......##.......", "......#oo#......",
    ".....#oooo#.....", "....#oooooo#....", "...#oooooooo#...", "..#####oo#####..",
    "......#oo#......", "......#oo#......", "......#oo#......", "......#oo#......",
    "......####......", "................", "................", "................",
};
constexpr Picture HelpPicture = {
    "................", ".....######.....", "...##oooooo##...", "..#oooo##oooo#..",
    "..#ooo#oo#ooo#..", ".#oooooo#ooooo#.", ".#ooooo#oooooo#.", ".#oooo#ooooooo#.",
    ".#oooo#ooooooo#.", ".#ooooooooooooo#", "..#ooo#oooooo#..", "..#oooooooooo#..",
    "...##oooooo##...", ".....######.....", "................", "................",
};

// Characters other than '#' and 'o' leave the pixel at its initial 0, which is transparent. A
// picture's rows must hold 16 characters each, since the indexing is unchecked.
PixelImage makeIndicator(const Picture& picture, uint32_t outline, uint32_t inside) {
    PixelImage image(16, 16, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const char c = picture[size_t(y)][size_t(x)];
            if (c == '#') image.set(x, y, Opaque | outline);
            if (c == 'o') image.set(x, y, Opaque | inside);
        }
    return image;
}

// The Library's own legend as an image, or an empty one when it draws none.
PixelImage libraryLegend(LibrarySet& libraries) {
    std::vector<uint32_t> pixels(size_t(Width) * ArtHeight);
    SumoraPixelBuffer buffer{Width, ArtHeight, Width, pixels.data()};
    // The empty image has width 0, which is what paintLegend tests before drawing it.
    if (!libraries.legend(buffer)) return {};
    PixelImage image(Width, ArtHeight);
    // Whatever is in the top byte is replaced by full alpha, so a pixel still at its initial zero
    // comes out opaque black, not transparent.
    for (size_t i = 0; i < pixels.size(); ++i) image.pixels[i] = Opaque | (pixels[i] & 0xFFFFFF);
    return image;
}

std::u16string_view keyName(HandheldKey key) {
    if (key == HandheldKey::Star) return u"*";
    if (key == HandheldKey::Pound) return u"#";
    return keyRow(key).name;
}

// The labels of the program's own levels: each key's name in its corner
// (unless its face is the name) and what it does at this level beside it.
void paintLabels(Painter& painter, int top, int level) {
    // The cell index becomes a column by remainder and a row by division, so LegendLayout must
    // list the keys row by row.
    for (size_t cell = 0; cell < LegendLayout.size(); ++cell) {
        const HandheldKey key = LegendLayout[cell];
        const int x = cellX(int(cell) % LegendColumns);
        const int y = top + cellY(int(cell) / LegendColumns);
        const std::u16string_view face = keyFace(key, level);
        const std::u16string_view name = keyName(key);
        if (face != name) painter.drawText(FontId::Label, x + 2, y + 1, name, KeyNameColour);
        painter.drawText(FontId::Answer, x + FaceLeft, y + FaceTop, face, FaceColour);
    }
}

// The RPN badge: the letters on a dark plate.
constexpr uint32_t BadgePlate = 0x1F4E8C;
constexpr uint32_t BadgeLetters = 0xFFFFFF;
constexpr int LetterWidth = 4, LetterHeight = 5, BadgeMargin = 2;
using Letter = std::array<std::string_view, LetterHeight>;
// Letters as 4 x 5 bitmaps, which keeps the badge independent of the Painter's fonts.
constexpr std::array<Letter, 3> BadgeText = {{
    {"ooo.", "o..o", "ooo.", "o.o.", "o..o"},
    {"ooo.", "o..o", "ooo.", "o...", "o..."},
    {"o..o", "oo.o", "o.oo", "o..o", "o..o"},
}};

// Three letters with one-pixel gaps and a margin of 2 give 4 + 12 + 2 = 18 by 4 + 5 = 9 pixels.
// The letters start at x = 2, 7 and 12.
PixelImage makeRpnBadge() {
    const int letters = int(BadgeText.size());
    PixelImage image(2 * BadgeMargin + letters * LetterWidth + (letters - 1), 2 * BadgeMargin + LetterHeight, 0);
    fill(image, 0, 0, image.width, image.height, BadgePlate);
    for (int l = 0; l < letters; ++l)
        for (int y = 0; y < LetterHeight; ++y)
            for (int x = 0; x < LetterWidth; ++x)
                if (BadgeText[size_t(l)][size_t(y)][size_t(x)] == 'o')
                    image.set(BadgeMargin + l * (LetterWidth + 1) + x, BadgeMargin + y, Opaque | BadgeLetters);
    return image;
}

// The RPN overlay: the badge at every level, and at level 1 the keys whose
// RPN meaning differs from what they type show it instead.
void paintRpnOverlay(Painter& painter, int top, int level) {
    // Repaints whole cells over what paintLabels has drawn, so it must run after it.
    if (level == 1) {
        for (const RpnKeyRow& row : rpnKeyTable()) {
            const std::u16string_view face = row.face;
            if (face == keyFace(row.key, level)) continue;
            const auto at = std::find(LegendLayout.begin(), LegendLayout.end(), row.key);
            // A key with no cell in the legend has nowhere to show its RPN meaning.
            if (at == LegendLayout.end()) continue;
            const int cell = int(at - LegendLayout.begin());
            const int x = cellX(cell % LegendColumns);
            const int y = top + cellY(cell / LegendColumns);
            // One pixel less than the cell each way: the last column and row of the pitch are the
            // next cell's grid lines, which must survive.
            painter.fillRect(x, y, CellWidth - 1, CellHeight - 1, CellColour);
            painter.drawText(FontId::Label, x + 2, y + 1, keyName(row.key), KeyNameColour);
            painter.drawText(FontId::Answer, x + FaceLeft, y + FaceTop, face, BadgePlate);
        }
    }
    // Drawn last, so that a repainted cell cannot cover the badge.
    painter.drawImage(RpnBadgeLeft, top + RpnBadgeTop, rpnBadge());
}

}  // namespace

// Built on the first call; the returned reference stays valid for the rest of the program.
const PixelImage& rpnBadge() {
    static const PixelImage image = makeRpnBadge();
    return image;
}

uint32_t levelColour(int level) {
    return level >= 0 && level <= keycode::MaxShiftLevel ? LevelColours[size_t(level)] : LevelColours[0];
}

// The first call builds the artwork of all levels together. A level out of range gets that of
// level 0.
const PixelImage& levelLegend(int level) {
    static const std::array<PixelImage, keycode::MaxShiftLevel + 1> images = [] {
        std::array<PixelImage, keycode::MaxShiftLevel + 1> made;
        for (int l = 0; l <= keycode::MaxShiftLevel; ++l) made[size_t(l)] = makeLevelLegend(l);
        return made;
    }();
    return images[size_t(level >= 0 && level <= keycode::MaxShiftLevel ? level : 0)];
}

const PixelImage& shiftIndicator() {
    static const PixelImage image = makeIndicator(ShiftPicture, 0x000000, 0xFFD200);
    return image;
}

const PixelImage& helpIndicator() {
    static const PixelImage image = makeIndicator(HelpPicture, 0x000000, 0x4AA0FF);
    return image;
}

void paintLegend(Painter& painter, int y, const LegendState& state) {
    const int level = state.shiftLevel >= 0 && state.shiftLevel <= keycode::MaxShiftLevel ? state.shiftLevel : 0;
    const int art = y + ArtTop;
    // Gives the transparent artwork of the higher levels a white ground when no Library picture is
    // drawn.
    painter.fillRect(0, art, Width, ArtHeight, ArtBackground);
    if (!ownLevel(level) && state.libraries) {
        // Asked for at each paint and not cached, so a change of Library shows at the next one.
        const PixelImage background = libraryLegend(*state.libraries);
        if (background.width) painter.drawImage(0, art, background);
    }
    painter.drawImage(0, art, levelLegend(level));
    if (ownLevel(level)) paintLabels(painter, art, level);
    if (state.rpnActive) paintRpnOverlay(painter, art, level);
    // The two indicators overlap when both are shown: this one covers x 150-165, the help one x
    // 158-173 and seven rows higher, so help mode's lies on top.
    if (level > 0) painter.drawImage(150, y + 95, shiftIndicator());
    if (state.helpMode) painter.drawImage(158, y + 88, helpIndicator());
    painter.fillRect(0, y, Width, ArtTop, levelColour(level));
    painter.fillRect(0, y + BottomStripTop, Width, Height - BottomStripTop, levelColour(level));
}
