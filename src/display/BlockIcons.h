// The 12 x 12 icons of the block list, our own artwork drawn from the
// pixel tables in BlockIcons.cpp: the angle unit of a block, the mark of an
// error or comment, and a swatch of each graph colour.
#pragma once
#include "display/PixelImage.h"

enum class BlockIcon { Degrees, Radians, ErrorMark };

constexpr int BlockIconSize = 12;

const PixelImage& blockIcon(BlockIcon icon);
// The swatch of graph colour code 1-7; null for any other code.
const PixelImage* graphColourIcon(unsigned code);
