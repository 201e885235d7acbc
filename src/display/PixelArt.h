// Small artwork written as rows of characters, one character a pixel, so an
// icon reads as a picture in the source.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "display/PixelImage.h"

// The colour (0xAARRGGBB) a character of the art stands for.
struct ArtInk {
    char key;
    uint32_t argb;
};

// An image as wide as the first row and as high as the rows; a character
// without an ink is transparent.
PixelImage pixelArt(std::span<const std::string_view> rows, std::initializer_list<ArtInk> inks);
