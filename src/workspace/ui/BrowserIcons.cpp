/*
 * Turns three tables of characters into images the first time an icon is asked for, then hands out
 * references to those same images. Each character of a table becomes one pixel through the colour
 * list in draw().
 */
#include "workspace/ui/BrowserIcons.h"

#include <array>
#include <string_view>

#include "display/PixelArt.h"

namespace {

using Art = std::array<std::string_view, BrowserIconSize>;

// '.' transparent, '#' outline, 'w' white, 'y' folder yellow, 'd' its
// darker tab, 'b' the arrow's blue.
constexpr Art FileArt = {
    "..######....",
    "..#wwww##...",
    "..#wwww#w#..",
    "..#wwww####.",
    "..#wwwwwww#.",
    "..#w####ww#.",
    "..#wwwwwww#.",
    "..#w#####w#.",
    "..#wwwwwww#.",
    "..#w####ww#.",
    "..#wwwwwww#.",
    "..#########.",
};

constexpr Art FolderArt = {
    "............",
    "............",
    ".####.......",
    "#dddd#......",
    "#dddd######.",
    "#yyyyyyyyyy#",
    "#yyyyyyyyyy#",
    "#yyyyyyyyyy#",
    "#yyyyyyyyyy#",
    "#yyyyyyyyyy#",
    "############",
    "............",
};

constexpr Art ParentArt = {
    "............",
    "............",
    ".####.......",
    "#dddd#......",
    "#dddd######.",
    "#yyyybyyyyy#",
    "#yyybbbyyyy#",
    "#yybbbbbyyy#",
    "#yyyybyyyyy#",
    "#yyyybbbbby#",
    "############",
    "............",
};

PixelImage draw(const Art& art) {
    // A new character in the tables needs its colour added here; '.' has no entry because it
    // stands for transparent.
    return pixelArt(art, {{'#', 0xFF303030}, {'w', 0xFFFFFFFF}, {'y', 0xFFF2C84B}, {'d', 0xFFD9A520}, {'b', 0xFF1F4E9C}});
}

}  // namespace

const PixelImage& browserIcon(int index) {
    // The order is the index callers use, so it must stay file, folder, parent. at() throws for an
    // index outside 0-2, a negative one included, as it turns into a huge size_t.
    static const std::array<PixelImage, BrowserIconCount> icons = {draw(FileArt), draw(FolderArt), draw(ParentArt)};
    return icons.at(size_t(index));
}
