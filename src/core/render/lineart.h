#pragma once

// The line-art tiles 131..169: the two diagonals, the 28 round and curved wall pieces and the
// nine black tiles, drawn one pixel wide into the line-art block of the tile sheet.

#include "render/surface.h"

#include <utility>
#include <vector>

namespace tavro {

// The four-cell circle: piece 144 + k sits at column RingPieceX[k], row RingPieceY[k] of the
// 4 x 4 block of cells whose middle grid point is the circle's centre.
constexpr int RingPieceX[12] = {0, 1, 2, 3, 0, 3, 0, 3, 0, 1, 2, 3};
constexpr int RingPieceY[12] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 3, 3};

// True for the tiles that are black in both halves (141..143, 156, 165..169).
bool isBlackTile(int tile);
// The pixels of line-art tile 131..169 within its 19 x 19 square (0..18 each way); empty for
// the black tiles and for numbers outside the block.
std::vector<std::pair<int, int>> linePiecePixels(int tile);
// Fills the 114 x 247 line-art block: every piece in pure blue on white (on-white halves) and on
// black (on-black halves), the black tiles black in both halves.
void drawLineArtBlock(Surface &block);

} // namespace tavro
