#include "workspace/ui/BrowserIcons.h"

#include <array>
#include <string_view>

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
    PixelImage image(BrowserIconSize, BrowserIconSize);
    for (int y = 0; y < BrowserIconSize; ++y)
        for (int x = 0; x < BrowserIconSize; ++x) {
            uint32_t argb = 0;
            switch (art[size_t(y)][size_t(x)]) {
            case '#': argb = 0xFF303030; break;
            case 'w': argb = 0xFFFFFFFF; break;
            case 'y': argb = 0xFFF2C84B; break;
            case 'd': argb = 0xFFD9A520; break;
            case 'b': argb = 0xFF1F4E9C; break;
            default: break;
            }
            image.set(x, y, argb);
        }
    return image;
}

}  // namespace

const PixelImage& browserIcon(int index) {
    static const std::array<PixelImage, BrowserIconCount> icons = {draw(FileArt), draw(FolderArt), draw(ParentArt)};
    return icons.at(size_t(index));
}
