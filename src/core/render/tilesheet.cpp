/*
 * Builds the tile sheet in two stages: loadTileSheet draws the pure-blue letter and line-art
 * blocks and composes the whole sheet, and RecolorTiles then puts the document's font and line
 * colours in. The two blocks stay blue as masters, because recolouring overwrites the blue in the
 * sheet and so has to copy them back before each replacement. The coloured pairs 3..9 are laid in
 * at load and lie outside both recoloured ranges, so they keep their own colours.
 */
#include "render/tilesheet.h"

#include "document/geometry.h"
#include "render/assets.h"
#include "render/lineart.h"
#include "render/pictures.h"

#include <algorithm>

namespace tavro {

namespace {

constexpr qint32 White = 0xFFFFFF;
constexpr qint32 Black = 0x000000;

// Paints the blue pixels of columns xFrom..xTo, rows 0..yTo in color: the letter tiles take the
// font colour, the line-art tiles the line colour. The ranges include their last value, so they
// reach one pixel past the sheet, where nothing counts as blue.
void replaceBlue(Surface &sheet, int xFrom, int xTo, int yTo, qint32 color)
{
    // Clamped because scanLine needs a row inside the image: on the full sheet a yTo of 247
    // becomes 246 and an xTo of 494 becomes 493.
    const int x0 = std::max(xFrom, 0), x1 = std::min(xTo, sheet.width() - 1);
    const int y1 = std::min(yTo, sheet.height() - 1);
    if (x0 > x1)
        return;
    const QRgb blue = Surface::toQRgb(TileBlue), to = Surface::toQRgb(color);
    for (int y = 0; y <= y1; ++y) {
        QRgb *row = sheet.scanLine(y);
        for (int x = x0; x <= x1; ++x)
            if ((row[x] & 0xFFFFFFu) == (blue & 0xFFFFFFu))
                row[x] = to;
    }
}

} // namespace

void drawLetterBlock(Surface &block)
{
    block.setSize(BlockWidth, SheetHeight);
    block.fillBox(0, 0, block.width() - 1, block.height() - 1, White);
    // The glyphs are stored as the three on-white halves side by side; anything not white is a
    // glyph pixel.
    const QImage glyphs =
        assetImage(QStringLiteral("tiles/glyphs.xpm")).convertToFormat(QImage::Format_ARGB32);
    const QRgb blue = Surface::toQRgb(TileBlue), white = Surface::toQRgb(White);
    const int rows = std::min(SheetHeight, glyphs.height());
    for (int pair = 0; pair < 3; ++pair) {
        const int xw = PairPx * pair, xb = xw + TilePx;
        block.fillBox(xb, 0, xb + TilePx - 1, block.height() - 1, Black);
        // The stored picture has one 19-pixel column per pair, so pair 1 reads columns 19..37 and
        // writes blue from x 38 and white from x 57. A null or too narrow picture gives zero or
        // fewer columns, and the pair keeps its blank grounds.
        const int columns = std::min(TilePx, glyphs.width() - TilePx * pair);
        if (columns <= 0)
            continue;
        for (int y = 0; y < rows; ++y) {
            const auto *in =
                reinterpret_cast<const QRgb *>(glyphs.constScanLine(y)) + TilePx * pair;
            QRgb *out = block.scanLine(y);
            for (int x = 0; x < columns; ++x) {
                const QRgb g = in[x];
                if (qAlpha(g) < 128 || (g & 0xFFFFFFu) == 0xFFFFFFu)
                    continue;
                out[xw + x] = blue;
                out[xb + x] = white;
            }
        }
    }
}

void composePicturePair(Surface &sheet, int pair, const QImage &picture)
{
    const int xw = PairPx * pair, xb = xw + TilePx;
    const int h = SheetHeight;
    sheet.fillBox(xw, 0, xw + TilePx - 1, h - 1, White);
    sheet.fillBox(xb, 0, xb + TilePx - 1, h - 1, Black);
    if (picture.isNull())
        return;
    const QImage pic = picture.convertToFormat(QImage::Format_ARGB32);
    const int rows = std::min({h, pic.height(), sheet.height()});
    const int columns = std::min(TilePx, pic.width());
    const auto onSheet = [w = unsigned(sheet.width())](int x) { return unsigned(x) < w; };
    for (int y = 0; y < rows; ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(pic.constScanLine(y));
        QRgb *out = sheet.scanLine(y);
        for (int x = 0; x < columns; ++x) {
            // Forced opaque since the rows of a Surface must hold alpha 0xFF; the test below
            // therefore takes the alpha from the source pixel, not from p.
            const QRgb p = in[x] | 0xFF000000u;
            if (qAlpha(in[x]) < 128)
                continue; // the ground
            if (onSheet(xw + x))
                out[xw + x] = p;
            if (onSheet(xb + x))
                out[xb + x] = p;
        }
    }
}

QImage picturePairAsset(int pair)
{
    return assetImage(QStringLiteral("tiles/pair%1.xpm").arg(pair));
}

void loadTileSheet(TileSheet &tiles)
{
    // Both blocks must be drawn first, since the sheet is copied from them; pairs 0..2 and 10..12
    // stay pure blue until RecolorTiles runs.
    drawLetterBlock(tiles.Picture9);
    drawLineArtBlock(tiles.Picture8);

    Surface &sheet = tiles.Picture6;
    sheet.setSize(SheetWidth, SheetHeight);
    sheet.blt(0, 0, tiles.Picture9.width(), tiles.Picture9.height(), tiles.Picture9, 0, 0,
              Surface::Rop::Copy);
    for (int pair = 3; pair <= 9; ++pair)
        composePicturePair(sheet, pair, picturePairAsset(pair));
    sheet.blt(LineArtX, 0, tiles.Picture8.width(), tiles.Picture8.height(), tiles.Picture8, 0, 0,
              Surface::Rop::Copy);
}

QImage windowIcon()
{
    return drawWindowIcon();
}

void recolorSheet(Surface &sheet, const Surface &letters, const Surface &lineArt, qint32 fontColor,
                  qint32 lineColor)
{
    sheet.blt(0, 0, BlockWidth, SheetHeight, letters, 0, 0, Surface::Rop::Copy);
    // Column 95 is the first of pair 2's on-black half (2 * 38 + 19), which in the letter block is
    // white on black without blue, so including it changes nothing.
    replaceBlue(sheet, 0, 95, SheetHeight, fontColor);
    sheet.blt(LineArtX, 0, BlockWidth, SheetHeight, lineArt, 0, 0, Surface::Rop::Copy);
    replaceBlue(sheet, LineArtX, SheetWidth, SheetHeight, lineColor);
}

void RecolorTiles(const MapDocument &doc, TileSheet &tiles)
{
    // A palette number without a colour falls back to 0 before colorThroughParts.
    const auto entry = [&doc](int n) { return colorThroughParts(doc.paletteColor(n).value_or(0)); };
    recolorSheet(tiles.Picture6, tiles.Picture9, tiles.Picture8, entry(doc.FontCol),
                 entry(doc.LineCol));
}

} // namespace tavro
