/*
 * Sets each pixel by searching the inks for its character; with a repeated key the last ink wins.
 */
#include "display/PixelArt.h"

PixelImage pixelArt(std::span<const std::string_view> rows, std::initializer_list<ArtInk> inks) {
    // Longer rows are cut to this width; shorter ones stay transparent on the right.
    const int width = rows.empty() ? 0 : int(rows[0].size());
    PixelImage image(width, int(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size() && int(x) < width; ++x)
            for (const ArtInk& ink : inks)
                if (ink.key == rows[y][x]) image.set(int(x), int(y), ink.argb);
    return image;
}
