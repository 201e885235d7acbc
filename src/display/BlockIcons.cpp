/*
 * Turns small character tables into images, once each, and hands out references to them. Both
 * lookups go through render, which pairs a table with one colour of its own, so a single swatch
 * table serves all the graph colours. The images are built on the first call of each lookup and
 * kept until the program ends, so callers may hold the result but don't own it.
 */
#include "display/BlockIcons.h"

#include <array>
#include <string_view>

#include "display/PixelArt.h"

namespace {

using Art = std::array<std::string_view, BlockIconSize>;

// '.' transparent, '#' ink, 'o' the icon's own colour, 'w' white.
// The angle marks keep their first three columns clear: the active block's
// entry line reaches over them.
constexpr Art DegreesArt = {
    "............",
    ".....####...",
    "....##..##..",
    "....#....#..",
    "....#....#..",
    "....##..##..",
    ".....####...",
    "............",
    "............",
    "............",
    "............",
    "............",
};

constexpr Art RadiansArt = {
    "............",
    "............",
    "............",
    "...##.####..",
    "....###..##.",
    "....##......",
    "....#.......",
    "....#.......",
    "....#.......",
    "...###......",
    "............",
    "............",
};

constexpr Art ErrorArt = {
    "....oooo....",
    "..oooooooo..",
    ".oooowwoooo.",
    ".oooowwoooo.",
    "ooooowwooooo",
    "ooooowwooooo",
    "ooooowwooooo",
    "oooooooooooo",
    ".oooowwoooo.",
    ".oooowwoooo.",
    "..oooooooo..",
    "....oooo....",
};

// The ink frame sets off colour 7, whose 0xC0C0C0 equals the block list's ListBackground.
constexpr Art SwatchArt = {
    "............",
    ".##########.",
    ".#oooooooo#.",
    ".#oooooooo#.",
    ".#oooooooo#.",
    ".#oooooooo#.",
    ".#oooooooo#.",
    ".#oooooooo#.",
    ".#oooooooo#.",
    ".#oooooooo#.",
    ".##########.",
    "............",
};

constexpr uint32_t Ink = 0x000000;
constexpr uint32_t ErrorRed = 0xD00000;

// The curve colours of graph colour codes 1-7.
constexpr std::array<uint32_t, 7> GraphColours = {
    0xFF0000, 0x00FF00, 0xC0C000, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xC0C0C0,
};

// Colours come as 0xRRGGBB and the top byte is set here: ErrorRed 0xD00000 becomes 0xFFD00000. The
// angle marks contain no 'o', so their `own` has no effect.
PixelImage render(const Art& art, uint32_t own) {
    return pixelArt(art, {{'#', 0xFF000000u | Ink}, {'o', 0xFF000000u | own}, {'w', 0xFFFFFFFFu}});
}

}  // namespace

const PixelImage& blockIcon(BlockIcon icon) {
    // Indexed by the enum's value, so the order must match BlockIcon; a new enumerator needs its
    // entry here, or the lookup reads past the end.
    static const std::array<PixelImage, 3> icons = {
        render(DegreesArt, Ink), render(RadiansArt, Ink), render(ErrorArt, ErrorRed),
    };
    return icons[size_t(icon)];
}

const PixelImage* graphColourIcon(unsigned code) {
    static const auto swatches = [] {
        std::array<PixelImage, GraphColours.size()> all;
        for (size_t i = 0; i < all.size(); ++i) all[i] = render(SwatchArt, GraphColours[i]);
        return all;
    }();
    // Code 0 must be refused before the subtraction, which would wrap; code 7 gives swatches[6], 8
    // gives null.
    if (code < 1 || code > swatches.size()) return nullptr;
    return &swatches[code - 1];
}

