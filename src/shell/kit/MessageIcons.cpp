/*
 * Turns four character drawings and their colours into images and hands out pointers to them. The
 * first messageIcon() call paints all four into a static array and later calls just pick an entry,
 * so the pointers stay valid until the program ends and callers must not delete them.
 */
#include "shell/kit/MessageIcons.h"

#include <array>
#include <string_view>

#include "display/PixelArt.h"

namespace {

// '.' transparent, 'o' outline, '#' fill, 'w' the sign.
using Art = std::array<std::string_view, MessageIconSize>;

// std::array fixes the number of rows but not their length: a row left out would be an empty
// string_view, and a row of another width would still compile.
constexpr Art Information{
    ".....oooooo.....", "...oo######oo...", "..o##########o..", ".o######ww####o.",
    ".o######ww####o.", "o##############o", "o#####www######o", "o######ww######o",
    "o######ww######o", "o######ww######o", "o######ww######o", ".o###wwwwww###o.",
    ".o############o.", "..o##########o..", "...oo######oo...", ".....oooooo.....",
};
constexpr Art Question{
    ".....oooooo.....", "...oo######oo...", "..o##########o..", ".o####wwww####o.",
    ".o###ww##ww###o.", "o#########ww###o", "o########ww####o", "o#######ww#####o",
    "o#######ww#####o", "o##############o", "o#######ww#####o", ".o######ww####o.",
    ".o############o.", "..o##########o..", "...oo######oo...", ".....oooooo.....",
};
constexpr Art Exclamation{
    "................", ".......oo.......", "......o##o......", "......o##o......",
    ".....o####o.....", ".....o#ww#o.....", "....o##ww##o....", "....o##ww##o....",
    "...o###ww###o...", "...o###ww###o...", "..o##########o..", "..o####ww####o..",
    ".o#####ww#####o.", ".o############o.", "o##############o", "oooooooooooooooo",
};
constexpr Art Error{
    ".....oooooo.....", "...oo######oo...", "..o##########o..", ".o############o.",
    ".o##ww####ww##o.", "o###www##www###o", "o####wwwwww####o", "o#####wwww#####o",
    "o#####wwww#####o", "o####wwwwww####o", "o###www##www###o", ".o##ww####ww##o.",
    ".o############o.", "..o##########o..", "...oo######oo...", ".....oooooo.....",
};

struct Look {
    const Art* art;
    uint32_t outline, fill, sign;  // 0xRRGGBB
};

PixelImage paint(const Look& look) {
    // The top byte is set to FF for each drawn colour, so 0x1F4E9C becomes 0xFF1F4E9C; '.' has no
    // entry here.
    return pixelArt(*look.art, {{'o', 0xFF000000u | look.outline}, {'#', 0xFF000000u | look.fill},
                                {'w', 0xFF000000u | look.sign}});
}

}  // namespace

const PixelImage* messageIcon(UiIcon icon) {
    // The switch below indexes by this order, which differs from that of the drawings above:
    // Exclamation is 1 and Question 2.
    static const std::array<PixelImage, 4> icons{
        paint({&Information, 0x1F4E9C, 0x3A78D8, 0xFFFFFF}),
        paint({&Exclamation, 0x6B4E00, 0xFFC928, 0x000000}),
        paint({&Question, 0x1F4E9C, 0x3A78D8, 0xFFFFFF}),
        paint({&Error, 0x8B1010, 0xD83030, 0xFFFFFF}),
    };
    switch (icon) {
    case UiIcon::Information: return &icons[0];
    case UiIcon::Exclamation: return &icons[1];
    case UiIcon::Question: return &icons[2];
    case UiIcon::Error: return &icons[3];
    case UiIcon::None: break;
    }
    return nullptr;
}
