#pragma once

// The tile sheet: the 13 pairs of tiles the cells are drawn from, composed of the stored
// pictures, with the letter and line-art pairs recoloured in the font and solid-line colours.

#include "document/geometry.h"
#include "document/mapdocument.h"
#include "render/surface.h"

#include <QPoint>

namespace tavro {

// The sheet's figures: 13 pairs side by side, each an on-white and an on-black column of
// SheetRows tiles; tile n (1..169) is row (n - 1) mod 13 of pair (n - 1) div 13.
constexpr int SheetPairs = 13;
constexpr int SheetTiles = SheetPairs * SheetRows; // 169
constexpr int PairPx = 2 * TilePx; // a pair's width (38)
constexpr int SheetWidth = SheetPairs * PairPx; // 494
constexpr int SheetHeight = SheetRows * TilePx; // 247
// The letter block (pairs 0..2) and the line-art block (pairs 10..12): three pairs each.
constexpr int BlockWidth = 3 * PairPx; // 114
constexpr int LineArtPair = 10;
constexpr int LineArtX = LineArtPair * PairPx; // 380

// The top-left corners of tile 1..169's on-white and on-black halves in the sheet.
constexpr QPoint tileOnWhite(int tile)
{
    return QPoint(PairPx * ((tile - 1) / SheetRows), TilePx * ((tile - 1) % SheetRows));
}
constexpr QPoint tileOnBlack(int tile)
{
    return tileOnWhite(tile) + QPoint(TilePx, 0);
}

// The sheet (Picture6: 13 pairs of 13 tiles, each on white and on black) and the two blocks in
// pure blue that its letter pairs (Picture9) and line-art pairs (Picture8) are recoloured from.
struct TileSheet
{
    Surface Picture6{SheetWidth, SheetHeight};
    Surface Picture8{BlockWidth, SheetHeight};
    Surface Picture9{BlockWidth, SheetHeight};
};

// Draws the two blue blocks and composes the sheet with its coloured pictures.
void loadTileSheet(TileSheet &tiles);
// The 42 x 42 window icon.
QImage windowIcon();
// Recomposes pairs 0..2 in ColTab(FontCol) and 10..12 in ColTab(LineCol).
void RecolorTiles(const MapDocument &doc, TileSheet &tiles);

// The pure blue of the stored blocks (0xBBGGRR), which the recolouring replaces.
constexpr qint32 TileBlue = 0xFF0000;

// Fills the 114 x 247 letter block: letters and symbols in pure blue on white in the on-white
// halves, white on black in the on-black halves.
void drawLetterBlock(Surface &block);
// Lays the picture of a coloured pair (19 wide, a tile every 19 rows; transparent ground) into
// pair 3..9 of the sheet: over white in the on-white half, over black in the on-black half. A
// null picture leaves the pair blank (white and black).
void composePicturePair(Surface &sheet, int pair, const QImage &picture);
// RecolorTiles on a sheet with the two colours given: copies the blue blocks in again, then
// replaces pure blue by fontColor in the letter pairs (x 0..95) and by lineColor in the line-art
// pairs (x 380..494).
void recolorSheet(Surface &sheet, const Surface &letters, const Surface &lineArt, qint32 fontColor,
                  qint32 lineColor);
// The picture of coloured pair 3..9 compiled into the program, or a null image.
QImage picturePairAsset(int pair);

} // namespace tavro
