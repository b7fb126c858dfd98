#pragma once

// The tile sheet: loads the stored pictures into the main window's image stores and recolours
// the letter and line-art pairs in the font and solid-line colours.

#include "document/mapdocument.h"
#include "session/mainwindowstate.h"

#include <QPoint>

namespace tavro {

// Loads every picture compiled into the program into the form: the sheet with its coloured
// pictures (Picture6), the two blue blocks (Picture8, Picture9), the wall-kind icons (Picture5),
// the tool-button pictures (Picture3, Picture4) and the title picture on the canvas.
void loadPictures(Form1State &form);
// The 42 x 42 window icon.
QImage windowIcon();
// Recomposes pairs 0..2 in ColTab(FontCol) and 10..12 in ColTab(LineCol).
void RecolorTiles(const MapDocument &doc, Form1State &form);

// The top-left corners of tile 1..169's on-white and on-black halves in the sheet.
QPoint tileOnWhite(int tile);
QPoint tileOnBlack(int tile);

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
